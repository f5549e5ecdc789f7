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
output=$("$program" --hand-over-wait 0.3 'belvex://open?level=8' 2>&1) && fail "A stopped game took a link: $output"
((SECONDS - waited < 5)) || fail "The start waited $((SECONDS - waited)) s for the stopped game"
[[ $output == *"did not answer within 0.3 s, so its link was not handed over"* ]] || fail "It said: $output"
"$program" --hand-over-wait 60 'belvex://open?level=9' >>"$log" 2>&1 &
second=$!
sleep 0.5
kill -CONT "$game"
wait "$second" || fail "A start that the game answered once it went on did not end well"
await "the link that the game took late" has_logged "TrackLevelStart(10,"
await "the link that it was too late for" has_logged "Ignoring the links of another start: it stopped waiting"
(($(handed_over) == before + 1)) || fail "The game took $(($(handed_over) - before)) hand-overs, not 1"
! has_logged "TrackLevelStart(9," || fail "The link that the game was too late for arrived after all"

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

