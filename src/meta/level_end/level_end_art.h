// The moving pictures of the level-end popups.
#pragma once

#include "engine/tween/ease.h"
#include "ui/builder/builder.h"

namespace halvane {

// Turns its node, a quarter of a circle each second.
class FlareView final : public engine::Behaviour {
    void Update() override;

    float _angle = 0;
};

// Shows one of its faces at random whenever it is enabled, and keeps it moving.
class EmojiView : public engine::Behaviour {
public:
    EmojiView(UiImage& image, std::vector<SpritePtr> emojis, float squeezeInDuration, float squeezeOutDuration)
        : _image(image),
          _emojis(std::move(emojis)),
          _squeezeInDuration(squeezeInDuration),
          _squeezeOutDuration(squeezeOutDuration) {}

protected:
    // One round of its movement: a squeeze.
    virtual engine::Sequence MakeLoop();

    UiImage& _image;

private:
    void OnEnable() override;
    void OnDisable() override { _loop.Kill(); }

    std::vector<SpritePtr> _emojis;
    float _squeezeInDuration, _squeezeOutDuration;
    engine::TweenSlot _loop;
};

using FailEmojiView = EmojiView;

// Also hops, and shakes its head in the air.
class SuccessEmojiView final : public EmojiView {
public:
    using EmojiView::EmojiView;

private:
    void OnCreate() override { _position = _image.GetRect().AnchoredPosition(); }
    engine::Sequence MakeLoop() override;

    Vector2 _position{};
};

enum class Mood { Success, Fail };

// A face that looks over the top edge of a popup's card; for the first place in its column. Returns what fades it.
engine::CanvasGroup* BuildEmoji(Builder& ui, Mood mood);

// Turning rays. Give them a size.
Part<UiImage> BuildFlare(Builder& ui);

}  // namespace halvane
