#!/usr/bin/env bash
# Makes po/zezad.pot afresh from the sources with xgettext, then brings every
# po/<lang>.po up to it with msgmerge (new texts come in untranslated, texts
# gone from the sources are dropped).
# Run it after adding or changing a text; the build checks the catalogues.
#   scripts/update-pot.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v xgettext >/dev/null || { echo "update-pot.sh: xgettext is missing (scripts/install-deps.sh installs gettext)" >&2; exit 1; }

# The texts: Tr("...") in the game and the picture generator, TrLater("...")
# where a text is written down to be translated where it is shown,
# TrCount("singular", "plural", n) for a count.
mapfile -t sources < <(find app core game gfx platform save sound world tools/pictures tools/sounds \
  -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=Tr:1 --keyword=TrLater:1 --keyword=TrCount:1,2 \
  --add-location=file --sort-by-file --package-name=zezad --msgid-bugs-address=https://github.com/zezad/zezad/issues \
  --copyright-holder="the game's authors" -o po/zezad.pot.new "${sources[@]}"
# The template's own heading, in place of xgettext's blanks.
sed -i -e '1,4c\# The texts of the game, in English: the template every po/<lang>.po is\n# translated from (scripts/update-pot.sh makes it from the sources).' \
  -e 's/^"Language-Team: LANGUAGE <LL@li.org>\\n"$/"Language-Team: none\\n"/' po/zezad.pot.new
# The date of making changes on every run; keep the old file when only it did.
if [ -f po/zezad.pot ] && diff -q -I '^"POT-Creation-Date:' po/zezad.pot po/zezad.pot.new >/dev/null; then
  rm po/zezad.pot.new
else
  mv po/zezad.pot.new po/zezad.pot
fi
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file --sort-by-file "$po" po/zezad.pot
  msgattrib --no-obsolete --add-location=file --sort-by-file -o "$po" "$po"
done
