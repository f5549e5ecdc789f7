// The placeholder for an ad that covers the screen.
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "sdk/ads/placeholder_ads.h"
#include "sdk/ads/placeholder_parts.h"

namespace halvane::sdk {
namespace {

using namespace placeholder;
using engine::Node;
namespace align = engine::align;

constexpr Color kBackdrop = Color::Hex(0x23214D);
constexpr Color kAccent = Color::Hex(0x5B52EE);
constexpr Color kSuccess = Color::Hex(0x0C8560);

constexpr float kCardWidth = 904;
constexpr float kContentWidth = 792;
constexpr float kFadeSeconds = 0.15f;
constexpr float kPopSeconds = 0.3f;
constexpr float kRewardNoticeSeconds = 0.5f;

// OnCreate dereferences _group and _card, which Build sets, so Build has to run first;
// ShowPlaceholderAd calls it inside the scene's building callback. Every way of closing, whether
// the button, the back key or the end of the countdown, goes through Close.
class PlaceholderPanel final : public engine::Behaviour {
public:
    PlaceholderPanel(AdFormat format, PanelEvents events)
        : _isVideo(format == AdFormat::Rewarded), _events(std::move(events)) {}

    void Build();

private:
    void OnCreate() override;
    void Update() override {
        if (engine::Input::Instance().WasPressed(engine::Key::Escape)) Close();
    }

    void BuildCloseButton();
    void BuildCountdown(Node& stage);
    void ShowElapsed(float seconds);
    void GrantReward();
    void Close();

    // True for AdFormat::Rewarded alone; any other format gets the still picture and no countdown.
    const bool _isVideo;
    const PanelEvents _events;
    engine::CanvasGroup* _group = nullptr;
    Node* _card = nullptr;
    engine::Text* _caption = nullptr;
    // This, _check and _progress are set by BuildCountdown and stay null when the ad is not a
    // video.
    engine::Text* _digit = nullptr;
    engine::Image* _check = nullptr;
    engine::Image* _progress = nullptr;
    engine::TweenSlot _fade;
    engine::TweenSlot _playback;
    // Set by the first Close and never reset.
    bool _closing = false;
};

void PlaceholderPanel::Build() {
    Node& root = GetNode();
    root.Add<engine::Canvas>().SetSortOrder(kPanelCanvasOrder);
    _group = &root.Add<engine::CanvasGroup>();
    root.AddChild("Backdrop").Add<engine::Image>().SetColor(kBackdrop);
    AddAdTag(root, align::kTopLeft, {48, -88});
    BuildCloseButton();

    // The video's card is taller to make room for the progress bar. The caption ends 776 + 144 =
    // 920 below the top, and the bar begins 56 + 32 = 88 above the bottom: at 952 in a card of
    // 1040, but at 912, over the caption, in one of 1000.
    const float height = _isVideo ? 1040 : 1000;
    _card = &AddImage(root, "Card", "Card", kWhite, {align::kCenter, {kCardWidth, height}}).GetNode();
    engine::Image& stage = AddImage(*_card, "AdContent", "Card", kWell, {align::kTop, {kContentWidth, 560}, {0, -56}});
    // A click only reports; the ad stays open.
    MakeClickable(stage, _events.Clicked);
    AddHeading(*_card, _isVideo ? "Placeholder video" : "Placeholder ad", 72, kInk,
               {align::kTop, {kContentWidth, 104}, {0, -664}});
    _caption = &AddText(*_card, "", 46, kMutedInk, {align::kTop, {kContentWidth, 144}, {0, -776}});

    if (_isVideo) {
        _caption->SetText("An ad would play here.\nStay to the end for your reward.");
        BuildCountdown(stage.GetNode());
    } else {
        _caption->SetText("An ad would appear here.\nClose it to play on.");
        AddImage(stage.GetNode(), "Picture", "LogoMark", kWhite, {align::kCenter, Vector2(480)});
    }
}

void PlaceholderPanel::BuildCloseButton() {
    engine::Image& button = AddImage(GetNode(), "AdCloseButton", "Circle", kWhite.WithAlpha(0.16f),
                                     {align::kTopRight, Vector2(144), Vector2(-48)});
    AddImage(button.GetNode(), "Icon", "IconClose", kWhite, {align::kCenter, Vector2(72)});
    MakeClickable(button, [this] { Close(); });
}

// Needs _card as well as the stage, since the bar hangs on the card, below the stage.
void PlaceholderPanel::BuildCountdown(Node& stage) {
    constexpr Spot kDisc{align::kCenter, Vector2(336)};
    AddImage(stage, "Halo", "Circle", kAccent.WithAlpha(0.14f), {align::kCenter, Vector2(432)});
    Node& disc = AddImage(stage, "Disc", "Circle", kAccent, kDisc).GetNode();
    _digit = &AddHeading(disc, "", 200, kWhite, kDisc);
    // Same spot as the disc and added after it, so that it covers the digit once GrantReward
    // activates it.
    _check = &AddImage(stage, "Check", "Circle", kSuccess, kDisc);
    AddImage(_check->GetNode(), "Icon", "IconCheck", kWhite, {align::kCenter, Vector2(200)});
    _check->GetNode().SetActive(false);

    constexpr Spot kBar{align::kBottom, {kContentWidth, 32}, {0, 56}};
    AddImage(*_card, "Track", "Pill", kWell, kBar);
    // Lies exactly on the track; ShowElapsed changes how much of it is filled.
    _progress = &AddImage(*_card, "Progress", "Pill", kAccent, kBar);
}

// Ads run in real time, whatever the game's time scale.
void PlaceholderPanel::OnCreate() {
    _group->SetAlpha(0);
    _fade = engine::TweenAlpha(*_group, 1, kFadeSeconds).SetUnscaled();
    _card->SetLocalScale(Vector3(0.92f));
    engine::TweenScale(*_card, 1, kPopSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
    // ShowElapsed would dereference null pointers without a countdown.
    if (!_isVideo) return;

    // Fills in the digit and the bar before the tween's first step.
    ShowElapsed(0);
    const auto showElapsed = [this](float seconds) { ShowElapsed(seconds); };
    // The value runs from 0 to 3 in 3 seconds, and the linear ease makes it equal to the seconds
    // elapsed. Then come the reward, half a second to read the notice, and Close. The slot keeps
    // the sequence so that Close can stop it early.
    _playback =
        engine::Sequence(*this)
            .Append(engine::TweenValue(*this, 0.0f, kPlaceholderVideoSeconds, kPlaceholderVideoSeconds, showElapsed)
                        .SetEase(engine::Ease::Linear))
            .AppendCallback([this] { GrantReward(); })
            .AppendInterval(kRewardNoticeSeconds)
            .OnComplete([this] { Close(); })
            .SetUnscaled();
}

void PlaceholderPanel::ShowElapsed(float seconds) {
    _progress->SetFillAmount(seconds / kPlaceholderVideoSeconds);
    // Rounded up, so that each digit stands for a full second: at 1.2 seconds, 1.8 remain and it
    // shows 2. At the very end 0 remain, and the lower bound keeps it at 1 until the check covers
    // it.
    _digit->SetText(std::to_string(std::max(1, int(std::ceil(kPlaceholderVideoSeconds - seconds)))));
}

void PlaceholderPanel::GrantReward() {
    Node& check = _check->GetNode();
    check.SetActive(true);
    engine::PunchScale(check, Vector3(0.15f), kPopSeconds).SetUnscaled();
    _progress->SetColor(kSuccess);
    _caption->SetText("The reward is yours!");
    // Only the playback sequence gets here, so Watched must be set for a video, since calling an
    // empty std::function throws. Closing during the notice that follows does not take the reward
    // back.
    _events.Watched();
}

void PlaceholderPanel::Close() {
    // The button and the key still work during the fade-out; without this guard Closed could be
    // reported twice.
    if (std::exchange(_closing, true)) return;
    // Stopped before the fade, or a countdown that ends during it would still grant the reward.
    _playback.Kill();
    _fade = engine::TweenAlpha(*_group, 0, kFadeSeconds).SetUnscaled().OnComplete([this] {
        // Called without a check, so Closed must be set for every format. The node is destroyed
        // after it, because that ends this panel too.
        _events.Closed();
        GetNode().Destroy();
    });
}

}  // namespace

Node& ShowPlaceholderAd(AdFormat format, PanelEvents events) {
    const char* const name = format == AdFormat::Rewarded ? "PlaceholderVideo" : "PlaceholderInterstitial";
    // The callback captures both arguments by reference and moves the events out, so it has to
    // run, once, before this function returns.
    return engine::Scene::Instance().Build(
        name, nullptr, [&](Node& root) { root.Add<PlaceholderPanel>(format, std::move(events)).Build(); });
}

}  // namespace halvane::sdk
