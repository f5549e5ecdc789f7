// A level's rod, rings and floor in a running engine, without the game around them.
#pragma once

#include <vector>

#include "games/belvex/level/level_files.h"
#include "games/belvex/physics/physical_setup.h"

namespace halvane::test {

class RodRig {
public:
    // Follows the game's rules for the two triggers and the speed limit.
    class Ring : public engine::Behaviour, public engine::ITriggerListener {
    public:
        belvex::RingPhysics Parts;
        bool IsOffTheRod = false;
        bool IsSolved = false;

    private:
        void FixedUpdate() override;
        void OnTriggerEnter(engine::Collider& other) override;
    };

    explicit RodRig(belvex::LevelDataContainer level);

    const belvex::LevelDataContainer& Level() const { return _level; }
    const std::vector<Ring*>& Rings() const { return _rings; }
    int SolvedCount() const;

    // Puts a second stopper on the open end.
    void CloseEnd();

    float Angle() const { return _angle; }
    // Jumps the rod to that many degrees and runs one fixed step.
    void Step(float angle);

    // Whether the rod's centre line passes through the ring's opening.
    bool IsThreaded(const Ring& ring) const;

private:
    belvex::LevelDataContainer _level;
    engine::Node& _rod;
    belvex::RodPhysics _rodParts;
    std::vector<Ring*> _rings;
    float _angle = 0;
};

// An S-shaped rod with the rings near its stopper, which does not change when the shipped levels do.
belvex::LevelDataContainer BentRod(int ringCount);

}  // namespace halvane::test
