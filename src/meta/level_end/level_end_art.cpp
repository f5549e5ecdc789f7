/*
 * Builds and moves the pictures of the level-end popups: a face on a disc, with turning rays
 * behind it after a win. Each time a face is enabled it picks a sprite, puts itself back into its
 * resting state and loops the sequence from MakeLoop until it is disabled. The happy variant
 * extends the base squeeze with a hop and a shake of the head. All its timings have to fit into
 * one round, whose length is that of the hop.
 */
#include "meta/level_end/level_end_art.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "util/random/random_service.h"

namespace halvane {
namespace {

constexpr float kFlareDegreesPerSecond = 90;

constexpr float kJumpDuration = 1.6f;
constexpr float kJumpHeight = 56;
constexpr float kRotationDelay = 0.04f;
// The last angle is 0, so each round ends upright and the next one starts without a jerk.
constexpr struct { float Angle, Duration; } kJumpRotations[] = {{9, 0.14f}, {-7, 0.18f}, {0, 0.16f}};

// Waits for the squeeze, hops, bounces once and rests.
float JumpCurve(float time) {
    const auto arc = [time](float from, float to) {
        // Outside its span `way` is held at 0 or 1, where the parabola is 0, so the two arcs can
        // simply be added. Inside it peaks at 1 halfway.
        const float way = Clamp01((time - from) / (to - from));
        return 4 * way * (1 - way);
    };
    // Times are fractions of the round. With 1.6 seconds and a height of 56, the face leaves the
    // ground at 0.16 s, peaks at 0.44 s and lands at 0.72 s. It then bounces about 11 high until
    // 0.96 s and rests for the remainder.
    return arc(0.1f, 0.45f) + 0.2f * arc(0.45f, 0.6f);
}

}  // namespace

void FlareView::Update() {
    // Wrapping at 360 keeps the angle small, so that it doesn't lose float precision over a long
    // time.
    _angle = std::fmod(_angle + kFlareDegreesPerSecond * engine::Clock::Instance().DeltaTime(), 360.0f);
    GetNode().SetLocalRotation(AngleAxis(_angle, kForward));
}

engine::Sequence EmojiView::MakeLoop() {
    return engine::Sequence(*this)
        .Append(engine::TweenScale(_image.GetNode(), {1.05f, 0.95f, 1}, _squeezeInDuration))
        .Append(engine::TweenScale(_image.GetNode(), 1, _squeezeOutDuration));
}

void EmojiView::OnEnable() {
    _image.SetSprite(RandomService::View().Element(_emojis));
    _image.Image->SizeToSprite();
    // The loop may have been killed in the middle of a squeeze, so the scale starts afresh.
    _image.GetNode().SetLocalScale(Vector3(1));
    _loop = MakeLoop().SetLoops(engine::kLoopForever);
}

engine::Sequence SuccessEmojiView::MakeLoop() {
    // A killed loop can leave the face in mid-air and tilted. The resting place was recorded in
    // OnCreate, so hops are measured from there and never add up to a drift.
    _image.GetRect().SetAnchoredPosition(_position);
    _image.GetNode().SetLocalRotation(kNoRotation);

    const engine::Sequence loop = EmojiView::MakeLoop().AppendInterval(kRotationDelay);
    for (const auto& [angle, duration] : kJumpRotations) {
        loop.Append(engine::TweenLocalRotation(_image.GetNode(), Vector3(0, 0, angle), duration));
    }
    const auto lift = [this](float time) {
        _image.GetRect().SetAnchoredPosition(_position + Vector2(0, kJumpHeight * JumpCurve(time)));
    };
    // Runs beside the squeeze and the shake, which take 0.8 seconds together, so this tween sets
    // the length of the round. The ease is linear because JumpCurve already shapes the movement.
    return loop.Insert(0, engine::TweenValue(*this, 0.0f, 1, kJumpDuration, lift).SetEase(engine::Ease::Linear));
}

engine::CanvasGroup* BuildEmoji(Builder& ui, Mood mood) {
    using engine::LoadSprite;
    constexpr float kRoom = 112, kDisc = 312, kOverhang = 24, kRays = 840;
    // Of the face's centre, below the top edge of the card.
    constexpr float kDepth = metrics::kCardPadding + metrics::kSmallGap + kRoom + kOverhang - kDisc / 2;
    const auto picture = [&] {
        if (mood == Mood::Success) {
            // The rays rise from behind the card, and stay off its text.
            const auto sky = ui.Box("Sky", [&] {
                BuildFlare(ui).Size(kRays).At(align::kBottom, {0, -kRays / 2 - kDepth});
            });
            sky.Size(kRays, kRays / 2).At(align::kCenter, {0, kRays / 4 + kDepth}).Add<engine::RectClip>();
        }
        ui.Image("Circle").Size(kDisc).Tint(palette::kCard);
        const auto face = ui.Image("EmojiHappy").Named("Face");
        if (mood == Mood::Success) {
            const std::vector faces{LoadSprite("EmojiHappy"), LoadSprite("EmojiStarry"), LoadSprite("EmojiWink")};
            face.Add<SuccessEmojiView>(*face, faces, 0.16f, 0.12f);
        } else {
            face.Add<FailEmojiView>(*face, std::vector{LoadSprite("EmojiSad"), LoadSprite("EmojiOops")}, 0.9f, 0.9f);
        }
    };
    engine::CanvasGroup* group = nullptr;
    const auto room = ui.Box("EmojiRoom", [&] {
        group = &ui.Box("Emoji", picture).Size(kDisc).At(align::kBottom, {0, -kOverhang}).Group();
    });
    room.Height(kRoom);
    return group;
}

Part<UiImage> BuildFlare(Builder& ui) {
    const auto rays = ui.Image("Rays").Named("Flare").Tint(palette::kGold);
    rays.Add<FlareView>();
    return rays;
}

}  // namespace halvane
