/*
 * Builds two layers in one box and shows one of them: a star row with a restart button for one or
 * two stars, or a plain row for any other count. Both views ask OffersRestart in their own
 * OnEnable, so they complement each other as long as they read the same number of stars. A press
 * on the button requests a rewarded video, and its callback starts the current level anew.
 */
#include "games/belvex/ui/star_result.h"

#include "games/belvex/rules/rules.h"
#include "services/ads/ad_buttons.h"

namespace halvane::belvex {
namespace {

constexpr float kStarSize = 152;

// With kMaxStars at 3, the counts 1 and 2 give true, while 0 and 3 give false.
bool OffersRestart(int stars) {
    return stars > 0 && stars < kMaxStars;
}

// Stands in for the restart view after a perfect level, and after one that was skipped without a star.
class FinalStarsView final : public engine::Behaviour {
public:
    StarViewList StarViews{};

private:
    void OnEnable() override {
        constexpr float kFirstDelay = 0.7f, kInterval = 0.18f;
        const int stars = EarnedStars(Contexts::sharedInstance().game);
        AnyPart(GetNode()).Group().SetAlpha(OffersRestart(stars) ? 0 : 1);
        _lighting = engine::Sequence(*this).AppendInterval(kFirstDelay);
        for (StarView* star : StarViews) {
            star->Setup(false);
            // A full result lights the stars at about 0.7, 0.88 and 1.06 seconds. With fewer stars
            // they stay unlit.
            if (stars < kMaxStars) continue;
            _lighting.AppendCallback([star] { star->Activate(); }).AppendInterval(kInterval);
        }
    }

    engine::SequenceSlot _lighting;
};

// The middle star stands a little higher.
StarViewList BuildStarArc(Builder& ui) {
    StarViewList stars;
    ui.Row([&] { stars = BuildStars(ui, kStarSize); }).Gap(0);
    for (int i = 0; i < kMaxStars; ++i) {
        const AnyPart star(stars[i]->GetNode());
        // For i = 0, 1, 2 the heights are -8, 12, -8 and the turns 10, 0, -10 degrees, which makes
        // the arc.
        star.GetRect().SetAnchoredPosition({0, i == 1 ? 12 : -8});
        star.GetNode().SetLocalRotation(AngleAxis(10.0f * (1 - i), kForward));
    }
    return stars;
}

}  // namespace

void StarRestartButtonView::Link(Contexts& contexts, GameEntity& entity) {
    SelfLinkedView::Link(contexts, entity);
    // SelfLinkedView::OnCreate leads here, so the listener is added once per creation and not at
    // each OnEnable.
    Button->AddClickListener(*this, [this] { RestarLevel(); });
}

void StarRestartButtonView::OnEnable() {
    const int stars = EarnedStars(_contexts->game);
    SetEnabled(OffersRestart(stars));
    // Two stars light the first two views. The OffersRestart test also keeps i below kMaxStars.
    for (int i = 0; OffersRestart(stars) && i < stars; ++i) StarViews[i]->Activate();
}

void StarRestartButtonView::OnDisable() {
    // Activate does nothing on a star that is lit, so without this reset the next showing would
    // have no pop and could keep too many stars.
    for (StarView* star : StarViews) star->Setup(false);
}

void StarRestartButtonView::SetEnabled(bool enabled) {
    CanvasGroup->SetInteractable(enabled);
    CanvasGroup->SetBlocksRaycasts(enabled);
    CanvasGroup->SetAlpha(enabled ? 1 : 0);
}

// The request names the level's file, which is built again also once the levels repeat.
void StarRestartButtonView::RestarLevel() {
    GameContext& game = _contexts->game;
    // The callback captures the game context and not this view, and reads the current level when
    // it runs, not at the click.
    ShowRewardedVideo(*Button, "RestartLevel", Bind([&game] { game.ReplaceStartLevel(game.currentLevel().Value); }));
}

Part<engine::RectTransform> BuildStarResult(Builder& ui) {
    const auto videoBadge = [&] { ui.Icon("IconVideo").Size(40); };
    const auto content = [&] {
        const auto final = ui.Box("FinalStars");
        ui.Inside(final, [&] { final.Add<FinalStarsView>().StarViews = BuildStarArc(ui); });

        const auto restart = ui.Box("StarRestart");
        auto& view = restart.Add<StarRestartButtonView>();
        view.CanvasGroup = &restart.Group();
        ui.Inside(restart, [&] {
            view.StarViews = BuildStarArc(ui);
            view.Button = ui.RoundButton("StarRestartButton", "IconRestart").At(align::kRight);
        });
        // A white disc would be lost on the card.
        Part(*view.Button->Face->Find("Disc")->Get<UiImage>()).Tint(palette::kWell);
        ui.Inside(AnyPart(*view.Button->Face), [&] {
            ui.Inside(ui.Image("Circle").Size(64).Tint(palette::kGold).At(align::kBottomRight, {12, -8}), videoBadge);
        });
    };
    return ui.Box("StarResult", content).Height(kStarSize + metrics::kSmallGap);
}

}  // namespace halvane::belvex
