/*
 * Chooses which apps may be promoted, then plays their clips in a loop from a random start.
 * `OnCreate` filters the entries once, `OnEnable` starts a round, and the video player's callbacks
 * lead back to `ShowEntry`, which moves on or drops what cannot be played. `_currentEntry` is the
 * index shared by the clip, the title and the tap. When no entry is left, the tile switches itself
 * off.
 */
#include "services/xpromo/xpromo_view.h"

#include "app/app_info.h"
#include "app/config/service_config.h"
#include "engine/log/log.h"
#include "engine/platform/device.h"
#include "engine/resources/resources.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "services/tracking/tracking_service.h"
#include "ui/widgets/labels.h"
#include "util/random/random_service.h"

namespace halvane {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kEntranceStart = 0.15f;
constexpr float kFlightDuration = 0.8f;
constexpr float kFadeDuration = 0.3f;

}  // namespace

void XpromoView::OnCreate() {
    _initialPosition = GetRect().AnchoredPosition();
    _initialRotation = GetNode().LocalRotation();
    _initialScale = GetNode().LocalScale();
    _layoutElement = GetNode().Parent()->Get<engine::LayoutElement>();

    const Contexts& contexts = Contexts::sharedInstance();
    for (const XpromoEntry& entry : contexts.config.service().XpromoEntries) {
        // The running app does not promote itself. Accepted entries are copied, so dropping one
        // later leaves the configuration as it was.
        const bool isBarred = entry.NonEuOnly && contexts.app.isUserAffectedByGdpr();
        if (entry.GooglePlayAppId != AppInfo::kIdentifier && !isBarred) _xpromoEntries.push_back(entry);
    }

    VideoPlayer->OnEnded = [this] { ShowEntry(_currentEntry + 1); };
    VideoPlayer->OnFailed = [this] {
        // After the erase, the same index already points at the next entry, so it is not advanced.
        DropCurrentEntry();
        ShowEntry(_currentEntry);
    };
    GetNode().SetActive(false);
}

void XpromoView::OnEnable() {
    AppContext& app = Contexts::sharedInstance().app;
    const bool offered = !app.areAdsDisabled() && !_xpromoEntries.empty();
    SetOffered(offered);
    if (!offered) return;

    _listener.Create(app).AddAnyAppPausedRemovedListener(*this);
    // The index wraps in `ShowEntry`. The entrance is skipped if no clip could be loaded, as the
    // tile is then off.
    if (ShowEntry(std::size_t(RandomService::View().Int(0, int(_xpromoEntries.size()))))) PlayEntrance();
}

void XpromoView::OnDisable() {
    _listener.Reset();
    VideoPlayer->Stop();
    _showTween.Kill();
    // The node may be disabled while it is pressed, before `OnPointerUp` has restored the scale.
    GetNode().SetLocalScale(_initialScale);
}

void XpromoView::SetOffered(bool offered) {
    if (_layoutElement) _layoutElement->SetIgnoreLayout(!offered);
    if (!offered) GetNode().SetActive(false);
}

bool XpromoView::ShowEntry(std::size_t index) {
    VideoPlayer->Stop();
    // Each failed load drops the entry and tries the one that takes its place. With three entries,
    // dropping index 2 leaves two, and 2 % 2 wraps to 0. The loop ends because each turn either
    // returns or shortens the list.
    for (_currentEntry = index; !_xpromoEntries.empty(); DropCurrentEntry()) {
        _currentEntry %= _xpromoEntries.size();
        const XpromoEntry& entry = _xpromoEntries[_currentEntry];
        if (auto clip = engine::Resources::Instance().Load<engine::VideoClip>(entry.VideoClip)) {
            VideoPlayer->SetClip(std::move(clip));
            Title->SetText(entry.Name);
            VideoPlayer->Play();
            return true;
        }
        engine::LogError("The video \"{}\" of the promoted app \"{}\" is missing", entry.VideoClip, entry.Name);
    }
    SetOffered(false);
    return false;
}

void XpromoView::DropCurrentEntry() {
    _xpromoEntries.erase(_xpromoEntries.begin() + std::ptrdiff_t(_currentEntry));
}

void XpromoView::PlayEntrance() {
    GetRect().SetAnchoredPosition(_initialPosition + Vector2(ShowAnimationPositionOffset));
    GetNode().SetLocalRotation(FromEuler(ShowAnimationRotationOffset));
    CanvasGroup->SetAlpha(0);
    CanvasGroup->SetBlocksRaycasts(false);  // what cannot be seen must not open the store
    // In the first session the tile keeps its room but stays transparent and takes no taps.
    if (Contexts::sharedInstance().app.isFirstSession()) return;

    constexpr auto kEase = engine::Ease::OutExpo;
    // Taps are let through at 0.15 + 0.3 = 0.45 s, when the fade is over, although the flight
    // lasts until 0.15 + 0.8 = 0.95 s. `ShowDelay` comes on top of both.
    _showTween =
        engine::Sequence(*this)
            .Insert(kEntranceStart, TweenAnchoredPosition(GetRect(), _initialPosition, kFlightDuration).SetEase(kEase))
            .Join(TweenLocalRotation(GetNode(), _initialRotation, kFlightDuration).SetEase(kEase))
            .Join(TweenAlpha(*CanvasGroup, 1, kFadeDuration))
            .InsertCallback(kEntranceStart + kFadeDuration, [this] { CanvasGroup->SetBlocksRaycasts(true); })
            .SetDelay(ShowDelay);
}

void XpromoView::OnPointerDown(const engine::PointerEvent&) {
    GetNode().SetLocalScale(_initialScale * kPressedScale);
}

void XpromoView::OnPointerUp(const engine::PointerEvent&) {
    GetNode().SetLocalScale(_initialScale);
}

void XpromoView::OnPointerClick(const engine::PointerEvent&) {
    const XpromoEntry& entry = _xpromoEntries[_currentEntry];
    // The callback holds its own copy of the id, so it does not depend on `entry` still being in
    // the list.
    TrackingService::Instance().TrackXpromo(
        entry, [appId = entry.GooglePlayAppId] { engine::Device::Instance().OpenStorePage(appId); });
}

}  // namespace halvane
