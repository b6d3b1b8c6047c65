# The screens of the game as seen from outside, for the end-to-end tests
# that play it: steps and failures, screenshots, which screen a screenshot
# shows, the pointer and keys in play-field units, the save file, key scripts
# and the game's end. Sourced after x_session.sh, with `work` (the temporary
# folder, the game's working folder in $work/play), `data` (the generated Data
# folder), `width` and `height` (the screen) set, and `keys_down=()`.

step=0
fail() {
  echo "FAIL at step $step: $*"
  [ -f "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
  exit 1
}
say() {
  step=$((step + 1))
  echo "[$step] $*"
}

# Reference pictures, grey, at the size they cover on the screen.
refs=$work/refs
mkdir -p "$refs"
overlays=(options:menuOptions continue:menuContinue game:menuGame pause:MenuPause leave:menuExit)
for entry in "${overlays[@]}"; do
  convert "$data/Menu/${entry#*:}.bmp" -resize '100x100!' -colorspace Gray "$refs/${entry%%:*}.png"
done
convert \( "$data/Menu/main1.bmp" "$data/Menu/main2.bmp" +append \) \
  \( "$data/Menu/main3.bmp" "$data/Menu/main4.bmp" +append \) -append \
  -resize '200x150!' -colorspace Gray "$refs/main.png"
convert "$data/Menu/Loading.bmp" -resize '75x100!' -colorspace Gray "$refs/loading.png"

# Play-field units of the 800x600 space to screen pixels.
px() { echo $(($1 * width / 800)); }
py() { echo $(($1 * height / 600)); }

shots=0
shot() {
  shots=$((shots + 1))
  last_shot=$work/$(printf '%03d' "$shots")-$1.png
  import -window root -silent "$last_shot" || fail "no screenshot"
}

# Mean brightness (0 to 255) of a rectangle given in play-field units.
mean() {
  local x0 y0 x1 y1
  x0=$(px "$2") y0=$(py "$3") x1=$(px "$4") y1=$(py "$5")
  convert "$1" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -colorspace Gray \
    -format '%[fx:mean*255]' info:
}

ncc() { compare -metric NCC "$1" "$2" null: 2>&1 || true; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Which screen a screenshot shows: loading, main, options, continue, game,
# pause, leave, or play.
classify() {
  local shot=$1 panel best=none best_score=0.45 score name
  panel=$work/panel.png
  convert "$shot" -crop "$(px 400)x$(py 400)+$(px 200)+$(py 100)" +repage -resize '100x100!' \
    -colorspace Gray "$panel"
  for entry in "${overlays[@]}"; do
    name=${entry%%:*}
    score=$(ncc "$panel" "$refs/$name.png")
    if above "$score" "$best_score"; then best=$name best_score=$score; fi
  done
  if [ "$best" != none ]; then echo "$best"; return; fi
  convert "$shot" -crop "$(px 300)x$(py 400)+$(px 250)+$(py 100)" +repage -resize '75x100!' \
    -colorspace Gray "$panel"
  if above "$(ncc "$panel" "$refs/loading.png")" 0.8 && ! above "$(mean "$shot" 0 0 230 540)" 6; then
    echo loading
    return
  fi
  convert "$shot" -resize '200x150!' -colorspace Gray "$panel"
  if above "$(ncc "$panel" "$refs/main.png")" 0.7; then echo main; else echo play; fi
}

# Screenshots until the screen is the one wanted; with "settled" as third
# argument, until two screenshots in a row show it lit and equally bright, so
# that a fade into or out of it is over. (A screen is told by its likeness to
# a picture, which a fade does not change, and a dark screen passes as play.)
wait_screen() {
  local want=$1 seconds=${2:-10} settled=${3:-} seen="" now was=""
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $want"
    shot "$want"
    seen=$(classify "$last_shot")
    if [ "$seen" = "$want" ]; then
      [ -z "$settled" ] && return 0
      now=$(mean "$last_shot" 0 0 800 600)
      if [ -n "$was" ] && above "$now" 5 && steady "$was" "$now"; then return 0; fi
      was=$now
    else
      was=""
    fi
    sleep 0.2
  done
  fail "waited for the $want screen${settled:+ to settle}, saw $seen ($last_shot)"
}
# Two brightnesses within half a grey level.
steady() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; exit !(d < 0.5 && d > -0.5) }'; }

move() { xdotool mousemove "$(px "$1")" "$(py "$2")"; }
click() {
  move "$1" "$2"
  sleep 0.15
  xdotool click 1
}
key() { xdotool key --clearmodifiers "$1"; }
# Keys one after another, a moment apart.
keys() {
  local k
  for k in "$@"; do
    key "$k"
    sleep 0.25
  done
}

# The heroine where level 1 puts her: idle, or holding up the water when a
# throw was given to her.
heroine() {
  convert "$1" -crop "$(px 100)x$(py 100)+$(px 340)+$(py 430)" +repage -colorspace Gray "$2"
}
# Waits a few seconds for a line of the game's zezad.ini, as written.
ini_has() {
  wait_for 5 grep -qxF -e "$1" "$work/play/zezad.ini" || fail "zezad.ini has no line '$1': $(cat "$work/play/zezad.ini")"
}

save_file() { cat "$work/play/game_save.sav" 2>/dev/null || true; }
save_value() {
  local values
  read -r -a values <<<"$(save_file)"
  echo "${values[$1 - 1]:-}"
}

# Holds the keys of a key script line by line; stops early when the given
# command succeeds between checks.
play_keys() {
  local script=$1 done_check=$2 keys seconds end
  while read -r keys seconds; do
    [[ -z "$keys" || "$keys" == \#* ]] && continue
    IFS=+ read -r -a keys_down <<<"$keys"
    xdotool keydown "${keys_down[@]}"
    end=$(awk -v s="$seconds" -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f", now + s }')
    while above "$end" "$(date +%s.%N)"; do
      if $done_check; then
        xdotool keyup "${keys_down[@]}"
        keys_down=()
        return 0
      fi
      kill -0 "$game_pid" 2>/dev/null || fail "the game ended while playing"
      sleep 0.1
    done
    xdotool keyup "${keys_down[@]}"
    keys_down=()
  done <"$script"
  $done_check
}

end_game() {
  local status=""
  for _ in $(seq 200); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" && status=0 || status=$?
      break
    fi
    sleep 0.05
  done
  [ -n "$status" ] || fail "the game did not end"
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}
