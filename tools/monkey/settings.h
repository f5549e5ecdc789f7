// The device, the configs and the saves with which a run begins.
#pragma once

#include "support/app_harness.h"
#include "util/random/random_service.h"

namespace halvane::monkey {

// Some runs get the game as it is shipped; most get one in which the rare things happen all the time.
void ChooseSettings(test::AppHarness& app, RandomService& dice, const std::string& serverUrl);

}  // namespace halvane::monkey
