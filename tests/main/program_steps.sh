# Sourced by the tests of the real program: a temporary home to work in, and steps that wait for what it does.
set -uo pipefail
folder=$(mktemp -d)
export XDG_DATA_HOME=$folder/data XDG_STATE_HOME=$folder/state SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
export LANG=en_US.UTF-8 LANGUAGE=
saves=$XDG_DATA_HOME/belvex/preferences.db
log=$folder/output
cd "$folder" || exit

clean_up() {
  jobs -p | xargs -r kill 2>/dev/null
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

# start COMMAND...
start() {
  : >"$log"
  "$@" >>"$log" 2>&1 &
  game=$!
}

quit() {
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
    sleep 0.1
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
