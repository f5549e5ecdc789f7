// The fixture of tests that play the real game. Its four levels are straight rods with 3, 4, 1 and 10 rings.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/math/math.h"
#include "meta/level/level_service.h"
#include "support/app_test.h"
#include "support/straight_levels.h"
#include "ui/views/view.h"

namespace halvane::test {

class BelvexFixture : public AppTest {
protected:
    BelvexFixture() { UseStraightLevels(*this, {3, 4, 1, 10}); }

    // Starts the app, taps Play and waits until the rod has slid in.
    void Play() {
        Start();
        Advance(1.1f);
        Tap("PlayButton");
        Advance(0.6f);
    }

    void StartLevel(int level) {
        LevelService::StartLevel(level);
        Advance(1.1f);
    }

    // Where the pointer is on a circle a third of the screen wide, counter-clockwise from the right.
    static Vector2 OnDial(float degrees) {
        return engine::kScreenSize / 2.0f + Vector2(AngleAxis(degrees, kForward) * kRight) * 180.0f;
    }

    void DragAround(float degrees, float seconds) {
        const float frames = std::round(seconds / FrameTime());
        Press(OnDial(0));
        for (float frame = 1; frame <= frames; ++frame) MoveTo(OnDial(degrees * frame / frames));
        Release();
    }

    // These tip the rod until it points into the hole, and only so far that the rings shoot past it.
    void PourIntoHole() { DragAround(-45, 0.1f); }
    void SpillOntoFloor() { DragAround(-18, 0.1f); }

    static ecs::EntityList<GameEntity> Rings() { return Game().GetEntities(GameMatcher::BelvexRingPosition()); }
    static engine::Node& NodeOf(const GameEntity& entity) { return entity.view().Value->GetNode(); }
    static engine::Node& Rod() { return NodeOf(*Game().belvexRodEntity()); }
    static float RodAngle() { return Game().belvexRotation().Value; }
    static int Stars() { return Game().belvexStars().Value; }
    static bool IsDecided() { return Game().isLevelComplete() || Game().isLevelFailed(); }
};

}  // namespace halvane::test
