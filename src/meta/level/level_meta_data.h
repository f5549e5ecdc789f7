// The statistics of one level, over all attempts at it.
#pragma once

namespace halvane {

struct LevelMetaData {
    int Fails = 0;
    float Duration = 0;  // seconds played
    int Retries = 0;
    bool Skipped = false;
    bool Hint = false;

    friend bool operator==(const LevelMetaData&, const LevelMetaData&) = default;
};

}  // namespace halvane
