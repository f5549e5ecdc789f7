#!/usr/bin/env bash
# Runs clang-tidy over the program and the tools. An argument narrows it to the folders that match (try engine_).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_listed play test
# Only this script needs it, so the others do not install it.
install_packages clang-tidy
build release halvane_framework
# The unity files stand for their folders, so that the shared headers are parsed a few dozen times and not hundreds.
run-clang-tidy -quiet -p build/release -j "${JOBS:-$(nproc)}" -checks=-bugprone-suspicious-include \
  -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-error "/(src|tools|generated)/.*${1:-}"
