// The bar towards the next progress skin, and the offer of that skin when the bar is full.
#pragma once

#include "meta/skins/progress/progress_skin.h"
#include "ui/widgets/buttons.h"

namespace halvane {

class SkinProgressView final : public engine::CanvasBehaviour {
public:
    engine::Image* Frame = nullptr;
    engine::Image* Fill = nullptr;
    engine::Node* ImageGroup = nullptr;
    engine::Image* Icon = nullptr;
    engine::Image* IconFill = nullptr;  // lies over the icon's silhouette, and colours it as the bar rises
    engine::Node* Flare = nullptr;
    UiLabel* ProgressText = nullptr;
    engine::CanvasGroup* ProgressTextCanvasGroup = nullptr;

    engine::CanvasGroup* ShowOnComplete = nullptr;  // holds the two buttons
    UiButton* GetSkinButton = nullptr;
    UiLabel* ButtonLabel = nullptr;
    UiButton* LoseSkinButton = nullptr;

    // Adds this win's share to the bar, for good. With no skin left to earn the view switches itself off.
    void Setup(Contexts& contexts);
    // Plays the gain. `onComplete` follows it, or the player's answer when the bar is full.
    void Show(float delay, std::function<void()> onComplete);
    // Drops the animations and `onComplete`.
    void Stop();

private:
    void OnCreate() override;

    void ShowProgress(float percent);
    void CheckUnlock();
    void GetSkin();
    void OnSkinWon();
    void LoseSkin();
    engine::Sequence CloseOffer();
    void SetButtonsInteractable(bool interactable) const;
    const Localization& Texts() const { return *_contexts->app.localization().value; }

    Contexts* _contexts = nullptr;
    SkinDataPtr _currentSkin;
    progress_skin::Gain _gain;
    std::function<void()> _onComplete;
    engine::TweenSlot _progressTween;
    engine::SequenceSlot _offerTween;
    engine::SequenceSlot _answerTween;
};

}  // namespace halvane
