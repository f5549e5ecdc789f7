// The values and actions that the debug panel offers to testers.
#pragma once

#include <limits>
#include <string_view>

#include "contexts/fwd.h"
#include "engine/scene/behaviour.h"

namespace halvane {

namespace engine {
class DebugPanel;
}
class CrashlyticsTester;

// It shares the panel's node. An option that lacks what it acts on, as after Unload, logs one line and does nothing.
// One that brings up a screen closes the panel, which would cover it.
class DebugOptions final : public engine::Behaviour {
public:
    static constexpr int kLeastNumber = 1;
    static constexpr int kMostNumber = std::numeric_limits<int>::max() - 1;

    DebugOptions(Contexts& contexts, engine::DebugPanel& panel);

    int Currency() const;
    void SetCurrency(int value);
    void ResetCurrency() { SetCurrency(0); }
    void AddCurrency();

    int Level() const;  // counted from 1; 0 without a game
    void SetLevel(int value);
    void PreviousLevel();
    void NextLevel();
    void LevelComplete();
    void LevelFail();

    void UnlockAllSkins() { SetSkinsUnlocked(true); }
    void LockAllSkins() { SetSkinsUnlocked(false); }
    void FillProgressionSkin();

    void EnableAds();
    void DisableAds();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void PrintAdId();
    void ShowMediationDebugger();

    void StartCrashlyticsTester();
    void StopCrashlyticsTester();
    void PrintFirebaseMessagingToken();
    void FetchRemoteConfigNow();

    void Unload();
    void Belvex();

    void ForceGdprPopup();
    void RemoveForceGdprPopup();

    void BaseLang() { SetLanguage("base"); }
    void DoubleLengthLang() { SetLanguage("double-length"); }
    void KeysLang() { SetLanguage("keys"); }
    void PreviousLang() { StepLanguage(-1); }
    void NextLang() { StepLanguage(1); }

    void ScheduleNotification();
    void Record();
    void DeleteUserData();

private:
    bool NeedLevels() const;
    bool NeedServices() const;
    void SetSkinsUnlocked(bool unlocked);
    void SetLanguage(std::string_view language);
    void StepLanguage(int step);

    AppContext& _app;
    GameContext& _game;
    engine::DebugPanel& _panel;
    Ref<CrashlyticsTester> _crashlyticsTester;
};

}  // namespace halvane
