#!/usr/bin/env bash
# Builds every target of the fuzzer with clang, libFuzzer, ASan and UBSan, and runs one with coverage feedback:
#   scripts/fuzz.sh TARGET MINUTES [libFuzzer option...]
# Its corpus grows in build/fuzz/corpus/TARGET, starting from the samples that the target takes from the assets. A find
# is saved in build/fuzz/finds/TARGET/, in the form that `build/sanitize/fuzzer TARGET --replay FILE` uses again.
# The run goes on after a find. `scripts/fuzz.sh list 0` names the targets.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 2)); then
  echo "Usage: $0 TARGET MINUTES [libFuzzer option...]" >&2
  exit 2
fi
target=$1 minutes=$2
shift 2
# The name becomes a folder below build/fuzz, which it must not climb out of.
if [[ ! $target =~ ^[a-z][a-z-]*$ || ! $minutes =~ ^[0-9]+$ ]]; then
  echo "Usage: $0 TARGET MINUTES [libFuzzer option...]: a target is a name such as svg, and minutes a number" >&2
  exit 2
fi

(
  source scripts/setup.sh
  install_listed play test
  # Only this script needs them, so the others do not install them.
  install_packages clang libclang-rt-14-dev
  build fuzz
) >&2

folder=$PWD/build/fuzz
corpus=$folder/corpus/$target finds=$folder/finds/$target scratch=$folder/scratch/$target log=$folder/logs/$target.log
# Under the sanitizers a request for a gigabyte fails as it would on a phone, and leaves the run to the app's handling.
export ASAN_OPTIONS=handle_abort=1:max_allocation_size_mb=1024:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1
export FUZZ_TARGET=$target
if [[ $target == list ]]; then
  "$folder/coverage_fuzzer" -runs=0 2>&1 | grep -F FUZZ_TARGET >&2 || true
  exit 0
fi

mkdir -p "$corpus" "$finds" "$(dirname "$log")"
rm -rf "$scratch" && mkdir -p "$scratch"
[[ -n $(ls -A "$corpus") ]] || FUZZ_SEEDS=$corpus "$folder/coverage_fuzzer"

# The whole app takes seconds to start under the sanitizers, so a hang is a minute without an end; a unit that takes
# longer than the plain fuzzer allows is saved as slow. The entropic schedule weighs every feature that a run reaches
# against those of its parent, which for a run that reaches much of the app cost more than the run itself: without it
# the remote document's runs went from 26 a second to 115.
TMPDIR=$scratch "$folder/coverage_fuzzer" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -entropic=0 \
  -timeout=60 -report_slow_units=20 -rss_limit_mb=4096 -max_total_time=$((minutes * 60)) -print_final_stats=1 \
  -artifact_prefix="$finds/" "$@" "$corpus" 2>&1 | tee "$log" >&2 || status=$?
rm -rf "$scratch"
# libFuzzer's last count of runs, and the seconds that it took; it ends with a failure when it has found something.
runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
seconds=$(grep -oE 'time: [0-9]+s' "$log" | tail -1 | grep -oE '[0-9]+')
awk -v runs="${runs:-0}" -v seconds="${seconds:-0}" -v file="$log" 'BEGIN {
  printf "Runs: %d in %d s, %.1f a second; all in %s\n", runs, seconds, runs / (seconds > 0 ? seconds : 1), file }' >&2
echo "Finds: $(find "$finds" -type f | wc -l) in $finds" >&2
exit "${status:-0}"
