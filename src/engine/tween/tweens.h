// The engine module that owns and plays every tween.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace halvane::engine {

class Clock;
class Timeline;

class Tweens : public Service<Tweens> {
public:
    // Tweens, sequences and delayed calls that have not ended. A sequence counts as one.
    std::size_t LiveCount() const;

    void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }

    // For the engine's loop. Plays them oldest first; those made meanwhile start in the next frame.
    void Update(const Clock& clock);

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace halvane::engine
