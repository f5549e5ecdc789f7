// Stands in for an ad network: every ad is a placeholder panel, and nothing leaves the machine.
#pragma once

#include <array>
#include <optional>

#include "engine/tween/tween.h"
#include "sdk/ads/ad_mediation.h"

namespace halvane::engine {
class Node;
}

namespace halvane::sdk {

// Any ad unit id will do, but an empty one has no fill.
class LocalAdMediation final : public IAdMediation, public Trackable {
public:
    static constexpr int kNoFill = 1;  // error codes
    static constexpr int kCouldNotDisplay = 2;
    static constexpr double kRevenuePerAd = 0.01;  // notional

    struct PrivacySettings {
        std::optional<bool> AgeRestrictedUser, HasUserConsent, DoNotSell;
    };

    // Throws when the running library is another.
    static LocalAdMediation& Instance() { return dynamic_cast<LocalAdMediation&>(IAdMediation::Instance()); }

    ~LocalAdMediation() override;

    // The bad days of a real network. Without fill no load succeeds, and no loaded ad is ready.
    void SetHasFill(bool hasFill) { _hasFill = hasFill; }
    void FailNextDisplay() { _failsNextDisplay = true; }

    const PrivacySettings& Settings() const { return _settings; }

    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void()> onInitialized) override { Later(std::move(onInitialized)); }
    MediationConfiguration Configuration() const override;
    void ShowMediationDebugger() override;

    void SetUserId(const std::string& id) override;
    void SetAgeRestrictedUser(bool restricted) override { _settings.AgeRestrictedUser = restricted; }
    void SetHasUserConsent(bool consent) override { _settings.HasUserConsent = consent; }
    void SetDoNotSell(bool doNotSell) override { _settings.DoNotSell = doNotSell; }

    void Subscribe(AdFormat format, AdEvents events) override { SlotOf(format).Events = std::move(events); }
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;
    AdInfo GetAdInfo(const std::string& adUnitId) const override;

    void SubscribeToBannerClicks(std::function<void()> onClicked) override { _onBannerClicked = std::move(onClicked); }
    void CreateBanner(const std::string& adUnitId, BannerPlacement placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;

private:
    struct Slot {
        AdEvents Events;
        std::optional<std::string> LoadedUnit;
    };

    Slot& SlotOf(AdFormat format) { return _slots[std::size_t(format)]; }
    void Later(std::function<void()> step) const;
    void Display(AdFormat format);

    std::array<Slot, 2> _slots;
    PrivacySettings _settings;
    bool _hasFill = true;
    bool _failsNextDisplay = false;
    Ref<engine::Node> _panel;
    Ref<engine::Node> _banner;
    std::function<void()> _onBannerClicked;
};

}  // namespace halvane::sdk
