#!/usr/bin/env bash
# Runs the built program, given as the argument, as the desktop's link handler would: with arguments that are no links
# or that the game does not understand, and again while it runs, when a second start hands its links over and ends.
source "$(dirname "$0")/program_steps.sh"
program=$1
sockets=$XDG_RUNTIME_DIR/belvex

# hand_over [LINK...]: a second start, which has to end well and at once.
hand_over() {
  timeout 20 "$program" "$@" >>"$log" 2>&1 || fail "A second start with \"$*\" did not end well"
}

# Whatever the arguments, the game starts, and says why it ignores each. Words that are no links leave the bound on
# links to the links, so the one link among them acts.
start "$program" --verbose 'belvex://open?level=7' '' word notalink{1..14}
await "the main menu" has_logged "Screen: main"
await "the link among the words" has_logged "TrackLevelStart(8,"
await "the empty argument" has_logged 'Ignoring the malformed link ""'
await "the word" has_logged 'Ignoring the malformed link "word"'
! has_logged "Dropping" || fail "Links were dropped though only one was given"
[[ $(stat -c %a "$sockets") == 700 && $(stat -c %a "$sockets"/*.socket) == 600 ]] ||
  fail "The socket is open to others: $(ls -la "$sockets")"

expect_refusal Usage "$program" --unknown 'belvex://open?level=2'
for refusal in "nan is not a number" "abc is not a number" "0 is not between 0.001 and 3600" "inf is not between"; do
  expect_refusal "--hand-over-wait: $refusal" "$program" --hand-over-wait "${refusal%% *}" 'belvex://open?level=2'
done
for link in 'belvex:' 'javascript:alert(1)' 'BELVEX://OPEN?LEVEL=3' 'belvex://open' 'belvex://open?level'; do
  hand_over "$link"
  await "the reason for $link" has_logged "Ignoring the link \"$link\":"
done
hand_over word 'belvex://open?level=3'
await "the link's level" has_logged "TrackLevelStart(4,"
await "the count of links and words" has_logged "Another start handed over 1 link, and 1 other word"
hand_over
await "a start without links" has_logged "Another start handed over 0 links"

# A game that is stopped, as under a debugger, takes no links. A start that waits for it in vain ends with an error
# that says so, and its link never arrives; one that sees the game go on in time hands its link over once.
handed_over() { grep -c "Another start handed over" "$log"; }
before=$(handed_over)
if [[ -n ${throttler:-} ]]; then
  # It would let the game go on.
  kill "$throttler"
  wait "$throttler"
  throttler=
fi
kill -STOP "$game"
waited=$SECONDS
# A sign in front of the number is taken, as the conversion takes it.
output=$("$program" --hand-over-wait +0.3 'belvex://open?level=8' 2>&1) && fail "A stopped game took a link: $output"
((SECONDS - waited < 5)) || fail "The start waited $((SECONDS - waited)) s for the stopped game"
[[ $output == *"did not answer within 0.3 s, so its link was not handed over"* ]] || fail "It said: $output"

# is_running PID: true until it ends, even before it is waited for.
is_running() {
  local state
  read -r _ _ state _ <"/proc/$1/stat" 2>/dev/null && [[ $state != Z ]]
}

# A signal to quit ends the wait at once, and a start that is stopped and goes on waits no longer than it was to.
# "SIGNAL AFTER WAIT": SIGNAL goes to the start AFTER seconds in; CONT stops and continues it every tenth of a second
# from then on. A start still waiting well past its limit is killed.
level=10
ended=()
for case in "TERM 1 10" "INT 1 600" "HUP 1 600" "CONT 0.5 2"; do
  read -r signal after wait <<<"$case"
  "$program" --hand-over-wait "$wait" "belvex://open?level=$level" >"$folder/waiting" 2>&1 &
  waiting=$!
  sleep "$after"
  signalled=$(now)
  limit=1000000
  if [[ $signal == CONT ]]; then
    limit=$(((wait + 1) * 1000000))
  else
    kill -"$signal" "$waiting"
  fi
  while is_running "$waiting" && (($(now) - signalled < limit + 2000000)); do
    [[ $signal != CONT ]] || { kill -STOP "$waiting" && sleep 0.05 && kill -CONT "$waiting"; }
    sleep 0.05
  done
  took=$(($(now) - signalled))
  kill -KILL "$waiting" 2>/dev/null
  wait "$waiting" && fail "A stopped game took a link: $(<"$folder/waiting")"
  ((took < limit)) || fail "The start with \"$case\" waited on for $((took / 1000)) ms: $(<"$folder/waiting")"
  grep -q "so its link was not handed over" "$folder/waiting" || fail "It said: $(<"$folder/waiting")"
  ended+=("$level")
  ((++level))
done
"$program" --hand-over-wait 60 'belvex://open?level=9' >>"$log" 2>&1 &
second=$!
sleep 0.5
kill -CONT "$game"
wait "$second" || fail "A start that the game answered once it went on did not end well"
await "the link that the game took late" has_logged "TrackLevelStart(10,"
await "the link that it was too late for" has_logged "Ignoring the links of another start: it stopped waiting"
(($(handed_over) == before + 1)) || fail "The game took $(($(handed_over) - before)) hand-overs, not 1"
! has_logged "TrackLevelStart(9," || fail "The link that the game was too late for arrived after all"
for level in "${ended[@]}"; do
  ! has_logged "TrackLevelStart($((level + 1))," || fail "The link of a start that was ended arrived: level $level"
done

# A killed game leaves its socket behind, and the next start takes its place.
kill -KILL "$game"
wait "$game"
[[ -S $(echo "$sockets"/*.socket) ]] || fail "The killed game left no socket, so this tests nothing"
start "$program" --verbose 'belvex://open?level=5'
await "the first start's level" has_logged "TrackLevelStart(6,"
hand_over 'belvex://open?level=6'
await "the second start's level" has_logged "TrackLevelStart(7,"
quit
[[ -z $(ls -A "$sockets") ]] || fail "The game left its socket behind: $(ls -A "$sockets")"

# Without a runtime folder the socket goes below the temporary folder.
unset XDG_RUNTIME_DIR
export TMPDIR=$folder/temporary
mkdir "$TMPDIR"
start "$program" --verbose
await "the main menu" has_logged "Screen: main"
hand_over 'belvex://open?level=1'
await "the link's level" has_logged "TrackLevelStart(2,"
[[ $(stat -c %a "$TMPDIR/belvex-$(id -u)") == 700 ]] || fail "The temporary socket folder is open to others"
quit

