#!/usr/bin/env bash
# Prints the processor time in which a file that includes all six contexts compiles, without the cache and the
# precompiled header. Hundreds of files do; the target is 3 s.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

python3 -B tools/context_generator/generate.py --output "$folder/contexts" src/contexts/*.toml
cat >"$folder/sample.cpp" <<'SOURCE'
#include "contexts/contexts.h"

void AddSample(halvane::ecs::Feature& feature, halvane::Contexts& contexts) {
    feature.AddReactive("Sample", contexts.game, halvane::GameMatcher::Currency().Added(),
                        [&](halvane::GameEntity& entity) { contexts.gameState.ReplaceScore(entity.currency().Value); });
}
SOURCE

TIMEFORMAT='%U s user, %S s system'
time "${CXX:-c++}" -std=c++20 -O2 -Isrc -I"$folder" -c "$folder/sample.cpp" -o /dev/null
