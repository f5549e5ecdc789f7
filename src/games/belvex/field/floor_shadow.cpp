/*
 * Draws a tinted glow on the floor under its node, wider and fainter the higher the node is. The
 * floor's height is read once, on creation, so the level's bounds must be set by then.
 */
#include "games/belvex/field/floor_shadow.h"

#include "contexts/contexts.h"
#include "engine/math/math.h"
#include "games/belvex/field/floor_look.h"
#include "games/belvex/physics/physical_setup.h"

namespace halvane::belvex {
namespace {

constexpr Color kShade = Color::Hex(0x2B2D52);
constexpr float kFadeHeight = 9;
constexpr float kLift = 0.05f;  // clear of the floor and the hole's collar
constexpr float kSpriteScale = 0.25f;

}  // namespace

void FloorShadow::OnCreate() {
    _sprite = engine::LoadSprite("Glow");
    _floorHeight = FloorHeight(FieldSize(Contexts::sharedInstance().game.levelBounds().Value.Size.x));
}

void FloorShadow::Draw(engine::Painter& painter) {
    const Vector3 position = GetNode().Position();
    const float height = (position.y - _floorHeight) / kFadeHeight;
    // Zero over the hole, rising to 1 one unit outside its radius, so the spot fades out as the
    // node nears the edge.
    const float besideHole = Clamp01(std::hypot(position.x, position.z) - kHoleRadius);
    if (height < 0 || besideHole == 0) return;

    // At 4.5 above the floor the height is 0.5, which gives a size of 4.3 and an alpha of 0.225.
    const float size = Lerp(3.6f, 5.0f, height), alpha = Lerp(0.4f, 0.05f, height) * besideHole;
    _list.Clear();
    _list.AddRect({Vector2(-size / 2), Vector2(size)}, Matrix4(1), _sprite->Region(kSpriteScale),
                  kShade.WithAlpha(alpha));
    painter.DrawFlat(_list, ComposeTransform({position.x, _floorHeight + kLift, position.z}, kLyingFlat, Vector3(1)));
}

}  // namespace halvane::belvex
