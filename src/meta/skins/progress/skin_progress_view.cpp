/*
 * Setup settles the win in the game's state at once, and Show only plays it. When the bar has
 * risen, CheckUnlock either calls the completion callback or, at 100 percent, opens the offer.
 * GetSkin and LoseSkin then lead to CloseOffer, which calls the callback in its turn. Stop cuts
 * this path at any point, and Setup begins with it because the view is used again.
 */
#include "meta/skins/progress/skin_progress_view.h"

#include <cmath>

#include "app/audio/audio_requests.h"
#include "app/config/skin_config.h"
#include "app/localization/localization.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "services/ads/ad_service.h"

namespace halvane {
namespace {

constexpr float kFillDuration = 1.5f;
constexpr float kFadeDuration = 0.5f;

// Leaves the node at 1.1 times its size. Setup puts the scale back to 1.
engine::Tween Swell(engine::Node& node) {
    return engine::TweenScale(node, 1.1f, 1).SetEase(engine::Ease::OutElastic);
}

}  // namespace

void SkinProgressView::OnCreate() {
    GetSkinButton->AddClickListener(*this, [this] { GetSkin(); });
    LoseSkinButton->AddClickListener(*this, [this] { LoseSkin(); });
}

void SkinProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    // Before anything is reset, since a tween left from the last use would go on writing to the
    // same widgets.
    Stop();
    ShowOnComplete->GetNode().SetActive(false);
    ShowOnComplete->SetAlpha(0);

    _currentSkin = progress_skin::Choose(contexts.game);
    GetNode().SetActive(_currentSkin != nullptr);
    // Leaves before Advance, so the bar gains nothing while there is no skin to fill it for.
    if (!_currentSkin) return;
    _gain = progress_skin::Advance(contexts);

    // The popup is pooled, so this undoes whatever the last offer left.
    const SpritePtr& picture =
        _currentSkin->ProgressIconOverride ? _currentSkin->ProgressIconOverride : _currentSkin->Icon;
    Icon->SetSprite(picture);
    Icon->SetMaterial(contexts.config.skin().SkinProgressLockedIcon);
    IconFill->SetSprite(picture);
    IconFill->GetNode().SetActive(true);
    Flare->SetActive(false);
    for (engine::Node* node : {ImageGroup, &Icon->GetNode(), &ProgressText->GetNode()}) node->SetLocalScale(Vector3(1));
    ProgressTextCanvasGroup->SetAlpha(1);
    // Starts at the old percent, so that the bar does not jump when the delay in Show is over.
    ShowProgress(static_cast<float>(_gain.From));
}

void SkinProgressView::Show(float delay, std::function<void()> onComplete) {
    // Without a skin the callback comes at once, and the delay is not waited for.
    if (!_currentSkin) return onComplete();
    _onComplete = std::move(onComplete);
    const auto show = [this](float percent) { ShowProgress(percent); };
    _progressTween =
        engine::TweenValue(*this, static_cast<float>(_gain.From), static_cast<float>(_gain.To), kFillDuration, show)
            .SetDelay(delay)
            .OnComplete([this] { CheckUnlock(); });
}

void SkinProgressView::Stop() {
    _progressTween.Kill();
    _offerTween.Kill();
    _answerTween.Kill();
    // A function that does nothing, because calling an empty std::function throws.
    _onComplete = [] {};
    SetButtonsInteractable(false);
}

void SkinProgressView::ShowProgress(float percent) {
    // The text is rounded and the bar is not: 42.6 reads as 43 and fills 0.426.
    ProgressText->SetText(Texts().SkinProgressProgressLabel(std::to_string(std::lround(percent))));
    Fill->SetFillAmount(percent / progress_skin::kFull);
    IconFill->SetFillAmount(percent / progress_skin::kFull);
}

void SkinProgressView::CheckUnlock() {
    // Advance cuts the gain so that a full bar is exactly kFull, which makes a test for equality
    // enough.
    if (_gain.To != progress_skin::kFull) return _onComplete();
    progress_skin::MarkFull(_contexts->game, *_currentSkin);

    const ISkinConfig& config = _contexts->config.skin();
    CreateGameAudio(_contexts->audio, config.SkinFull);
    // Setup may have shown the override picture; the offer shows the skin's own icon.
    Icon->SetSprite(_currentSkin->Icon);
    Icon->SetMaterial(config.SkinProgressUnlockedIcon);
    IconFill->GetNode().SetActive(false);
    ButtonLabel->SetText(Texts().SkinProgressGetSkinButton(Texts()[_currentSkin->LocalizedName]));
    ShowOnComplete->GetNode().SetActive(true);
    SetButtonsInteractable(true);
    _offerTween =
        engine::Sequence(*this).Append(engine::TweenAlpha(*ShowOnComplete, 1, kFadeDuration)).Join(Swell(*ImageGroup));
}

void SkinProgressView::GetSkin() {
    // Off before the video is asked for, so that a second tap cannot ask again or decline the skin
    // while the answer is awaited.
    SetButtonsInteractable(false);
    // Take does not empty the bar, so it is done here. The skin itself stays in _currentSkin for
    // the result.
    progress_skin::ResetBar(_contexts->game);
    // Without a reward the offer stays open, and the player can try again or decline.
    const auto onResult = [this](bool rewarded) { rewarded ? OnSkinWon() : SetButtonsInteractable(true); };
    AdService::Instance().ShowRewardedVideo("get_extra_skin", Bind(onResult), Bind([onResult] { onResult(false); }));
}

void SkinProgressView::OnSkinWon() {
    progress_skin::Take(_contexts->game, *_currentSkin);
    Flare->SetActive(true);
    ProgressText->SetText(Texts().SkinProgressUnlockedLabel());
    // The swelling starts together with the fade of the buttons. The callback comes after that
    // fade, at 0.5 seconds, while the swelling lasts a full second.
    _answerTween = CloseOffer().Insert(0, Swell(ProgressText->GetNode())).Join(Swell(Icon->GetNode()));
}

void SkinProgressView::LoseSkin() {
    SetButtonsInteractable(false);
    progress_skin::Decline(_contexts->game, *_currentSkin);
    // The old text fades with the buttons, the words change at 0.5 seconds when it cannot be seen,
    // and the new text is in full view at 1 second.
    _answerTween = CloseOffer()
                       .Insert(0, engine::TweenAlpha(*ProgressTextCanvasGroup, 0, kFadeDuration))
                       .AppendCallback([this] { ProgressText->SetText(Texts().SkinProgressLostLabel()); })
                       .Append(engine::TweenAlpha(*ProgressTextCanvasGroup, 1, kFadeDuration));
}

engine::Sequence SkinProgressView::CloseOffer() {
    return engine::Sequence(*this).Append(engine::TweenAlpha(*ShowOnComplete, 0, kFadeDuration)).AppendCallback([this] {
        // Switched off before the callback, which may bring up what lies beneath the buttons.
        ShowOnComplete->GetNode().SetActive(false);
        _onComplete();
    });
}

void SkinProgressView::SetButtonsInteractable(bool interactable) const {
    GetSkinButton->IsInteractable = interactable;
    LoseSkinButton->IsInteractable = interactable;
}

}  // namespace halvane
