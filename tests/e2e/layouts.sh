#!/usr/bin/env bash
# Every key of the Russian, German and French layouts can be bound on the
# real program under a virtual X display: with each layout set by setxkbmap,
# the keys page's throw takes Х Ъ Ж Э Б Ю Ё, ß Ü Ö Ä + # ^ ´ and ² Ù * ^ in
# turn (the dead keys too, which SDL's X input method keeps from the game's
# key events), and zezad.ini names each by its place on a US keyboard; then,
# on the Russian layout, a "[" = 6 binding throws in level 1 from the key Х.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/x_session.sh"
need_x_session_and_data "$data" Menu/Loading.bmp Menu/main1.bmp Menu/menuKeys.bmp Levels/lev1.it
command -v setxkbmap >/dev/null || { echo "missing setxkbmap (scripts/install-deps.sh installs it)"; exit 1; }

work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy LANG=C
unset SDL_VIDEODRIVER LANGUAGE LC_ALL LC_MESSAGES
keys_down=()
cleanup() {
  stop_display
  if [ -n "${ZEZAD_E2E_KEEP:-}" ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

width=800 height=600
source "$here/screens.sh"

mkdir -p "$work/play"
ln -s "$data" "$work/play/Data"
start_display "$width" "$height"

say "the keys page's throw row"
start_game_in "$work/play" || fail "the game did not start"
wait_screen main 90 settled
# The first key shows the highlight, on the game item.
keys Down Down Return
wait_screen options 30
keys Down Down Down Down Return
sleep 0.5
keys Down Down Down Down Down Return
sleep 0.5
keys Down Down Down Down

# layout | keysym, or X keycode for the dead keys (^ ´ on German, ^ on French:
# xdotool finds a dead keysym behind AltGr on another key first) | the line
# zezad.ini then holds
while IFS='|' read -r layout keysym line; do
  if [ "$layout" != "${current:-}" ]; then
    say "the $layout layout"
    setxkbmap -display "$DISPLAY" "$layout" || fail "setxkbmap $layout"
    current=$layout
    sleep 0.5
  fi
  keys Return
  key "$keysym"
  sleep 0.25
  echo "    $keysym: $line"
  ini_has "$line"
done <<'CASES'
ru|Cyrillic_ha|"[" = 6
ru|Cyrillic_hardsign|] = 6
ru|Cyrillic_zhe|";" = 6
ru|Cyrillic_e|' = 6
ru|Cyrillic_be|, = 6
ru|Cyrillic_yu|. = 6
ru|Cyrillic_io|` = 6
de|ssharp|- = 6
de|udiaeresis|"[" = 6
de|odiaeresis|";" = 6
de|adiaeresis|' = 6
de|plus|] = 6
de|numbersign|\ = 6
de|49|` = 6
de|21|"=" = 6
fr|twosuperior|` = 6
fr|ugrave|' = 6
fr|asterisk|\ = 6
fr|34|"[" = 6
CASES
grep -qx "Space = 0" "$work/play/zezad.ini" || fail "Space still throws: $(cat "$work/play/zezad.ini")"
keys Escape Escape Escape
wait_screen main 30 settled
key Escape
end_game

say "on the Russian layout, \"[\" = 6 throws from Х in level 1"
setxkbmap -display "$DISPLAY" ru
printf '[keys]\n"[" = 6\nSpace = 0\n' >"$work/play/zezad.ini"
start_game_in "$work/play" || fail "the game did not start again"
wait_screen main 90 settled
keys Return
wait_screen game 30
keys Down Down Return
wait_screen play 30 settled
shot idle
heroine "$last_shot" "$work/idle.png"
key Cyrillic_ha
sleep 0.4
shot after-ha
heroine "$last_shot" "$work/after-ha.png"
raised=$(ncc "$work/after-ha.png" "$work/idle.png")
echo "    likeness to her idle start after Х: $raised"
above 0.95 "$raised" || fail "Х, in the place of \"[\", raised no water ($last_shot)"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "PASS"
