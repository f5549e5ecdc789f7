// The stars of a won level, for the popup that follows it.
#pragma once

#include "games/belvex/ui/self_linked_view.h"
#include "games/belvex/ui/star_view.h"

namespace halvane::belvex {

// One or two stars, and a button that plays the level again for a video. With any other result it is not seen.
class StarRestartButtonView final : public SelfLinkedView {
public:
    UiImageButton* Button = nullptr;
    StarViewList StarViews{};
    engine::CanvasGroup* CanvasGroup = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetEnabled(bool enabled);
    void RestarLevel();
};

// A row for a popup's column: that view, or in its place three stars that light up in turn, or three unlit ones.
Part<engine::RectTransform> BuildStarResult(Builder& ui);

}  // namespace halvane::belvex
