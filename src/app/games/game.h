// What the framework asks of a game that it hosts.
#pragma once

#include <memory>
#include <string>

namespace halvane {

class ILevelProvider;

namespace ecs {
class Feature;
}

// Made once a run, without arguments; a GameRegistration makes it known.
class IGame {
public:
    virtual ~IGame() = default;

    // Tags the game's entities and starts its preference keys and template names.
    virtual std::string Name() const = 0;

    // The game's systems at the two points of the pipeline, or null. The game owns them and gives the same ones until
    // Reset.
    virtual ecs::Feature* ViewBarrierSystems() = 0;
    virtual ecs::Feature* AfterEventsBarrierSystems() = 0;

    // Drops the features, so that the next start builds fresh ones.
    virtual void Reset() = 0;
};

class ILevelBasedGame {
public:
    virtual std::shared_ptr<ILevelProvider> LevelProvider() = 0;

protected:
    ~ILevelBasedGame() = default;
};

}  // namespace halvane
