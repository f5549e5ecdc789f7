#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  source scripts/setup.sh
  install_listed play
  BELVEX_TESTS=OFF build release belvex
) >&2
exec "$root/build/release/belvex" "$@"
