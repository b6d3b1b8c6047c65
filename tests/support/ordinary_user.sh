# Sourced by shell tests whose cases need an ordinary user. CI runs the tests
# as root; then the cases run as nobody (uid and gid 65534, no other groups),
# under any other user as that user. Sets as_user (the command prefix that
# becomes that user) and user (uid:gid, for chown).
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is missing (util-linux)"; exit 1; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  user=65534:65534
else
  as_user=()
  user=$(id -u):$(id -g)
fi
