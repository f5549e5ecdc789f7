// An ad-mediation library: loads and shows ads by ad unit.
#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"
#include "engine/math/types.h"

namespace halvane::sdk {

// The formats that cover the screen.
enum class AdFormat { Interstitial, Rewarded };
enum class BannerPlacement { TopCenter, BottomCenter };

struct AdReward {
    std::string Label;
    int Amount = 0;
};

struct AdInfo {
    double Revenue = 0;
    std::string AdUnitIdentifier;
    std::string NetworkName;
};

struct MediationConfiguration {
    std::string CountryCode;
};

// A load ends in Loaded or LoadFailed. A show ends in DisplayFailed, or runs from Displayed to Hidden.
struct AdEvents {
    std::function<void()> Loaded{};
    std::function<void(int errorCode)> LoadFailed{};
    std::function<void()> Displayed{};
    std::function<void(int errorCode)> DisplayFailed{};
    std::function<void()> Clicked{};
    std::function<void(const AdReward&)> ReceivedReward{};  // rewarded ads only, before Hidden
    std::function<void()> Hidden{};
};

// Every event comes on the main thread, after the call that caused it has returned, and none after its destruction.
class IAdMediation : public Service<IAdMediation> {
public:
    virtual ~IAdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual MediationConfiguration Configuration() const = 0;
    // The library's own screen for testers.
    virtual void ShowMediationDebugger() = 0;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void Subscribe(AdFormat format, AdEvents events) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
    // Of the ad that this unit showed last.
    virtual AdInfo GetAdInfo(const std::string& adUnitId) const = 0;

    virtual void SubscribeToBannerClicks(std::function<void()> onClicked) = 0;
    virtual void CreateBanner(const std::string& adUnitId, BannerPlacement placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
};

}  // namespace halvane::sdk
