// The real app hosting "Tiny": a game with the framework's level flow, currency, menu and buttons, whose levels are one
// entity each and are won or lost when the test says so. It uses Belvex's level and currency configs.
#pragma once

#include "support/app_test.h"

namespace halvane::test {

class LevelFlowTest : public AppTest {
protected:
    LevelFlowTest();

    // Before a start.
    void SetLevelConfig(std::string_view field, engine::Json value) { PatchConfig("Belvex LevelConfig", field, value); }
    void SaveProgress(int completedLevels, int highestLevel);

    // Starts the app, or starts it again after a quit, and presses Play.
    void StartAndPlay();
    void RestartAndPlay();
    void Play();

    // Each runs the frames in which the flow reacts.
    void Win();
    void Lose();
    void WinAndContinue();
    void LoseAndRetry();

    static LevelMetaData Record() { return Game().currentLevelMetaData().Data; }

    int _levelCount = 10;
    std::vector<int> _createdLevels;  // file indices, over all runs
};

}  // namespace halvane::test
