// What all popups after a level share: a staged entrance, a Continue button that works once, and paying the win.
#pragma once

#include "meta/currency/currency_ui_view.h"
#include "meta/level_end/bonus_currency_view.h"
#include "meta/level_end/level_end_art.h"

namespace halvane {

// It closes when any level starts, so that its Continue can never apply to another level than its own.
class LevelEndPopupView : public ModalUiPopup, public IAnyCurrentLevelListener {
public:
    engine::CanvasGroup* Emoji = nullptr;
    UiLabel* Title = nullptr;
    UiButton* ContinueButton = nullptr;
    // These three are optional.
    UiLabel* Subtitle = nullptr;
    BonusCurrencyView* CurrencyReward = nullptr;
    halvane::CurrencyUiView* CurrencyUiView = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Show(Completion onComplete = {}) override;
    void Resume(Completion onComplete = {}) override;
    void AddListeners() override;
    void RemoveListeners() override { ContinueButton->RemoveAllClickListeners(); }

    void OnAnyCurrentLevel(GameEntity&, int) override { Close(); }
    void OnDestroyed(GameEntity& entity) override;
    void OnQuit() override { SettleReward(); }

protected:
    // Adds the rest to an entrance that brings in the emoji, the title and the subtitle. The reward and the Continue
    // button stay out until they are revealed, in this sequence or in one that replaces it in `_showTween`.
    virtual void ExtendEntrance(const engine::Sequence& entrance) = 0;
    // Called once. By default the rating popup when it is due, or else an interstitial, and then the next level.
    virtual void Continue();

    // One entry of the list under that text key.
    void ChooseTitle(std::string_view key);
    // Shows an interstitial if one is due, and then starts a level and closes, unless the popup has closed meanwhile.
    void LeaveAfterInterstitial(const std::string& placement, void (*startLevel)());

    // Steps of an entrance, at seconds from its start. Rise hides its part at once, and lets it fade and slide in.
    void Rise(const engine::Sequence& entrance, float time, engine::Node& part) const;
    void RevealReward(const engine::Sequence& entrance, float time) const;
    void RevealContinue(const engine::Sequence& entrance, float time, float interactableTime) const;

    engine::SequenceSlot _showTween;

private:
    void PlayEntrance();
    void Leave(void (*startLevel)());
    void SettleReward();

    bool _hasEntered = false;
};

// The frame of such a popup: the emoji, the title, the subtitle if it has a key, the content, the Continue button, and
// in the corner of the screen the balance if the content has set a reward.
struct LevelEndFrame {
    halvane::Mood Mood = Mood::Success;
    std::string_view TitleKey = {};  // none where the view chooses the title
    std::string_view SubtitleKey = "LevelComplete.Text";
    std::string_view ContinueKey = "LevelComplete.Continue";
};

void BuildLevelEndPopup(Builder& ui, LevelEndPopupView& view, const LevelEndFrame& frame,
                        const Builder::Content& content = {});

}  // namespace halvane
