/*
 * Shows the ring count until the first star arrives, then fades the counter out while the stars
 * fade in. Star events light the views and play a sound for those newly lit. The reset has two
 * halves: a star value of zero clears the stars through ClearStars, and a level event brings the
 * counter back through OnAnyCurrentLevel.
 */
#include "games/belvex/ui/stars_display_view.h"

#include <fmt/core.h>

#include "app/audio/audio_requests.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "games/belvex/config/belvex_config.h"

namespace halvane::belvex {

void StarsDisplayView::Link(Contexts& contexts, GameEntity& entity) {
    SelfLinkedView::Link(contexts, entity);
    entity.AddBelvexAnyStarsListener(*this);
    entity.AddBelvexAnyMinRingCountListener(*this);
    entity.AddAnyCurrentLevelListener(*this);
    ClearStars();
    // A count that was set before this view was linked is shown at once. Without a holder the
    // label waits for the first event.
    if (GameEntity* const holder = contexts.game.belvexMinRingCountEntity()) {
        OnBelvexAnyMinRingCount(*holder, holder->belvexMinRingCount().Current, holder->belvexMinRingCount().Max);
    }
}

void StarsDisplayView::OnBelvexAnyStars(GameEntity&, int value) {
    if (value == 0) return ClearStars();
    Disable();
    for (int i = 0; i < std::min(value, kMaxStars); ++i) {
        // Stars that are lit already are passed over in silence. Going from 1 to 2 plays one
        // sound, with i = 1: volume 0.3 and pitch 1.255.
        if (!StarViews[i]->Activate()) continue;
        AudioEntity& sound = CreateGameAudio(_contexts->audio, _contexts->config.belvex().StarSound);
        sound.AddVolume(0.2f + 0.1f * i);
        sound.AddPitch(1 + 0.255f * i);
    }
}

void StarsDisplayView::OnBelvexAnyMinRingCount(GameEntity&, int current, int max) {
    CountLabel->SetText(fmt::format("{}/{}", current, max));
}

void StarsDisplayView::OnAnyCurrentLevel(GameEntity&, int) {
    _isDisabled = false;
    // The animation must stop before alpha and scale are restored, or it would go on changing
    // them.
    _disableAnimation.Kill();
    CountIndicatorCanvasGroup->SetAlpha(1);
    CountIndicatorCanvasGroup->GetNode().SetLocalScale(Vector3(1));
    ShowCheckMark(false);
}

void StarsDisplayView::ClearStars() {
    for (StarView* star : StarViews) star->Setup(false);
    // A fade still running would raise the alpha again after it is set to 0.
    _starsFade.Kill();
    CanvasGroup->SetAlpha(0);
    ShowCheckMark(false);
}

void StarsDisplayView::Disable() {
    // The second and third stars of a level also come through here and must not replay the
    // counter's exit.
    if (std::exchange(_isDisabled, true)) return;
    engine::Node& counter = CountIndicatorCanvasGroup->GetNode();
    _starsFade = engine::TweenAlpha(*CanvasGroup, 1, 0.3f);
    // The counter grows, gets its check mark, shrinks back, waits and fades, 0.9 seconds in all.
    // The stars are fully visible after 0.3.
    _disableAnimation = engine::Sequence(*this)
                            .Append(engine::TweenScale(counter, 1.1f, 0.1f))
                            .AppendCallback([this] { ShowCheckMark(true); })
                            .Append(engine::TweenScale(counter, 1, 0.2f))
                            .AppendInterval(0.1f)
                            .Append(engine::TweenAlpha(*CountIndicatorCanvasGroup, 0, 0.5f));
}

void StarsDisplayView::ShowCheckMark(bool show) {
    // Label and check mark take turns, so exactly one of the two is active.
    CheckMark->GetNode().SetActive(show);
    CountLabel->GetNode().SetActive(!show);
}

Part<StarsDisplayView> BuildStarsDisplay(Builder& ui) {
    const auto display = ui.Box("StarsDisplay").Size(300, 96);
    auto& view = display.Add<StarsDisplayView>();
    const auto counter = [&] {
        ui.Image("StarOff").Size(64);
        view.CountLabel = ui.Text({}).Named("RingCount").GrowWidth();
        view.CheckMark = ui.Image("CheckBadge").Named("CheckMark").Size(64);
    };
    ui.Inside(display, [&] {
        // Stars and counter have separate groups, so that one can fade in while the other fades
        // out.
        view.CanvasGroup = &ui.Row([&] { view.StarViews = BuildStars(ui, 96); }).Named("Stars").Gap(4).Group();
        view.CountIndicatorCanvasGroup = &ui.Chip(counter).Named("Counter").Width(248).Group();
    });
    return Part(view);
}

}  // namespace halvane::belvex
