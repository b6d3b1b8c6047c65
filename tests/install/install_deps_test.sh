#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, apt-get and sudo
# that only note their calls, on a PATH holding nothing else. An ordinary user
# (nobody when the tests run as root) goes through sudo, and without sudo is
# told what to run as root; root installs directly; nothing missing, nothing
# runs.
# Argument: the script.
set -euo pipefail
script=$(realpath "$1")

source "$(dirname "$0")/../support/ordinary_user.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin" "$work/bin-sudo" "$work/out"
chown "$user" "$work/out"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/bash
for package; do :; done
case " $MISSING " in *" $package "*) exit 1 ;; esac
echo "install ok installed"
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >>"$CALLS"
EOF
cat >"$work/bin-sudo/sudo" <<'EOF'
#!/bin/bash
echo -n "sudo " >>"$CALLS"
exec "$@"
EOF
cp "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin-sudo/"
chmod 755 "$work"/bin/* "$work"/bin-sudo/*
for tool in bash grep id; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
  ln -s "$(command -v "$tool")" "$work/bin-sudo/$tool"
done

failed=0
fail() { echo "FAILED: $*"; failed=1; }

# Runs the script as the given user ("user" or "root") with the given folder
# as the whole PATH and the given packages missing; sets status, calls, errors.
run() {
  local who=$1 path=$2 missing=$3
  local -a as=()
  [ "$who" = user ] && as=("${as_user[@]}")
  : >"$work/out/calls" && chown "$user" "$work/out/calls"
  status=0
  "${as[@]}" env -i PATH="$path" MISSING="$missing" CALLS="$work/out/calls" \
    bash "$script" >"$work/out/log" 2>"$work/out/errors" || status=$?
  calls=$(cat "$work/out/calls")
  errors=$(cat "$work/out/errors")
}

run user "$work/bin" ""
[ "$status" -eq 0 ] && [ -z "$calls" ] || fail "nothing missing: status $status, calls '$calls'"

run user "$work/bin" "xvfb xauth"
[ "$status" -eq 1 ] || fail "no sudo: status $status: $errors"
[ -z "$calls" ] || fail "no sudo: called '$calls'"
grep -qxF "  apt-get install --no-install-recommends xvfb xauth" <<<"$errors" ||
  fail "no sudo: the root command is not given: $errors"

run user "$work/bin-sudo" "xvfb xauth"
[ "$status" -eq 0 ] || fail "sudo: status $status: $errors"
expected="sudo apt-get update -qq
sudo apt-get install -y -qq --no-install-recommends xvfb xauth"
[ "$calls" = "$expected" ] || fail "sudo: calls were '$calls'"

if [ "$(id -u)" -eq 0 ]; then
  run root "$work/bin-sudo" "xvfb"
  expected="apt-get update -qq
apt-get install -y -qq --no-install-recommends xvfb"
  [ "$status" -eq 0 ] && [ "$calls" = "$expected" ] || fail "root: status $status, calls '$calls'"
else
  echo "not root: the root case is not run"
fi

[ "$failed" -eq 0 ] && echo "every case as it should be"
exit "$failed"
