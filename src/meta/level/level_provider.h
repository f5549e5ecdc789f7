// What the level flow asks of a game with levels.
#pragma once

namespace halvane {

// Every `level` here is a file index, from 0 to LevelCount - 1.
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;

    // Sets the Game component LevelCount. May be called again at any time. With a count of 0 no level is started and
    // the player's progress is left as it is.
    virtual void Initialize() = 0;
    // Builds the level as Game entities; always follows a CleanUp.
    virtual void CreateLevel(int level) = 0;
    // Removes the previous level. Also called when the game is torn down.
    virtual void CleanUp() = 0;

    virtual void OnLevelStart(int level) = 0;
    virtual void OnLevelComplete(int level) = 0;
    virtual void OnLevelFailed(int level) = 0;
};

}  // namespace halvane
