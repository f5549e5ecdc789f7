/*
 * Advances the live timelines once a frame, then forgets those that have ended or have been taken
 * into a sequence.
 */
#include "engine/tween/tweens.h"

#include "engine/core/clock.h"
#include "engine/tween/timeline.h"

namespace halvane::engine {
namespace {

bool PlaysOnItsOwn(const std::shared_ptr<Timeline>& timeline) {
    return timeline->IsAlive() && !timeline->Nested;
}

}  // namespace

std::size_t Tweens::LiveCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(_timelines, PlaysOnItsOwn));
}

void Tweens::Update(const Clock& clock) {
    // The count is fixed beforehand and entries are reached by index, because a callback may add
    // timelines and so reallocate the vector.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        Timeline& timeline = *_timelines[i];
        if (!PlaysOnItsOwn(_timelines[i]) || timeline.Paused) continue;
        timeline.Advance(timeline.Unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
    std::erase_if(_timelines, std::not_fn(PlaysOnItsOwn));
}

}  // namespace halvane::engine
