#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Arguments go to CTest (try -R NAME).
# PRESET=debug or PRESET=sanitize picks another build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=${PRESET:-release}
install_listed play test
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
