/*
 * Drives the cells whose skins are won by levels, by waiting or by following a link. They extend
 * the base cell's link and refresh steps: the level cell listens on the skin's entity, the time
 * cell runs a countdown routine, and the link cell awards its skin in a short delayed call.
 */
#include "meta/skins/cells/condition_cells.h"

#include "app/localization/localization.h"
#include "engine/platform/device.h"
#include "meta/level/level_service.h"
#include "services/tracking/tracking_service.h"
#include "util/time/time_service.h"

namespace halvane {
namespace {

constexpr float kLinkUnlockDelay = 0.5f;

// At 12.3 seconds this gives 0.7. On an exact second it gives 1 and not 0, so the countdown can't
// spin without waiting.
float SecondsToNextWholeSecond(DateTime now) {
    using namespace std::chrono_literals;
    return static_cast<float>(TotalSeconds(1s - TimeSpan(now.Ticks) % 1s));
}

}  // namespace

void SkinSelectionLevelUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    SkinSelectionBase::Link(contexts, entity);
    entity.AddAnyCurrentLevelListener(*this);
}

void SkinSelectionLevelUnlockView::Unlink() {
    if (GameEntity* const skin = LinkedEntity()) skin->RemoveAnyCurrentLevelListener(*this);
    SkinSelectionBase::Unlink();
}

void SkinSelectionLevelUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    LevelText->GetNode().SetActive(!IsOwned());
    UpdateLevel();
}

void SkinSelectionLevelUnlockView::UpdateLevel() {
    LevelText->SetText(_contexts->app.localization().value->SkinSelectorSkinButtonLevelLock(
        std::to_string(LevelService::CompletedLevels()), std::to_string(Skin().skinUnlockOrder().Value)));
}

void SkinSelectionTimeUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    SkinSelectionBase::Link(contexts, entity);
    // An inactive cell waits for OnEnable, which starts the countdown if a skin is linked by then.
    if (GetNode().IsActiveInHierarchy()) RestartCountdown();
}

void SkinSelectionTimeUnlockView::OnEnable() {
    SkinSelectionBase::OnEnable();
    if (LinkedEntity()) RestartCountdown();
}

void SkinSelectionTimeUnlockView::RestartCountdown() {
    _countdown.Stop();
    if (Skin().hasSkinUnlockTime()) _countdown = StartRoutine(*this, CountDownTo(Skin().skinUnlockTime().Value));
}

engine::Routine SkinSelectionTimeUnlockView::CountDownTo(DateTime target) {
    for (;;) {
        const DateTime now = TimeService::Instance().UtcNow();
        // Written before the test, so the last text shown is the one for the target time.
        RemainingTime->SetText(TimeService::GetReadableTimeSpan(now, target));
        if (now >= target) co_return;
        co_await engine::WaitUnscaledSeconds(SecondsToNextWholeSecond(now));
    }
}

void SkinSelectionInstagramUnlockView::Unlink() {
    // Completing the delayed call, rather than dropping it, awards the skin while it is still
    // linked.
    _pendingUnlock.Complete();
    SkinSelectionBase::Unlink();
}

void SkinSelectionInstagramUnlockView::TryUnlock() {
    const std::string link = _contexts->app.localization().value->LinksInstagram();
    // A second tap within the half second is ignored, so one visit doesn't award the skin twice.
    if (link.empty() || _pendingUnlock.IsActive()) return;
    TrackingService::Instance().TrackInstagramSkinButton();
    engine::Device::Instance().OpenUrl(link);
    const auto unlock = [this] {
        if (!LinkedEntity()) return;
        AwardSkin(Skin());
        PlayUnlockAnimation();
    };
    _pendingUnlock = engine::DelayedCall(*this, kLinkUnlockDelay, unlock).SetUnscaled();
}

}  // namespace halvane
