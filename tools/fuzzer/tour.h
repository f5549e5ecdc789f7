// Puts what the app has read to use. Spoilt input may hide any button, so a step that cannot be taken is left out.
#pragma once

#include "support/app_harness.h"

namespace halvane::fuzzer {

// A few levels that cost little to play.
void UseTourLevels(test::AppHarness& app);
// Runs until the main menu is up, and lets every web request complete.
void StartOnline(test::AppHarness& app);
// Presses Play and turns the rod for some seconds.
void PlayABit(test::AppHarness& app);
// From the main menu through the shop, the settings, two wins and a loss. Throws when the balance ends below zero.
void TakeTheTour(test::AppHarness& app);

}  // namespace halvane::fuzzer
