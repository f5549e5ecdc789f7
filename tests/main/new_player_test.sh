#!/usr/bin/env bash
# Does what a new player would, in a real window: starts the program given as the argument, wins the first level,
# presses on to the second, quits, and starts again on the second. Every step repeats until the program's log answers.
source "$(dirname "$0")/program_steps.sh"
program=$1

# The window comes out at half its size, which keeps drawing in software quick.
Xvfb -displayfd 3 -screen 0 270x528x24 -nolisten tcp -noreset 3>display 2>"$log" &
game=$!
await "a display" test -s display
DISPLAY=:$(<display)
export DISPLAY SDL_VIDEODRIVER=x11

# point X Y [ACTION...], in pixels of the 540x960 screen from its top left corner.
point() {
  xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) "${@:3}"
}

# tap_until TEXT TIMES Y...: taps those heights of the middle of the screen, unless the log has the text that often.
tap_until() {
  local y
  for y in "${@:3}"; do
    has_logged "$1" "$2" && return
    point 270 "$y" click 1
  done
  false
}

# The button is the lowest thing on a card, whose height varies.
press_on_until() {
  tap_until "$1" "$2" 760 710 660 610 560
}

# The pointer's places on a circle round the middle of the screen, a thousandth of a radian apart, clockwise.
mapfile -t circle < <(awk 'BEGIN {
  for (a = 0; a < 6283; ++a) printf "%d %d\n", 270 + 180 * cos(a / 1e3), 480 + 180 * sin(a / 1e3)
}')

is_decided() {
  has_logged "TrackLevelComplete(1," || has_logged "TrackLevelFail(1," "$attempt"
}

# turn_until_decided PACE: presses, and circles clockwise at that many thousandths of a radian a second of the clock,
# however quickly the steps come, until the level is won or lost. Then it lets go.
turn_until_decided() {
  local began angle deadline=$((SECONDS + 180)) x y
  point 450 480 mousedown 1
  began=$(now)
  until is_decided; do
    kill -0 "$game" 2>/dev/null || fail "It ended in the middle of the level"
    ((SECONDS < deadline)) || fail "The level was never decided"
    ((angle = ($(now) - began) * $1 / 1000000 % ${#circle[@]}))
    read -r x y <<<"${circle[angle]}"
    point "$x" "$y"
    pause 0.02
  done
  xdotool mouseup 1
}

# start_on LEVEL
start_on() {
  start "$program" --verbose
  await "the main menu" has_logged "Screen: main"
  window=$(xdotool search --name '^Belvex$') || fail "There is no window"
  await "the game" tap_until "Screen: game" 1 826
  has_logged "TrackLevelStart($1," || fail "It did not start on level $1"
}

start_on 1
# Like any player, try another pace after a loss: each try starts with a press of its own, once the level is in play.
attempt=1
for pace in 300 200 450 300 200 450; do # thousandths of a radian a second
  await "the level in play" has_logged "Screen: game" "$attempt"
  turn_until_decided "$pace"
  has_logged "TrackLevelComplete(1," && break
  await "another try" press_on_until "TrackLevelStart(1," $((++attempt))
done
has_logged "TrackLevelComplete(1," || fail "Turning clockwise does not win the first level"
echo "The first level was won on try $attempt"
await "the second level" press_on_until "TrackLevelStart(2," 1
quit
has_stored Belvex.CompletedLevels 1 || fail "The win was not saved"

start_on 2
quit
