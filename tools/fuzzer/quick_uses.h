// The quick ways to put the app's files, links and answers to use: each skips whatever its input cannot reach, in an
// engine or an app that serves every run of the process.
#pragma once

#include "support/app_harness.h"
#include "support/loopback_server.h"
#include "target.h"

namespace halvane::fuzzer {

// One engine, whose scene every run may fill; a run that needs an empty one restarts it.
test::EngineHarness& SharedHarness();

// Each throws engine::ResourceError when the file is refused, as the game would stop on it.
void BuildAndTurnLevel(const Input& level);
void ReadLevelIndex(const Input& index);
void ReadConfig(const Input& config);
void ReadMaterial(const Input& material);

// In the running app, where each input meets what the last one left. Each returns false when the app logged an error,
// as it does when it refuses the input.
bool ApplyThemes(const Input& themes);
bool ApplyTexts(const Input& texts);
bool OpenLinks(const Input& links);
bool FetchDocument(const Input& document);
bool TakeAnswer(const Input& answer);

// From a line each for the status and the region's header, and then the body.
test::Reply ReadReply(const Input& answer);

}  // namespace halvane::fuzzer
