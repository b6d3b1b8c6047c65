#!/usr/bin/env bash
# Checks the message catalogues as CI does: msgfmt --check on every
# po/<lang>.po; the template up to date with the sources; every shipped
# language (the list in platform/language.h) with a catalogue that translates
# every text (but those po/untranslated-allowed.txt lets wait, "<code>: <the
# English>" a line), leaves none fuzzy and keeps each text's placeholders ("{}",
# "{0}") as the English has them.
#   scripts/check-catalogues.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
status=0
fail() {
  echo "check-catalogues: $*" >&2
  status=1
}

for po in po/*.po; do
  msgfmt --check -o /dev/null "$po" 2>/tmp/msgfmt.$$ || fail "msgfmt --check $po: $(cat /tmp/msgfmt.$$)"
done
rm -f /tmp/msgfmt.$$

# The template as the sources would make it now, less its date.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r po "$work/po"
scripts/update-pot.sh "$work/po"
if ! diff -q -I '^"POT-Creation-Date:' po/zezad.pot "$work/po/zezad.pot" >/dev/null ||
  ! diff -rq -x zezad.pot po "$work/po" >/dev/null; then
  fail "po/ is not up to date with the sources: run scripts/update-pot.sh and commit po/"
  diff -ru -I '^"POT-Creation-Date:' po "$work/po" | head -40 >&2 || true
fi

# Every shipped language but English (the texts' own) has a complete catalogue.
codes=$(sed -n 's/^ *X([A-Za-z]*, "\([a-z]*\)", .*/\1/p' platform/language.h)
[ -n "$codes" ] || fail "no shipped languages found in platform/language.h"
for code in $codes; do
  [ "$code" = en ] && continue
  po=po/$code.po
  if [ ! -f "$po" ]; then
    fail "$code is shipped but has no $po"
    continue
  fi
  # Texts po/untranslated-allowed.txt lists for the language may wait for a
  # translator.
  rm -f "$work/untranslated.po"
  # (msgattrib writes no file when nothing is untranslated.)
  msgattrib --untranslated --no-wrap -o "$work/untranslated.po" "$po"
  untranslated=$(PYTHONPATH=scripts python3 - "$work/untranslated.po" "$code" po/untranslated-allowed.txt <<'PY'
import os, sys
from po_entries import entries
allowed = set()
if os.path.exists(sys.argv[3]):
    for line in open(sys.argv[3], encoding="utf-8"):
        code, _, text = line.rstrip("\n").partition(": ")
        if code == sys.argv[2]:
            allowed.add(text.replace("\\n", "\n"))
found = entries(sys.argv[1]) if os.path.exists(sys.argv[1]) else []
waiting = [e["id"] for e in found if e["id"] not in allowed]
for text in waiting:
    print("  " + text.replace("\n", "\\n"), file=sys.stderr)
print(len(waiting) + 1)
PY
  )
  fuzzy=$(msgattrib --only-fuzzy --no-wrap "$po" | grep -c '^msgid ' || true)
  # msgattrib keeps the header when it prints anything.
  [ "$untranslated" -le 1 ] || fail "$po leaves $((untranslated - 1)) text(s) untranslated: msgattrib --untranslated $po"
  [ "$fuzzy" -le 1 ] || fail "$po has $((fuzzy - 1)) fuzzy text(s): msgattrib --only-fuzzy $po"
done

PYTHONPATH=scripts python3 - po/*.po <<'PY' || status=1
import re, sys
from po_entries import entries
PLACE = re.compile(r"\{\d*\}")

bad = 0
for path in sys.argv[1:]:
    for e in entries(path):
        want = sorted(PLACE.findall(e["id"]))
        if e["plural"] is not None and sorted(PLACE.findall(e["plural"])) != want:
            print("check-catalogues: %s: the plural of %r has other placeholders" % (path, e["id"]), file=sys.stderr)
            bad = 1
        for s in e["strs"]:
            if not s:
                continue
            got = PLACE.findall(s)
            # "{}" are filled in order: as many as the English has. "{0}" may
            # move and repeat, but each the English has must be there.
            if got.count("{}") != want.count("{}") or set(got) - {"{}"} != set(want) - {"{}"}:
                print("check-catalogues: %s: %r has placeholders %s, the English %s" % (path, s, got, want),
                      file=sys.stderr)
                bad = 1
sys.exit(bad)
PY

# The AppStream metainfo and the desktop entry, with every catalogue's
# translations merged in as the build merges them, still validate.
merge=$work/merge
mkdir -p "$merge"
cp po/*.po "$merge"
for po in po/*.po; do basename "$po" .po; done >"$merge/LINGUAS"
id=io.github.zezad.Zezad
sed -e "s/@ZEZAD_APP_ID@/$id/g" -e 's/@PROJECT_VERSION@/1.0.0/g' -e 's/@ZEZAD_RELEASE_DATE@/2027-01-01/g' \
  dist/$id.metainfo.xml.in >"$work/$id.metainfo.xml"
sed -e "s/@ZEZAD_APP_ID@/$id/g" -e 's|@ZEZAD_INSTALL_LAUNCHER@|/usr/games/zezad|g' dist/$id.desktop.in >"$work/$id.desktop"
mkdir -p "$work/out"
if msgfmt --xml --template="$work/$id.metainfo.xml" -d "$merge" -o "$work/out/$id.metainfo.xml" &&
  msgfmt --desktop --template="$work/$id.desktop" -d "$merge" -o "$work/out/$id.desktop"; then
  for code in $codes; do
    [ "$code" = en ] && continue
    grep -q "xml:lang=\"$code\"" "$work/out/$id.metainfo.xml" || fail "the metainfo has no $code text"
    grep -q "^Comment\[$code\]=" "$work/out/$id.desktop" || fail "the desktop entry has no $code comment"
  done
  if command -v appstreamcli >/dev/null; then
    report=$(appstreamcli validate --no-net "$work/out/$id.metainfo.xml" 2>&1) ||
      fail "the translated metainfo does not validate: $report"
  fi
  if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$work/out/$id.desktop" 2>&1) || fail "the translated desktop entry does not validate: $report"
  fi
else
  fail "msgfmt could not merge the catalogues into the metainfo or the desktop entry"
fi

[ "$status" -eq 0 ] && echo "check-catalogues: every catalogue is complete and well-formed"
exit "$status"
