/*
 * Acts out ad loads and shows with placeholder panels. Each full-screen format has a slot: a load
 * puts a unit in it, a show empties it and opens a panel, and the panel's callbacks raise the
 * subscriber's events. Results go through Later, so they arrive after the call that caused them
 * has returned. The banner is a single node apart from the slots.
 */
#include "sdk/ads/local_ad_mediation.h"

#include <fmt/core.h>

#include "engine/canvas/message_box.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "sdk/ads/placeholder_ads.h"
#include "sdk/journal.h"

namespace halvane::sdk {
namespace {

// Handlers are optional, and calling an empty std::function would throw.
template <class Handler, class... Arguments>
void Raise(const Handler& handler, const Arguments&... arguments) {
    if (handler) handler(arguments...);
}

}  // namespace

LocalAdMediation::~LocalAdMediation() {
    if (_panel) _panel->Destroy();
    if (_banner) _banner->Destroy();
}

MediationConfiguration LocalAdMediation::Configuration() const {
    return {engine::Device::Instance().Country()};
}

void LocalAdMediation::ShowMediationDebugger() {
    const auto loaded = [this](AdFormat format) { return SlotOf(format).LoadedUnit.value_or("none loaded"); };
    // Consent that was never set shows as "no", because an empty optional does not equal true.
    engine::ShowMessageBox("Placeholder ad network",
                           fmt::format("Interstitial: {}\nRewarded: {}\nBanner: {}\nConsent: {}",
                                       loaded(AdFormat::Interstitial), loaded(AdFormat::Rewarded),
                                       _banner ? "created" : "none", _settings.HasUserConsent == true ? "yes" : "no"));
}

void LocalAdMediation::SetUserId(const std::string& id) {
    Journal::Instance().Record("ads", "user_id", {{"id", id}});
}

// Zero delay still lets the caller return first, and unscaled time keeps the step independent of
// the game's time scale.
void LocalAdMediation::Later(std::function<void()> step) const {
    engine::DelayedCall(*this, 0, std::move(step)).SetUnscaled();
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    // The id is copied because the step outlasts the call. Fill is checked when the step runs, and
    // a failed load leaves an earlier unit in its slot.
    Later([this, &slot = SlotOf(format), adUnitId] {
        if (adUnitId.empty() || !_hasFill) return Raise(slot.Events.LoadFailed, kNoFill);
        slot.LoadedUnit = adUnitId;
        Raise(slot.Events.Loaded);
    });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    // A slot holds one unit: after loading "a" and then "b", only "b" is ready.
    return _hasFill && _slots[std::size_t(format)].LoadedUnit == adUnitId;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    // The exchange stands first so that a requested failure is used up by this show even if no ad
    // is ready.
    const bool fails = std::exchange(_failsNextDisplay, false) || !IsReady(format, adUnitId);
    // Cleared at once, after the check, so a second show needs a new load.
    SlotOf(format).LoadedUnit.reset();
    Later([this, format, fails] {
        // Tested again here, as a panel of the other format may have opened since the call.
        if (fails || _panel) return Raise(SlotOf(format).Events.DisplayFailed, kCouldNotDisplay);
        Display(format);
    });
}

void LocalAdMediation::Display(AdFormat format) {
    // The reference stays valid because the slots live in this object; an open panel uses
    // whichever handlers are subscribed at that moment.
    const AdEvents& events = SlotOf(format).Events;
    PanelEvents panelEvents{
        .Clicked = Bind([&events] { Raise(events.Clicked); }),
        .Watched = Bind([&events] {
            Raise(events.ReceivedReward, AdReward{"placeholder", 1});
        }),
        .Closed = Bind([this, &events] {
            // Cleared before the event, so the panel no longer counts as open when Hidden is
            // handled.
            _panel = nullptr;
            Raise(events.Hidden);
        }),
    };
    _panel = &ShowPlaceholderAd(format, std::move(panelEvents));
    Raise(events.Displayed);
}

AdInfo LocalAdMediation::GetAdInfo(const std::string& adUnitId) const {
    return {.Revenue = kRevenuePerAd, .AdUnitIdentifier = adUnitId, .NetworkName = "placeholder"};
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPlacement placement) {
    // There is one banner at a time, whatever its id. The old one goes even if the new one gets no
    // fill.
    DestroyBanner(adUnitId);
    if (adUnitId.empty() || !_hasFill) return;
    _banner = &CreatePlaceholderBanner(placement, Bind([this] { Raise(_onBannerClicked); }));
    _banner->SetActive(false);
}

void LocalAdMediation::ShowBanner(const std::string&) {
    if (_banner) _banner->SetActive(true);
}

void LocalAdMediation::HideBanner(const std::string&) {
    if (_banner) _banner->SetActive(false);
}

void LocalAdMediation::DestroyBanner(const std::string&) {
    // Emptying the reference first makes a repeated call do nothing.
    if (const auto banner = std::exchange(_banner, nullptr)) banner->Destroy();
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string&, Color color) {
    if (_banner) SetPlaceholderBannerColor(*_banner, color);
}

}  // namespace halvane::sdk
