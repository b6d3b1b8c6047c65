#!/usr/bin/env bash
# Makes po/zezad.pot afresh from the sources with xgettext, then brings every
# po/<lang>.po up to it with msgmerge (new texts come in untranslated, texts
# gone from the sources are dropped).
# Run it after adding or changing a text; the build checks the catalogues.
# Given a folder holding a copy of po/, it works on that copy instead.
#   scripts/update-pot.sh [folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/po}")
cd "$root"
command -v xgettext >/dev/null || { echo "update-pot.sh: xgettext is missing (scripts/install-deps.sh installs gettext)" >&2; exit 1; }

# The texts: Tr("...") in the game and the picture generator, TrLater("...")
# where a text is written down to be translated where it is shown,
# TrCount("singular", "plural", n) for a count.
mapfile -t sources < <(find app core game gfx platform save sound world tools/pictures tools/sounds \
  -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=Tr:1 --keyword=TrLater:1 --keyword=TrCount:1,2 \
  --add-location=file --sort-output --package-name=zezad --msgid-bugs-address=https://github.com/zezad/zezad/issues \
  --copyright-holder="the game's authors" -o "$out/zezad.pot.new" "${sources[@]}"
# The desktop entry's and the AppStream metainfo's words, which the build
# merges back translated (dist/CMakeLists.txt).
xgettext --from-code=UTF-8 --join-existing --add-location=file --sort-output --language=Desktop \
  --keyword= --keyword=Name --keyword=Comment --keyword=Keywords -o "$out/zezad.pot.new" dist/io.github.zezad.Zezad.desktop.in
xgettext --from-code=UTF-8 --join-existing --add-location=file --sort-output -o "$out/zezad.pot.new" \
  dist/io.github.zezad.Zezad.metainfo.xml.in
# The English titles of the shipped level sets and their chapters, which
# other languages read translated.
{
  echo 'msgid ""'
  echo 'msgstr "Content-Type: text/plain; charset=UTF-8\n"'
  for set in data/levels/*.set data/packs/*/*.set; do
    [ -f "$set" ] || continue
    sed -n 's/^title en \(.*\)$/\1/p' "$set" | sed 's/\\/\\\\/g; s/"/\\"/g' |
      while IFS= read -r title; do printf '\n#: %s\nmsgid "%s"\nmsgstr ""\n' "$set" "$title"; done
  done
} >"$out/sets.pot"
msguniq --use-first -o "$out/sets.pot" "$out/sets.pot"
msgcat --use-first --add-location=file --sort-output -o "$out/zezad.pot.new" "$out/zezad.pot.new" "$out/sets.pot"
rm "$out/sets.pot"
# The browser page's texts.
"$root/scripts/page-texts.py" --pot >"$out/page.pot"
msgcat --use-first --add-location=file --sort-output -o "$out/zezad.pot.new" "$out/zezad.pot.new" "$out/page.pot"
rm "$out/page.pot"
# The template's own heading, in place of xgettext's blanks.
sed -i -e '1,4c\# The texts of the game, in English: the template every po/<lang>.po is\n# translated from (scripts/update-pot.sh makes it from the sources).' \
  -e 's/^"Language-Team: LANGUAGE <LL@li.org>\\n"$/"Language-Team: none\\n"/' \
  -e 's/^"Project-Id-Version: PACKAGE VERSION\\n"$/"Project-Id-Version: zezad\\n"/' \
  -e 's|^"Report-Msgid-Bugs-To: \\n"$|"Report-Msgid-Bugs-To: https://github.com/zezad/zezad/issues\\n"|' "$out/zezad.pot.new"
# The date of making changes on every run; keep the old file when only it did.
if [ -f "$out/zezad.pot" ] && diff -q -I '^"POT-Creation-Date:' "$out/zezad.pot" "$out/zezad.pot.new" >/dev/null; then
  rm "$out/zezad.pot.new"
else
  mv "$out/zezad.pot.new" "$out/zezad.pot"
fi
for po in "$out"/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file --sort-output "$po" "$out/zezad.pot"
  msgattrib --no-obsolete --add-location=file --sort-output -o "$po" "$po"
done
