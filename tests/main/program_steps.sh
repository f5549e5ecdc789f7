# Sourced by the tests of the real program: a temporary home to work in, and steps that wait for what it does.
#
# Nothing here counts on the machine's speed: the steps wait for what the program logs or stores, and gestures follow
# the clock. Two settings try that out:
#   BELVEX_TEST_STEP_DELAY=SECONDS         adds that much to every step of every loop, as a slow machine would;
#   BELVEX_TEST_THROTTLE="STOPPED PERIOD"  stops the program for STOPPED of every PERIOD milliseconds.
set -uo pipefail
folder=$(mktemp -d)
export XDG_DATA_HOME=$folder/data XDG_STATE_HOME=$folder/state XDG_RUNTIME_DIR=$folder/runtime
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
mkdir -m 700 "$XDG_RUNTIME_DIR"
# English, whatever the caller's locale: the first two would outrank LANG.
unset LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8 LANGUAGE=
saves=$XDG_DATA_HOME/belvex/preferences.db
log=$folder/output
cd "$folder" || exit

clean_up() {
  # A program that a test stopped would never take the signal, and the wait would hang.
  jobs -p | xargs -r kill 2>/dev/null
  jobs -p | xargs -r kill -CONT 2>/dev/null
  wait
  rm -rf "$folder"
}
trap clean_up EXIT

fail() {
  echo "$1"
  [[ ! -s $log ]] || tail -n 40 "$log"
  exit 1
}

# expect_refusal TEXT COMMAND...
expect_refusal() {
  local output
  output=$(timeout 120 "${@:2}" 2>&1) && fail "It accepted: ${*:2}"
  [[ $output == *"$1"* ]] || fail "It did not say \"$1\": $output"
}

# seconds MILLISECONDS: prints them as seconds, for sleep.
seconds() {
  printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000))
}

# throttle PID STOPPED PERIOD: stops the process for STOPPED of every PERIOD milliseconds, until it ends.
throttle() {
  local stopped running
  stopped=$(seconds "$2") running=$(seconds $(($3 - $2)))
  while kill -STOP "$1" 2>/dev/null; do
    sleep "$stopped"
    kill -CONT "$1" 2>/dev/null
    sleep "$running"
  done
}

# start COMMAND...
start() {
  : >"$log"
  "$@" >>"$log" 2>&1 &
  game=$!
  throttler=
  if [[ -n ${BELVEX_TEST_THROTTLE:-} ]]; then
    # shellcheck disable=SC2086 # two numbers
    throttle "$game" $BELVEX_TEST_THROTTLE &
    throttler=$!
  fi
}

# The pause between two steps of a loop.
pause() {
  sleep "$1"
  [[ ${BELVEX_TEST_STEP_DELAY:-0} == 0 ]] || sleep "$BELVEX_TEST_STEP_DELAY"
}

# Microseconds, from the clock.
now() {
  echo "${EPOCHREALTIME//[!0-9]/}"
}

quit() {
  if [[ -n ${throttler:-} ]]; then
    kill "$throttler"
    wait "$throttler"
    kill -CONT "$game"
  fi
  kill -TERM "$game"
  wait "$game" || fail "It did not quit in good order"
  ! grep -E '^\[(ERROR|FATAL)\]' "$log" || fail "It logged an error"
}

# await WHAT COMMAND...: repeats the command until it succeeds. The limit only keeps a broken run from hanging.
await() {
  local deadline=$((SECONDS + 180))
  until "${@:2}"; do
    kill -0 "$game" 2>/dev/null || fail "It ended before this came: $1"
    ((SECONDS < deadline)) || fail "This never came: $1"
    pause 0.1
  done
}

# has_logged TEXT [TIMES], for a program started with --verbose.
has_logged() {
  (($(grep -cF "$1" "$log") >= ${2:-1}))
}

# has_stored KEY VALUE
has_stored() {
  [[ $(sqlite3 -readonly "$saves" "SELECT value FROM preferences WHERE key = '$1'" 2>/dev/null) == "$2" ]]
}
