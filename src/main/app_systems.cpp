// A system reacts in the same pass to what those above it did, and in the next pass to those below. In its initialize
// step it may use the services of the rows above it, and no others.
#include "main/app_systems.h"

#include "app/audio/audio_feature.h"
#include "app/config/config_systems.h"
#include "app/core/core_systems.h"
#include "app/games/game_switcher_feature.h"
#include "app/localization/localization_feature.h"
#include "app/session/session_feature.h"
#include "app/startup/barrier_systems.h"
#include "app/startup/native_ui_service.h"
#include "app/startup/service_system.h"
#include "app/user_data/app_user_data.h"
#include "contexts/contexts.h"
#include "services/ads/ads_feature.h"
#include "services/analytics_suite/firebase_feature.h"
#include "services/attribution/attribution_systems.h"
#include "services/engine_analytics/init_engine_system.h"
#include "services/haptics/taptic_feedback_system.h"
#include "services/lifetime_value/lifetime_value_systems.h"
#include "services/links/link_systems.h"
#include "services/notifications/notification_feature.h"
#include "services/privacy/consent_alert_feature.h"
#include "services/privacy/gdpr_feature.h"
#include "services/rating/app_rating.h"
#include "services/reachability/reachability_feature.h"
#include "services/social/init_facebook_system.h"
#include "services/tracking/tracking_start_systems.h"
#include "ui/blockers/async_loading.h"
#include "ui/blockers/game_ui_feature.h"
#include "ui/go_back/go_back_system.h"
#include "ui/modal/modal_feature.h"
#include "ui/safe_area/safe_area_system.h"
#include "ui/theme/theme_feature.h"
#include "ui/views/view_systems.h"

namespace halvane {

// The calls below fill this one feature from top to bottom, so moving a call moves its whole block
// of systems in the pass. The list of games is taken by value and moved into the last row, after
// which it must not be read.
AppSystems::AppSystems(Contexts& contexts, std::thread::id mainThread, std::vector<GameFactory> games) {
    // The app has no scenes to preload; one that has would add SceneFeature instead.
    contexts.app.areAllScenesPreloaded(true);

    AddFoundation(contexts, mainThread);
    AddServices(contexts);
    AddStartup(contexts);
    // The feature is empty when it is added, and the app context keeps its address. A system put
    // into it later runs at this place, after start-up and before the views. This object owns the
    // feature, so the pointer must not be used once the pipeline is gone.
    contexts.app.SetAppSystemsViewBarrier(&Add<ecs::Feature>("ViewBarrier"));
    AddViews(contexts);
    AddEventsAndCleanup(contexts);
    contexts.app.SetAppSystemsAfterEventsBarrier(&Add<ecs::Feature>("AfterEventsBarrier"));
    // Being last, the switcher can react in the same pass to everything above it. What it changes
    // in its own turn reaches the rows above in the next pass.
    Add<GameSwitcherFeature>(contexts, std::move(games));
}

void AppSystems::AddFoundation(Contexts& contexts, std::thread::id mainThread) {
    Add<TimeFeature>();
    // Functions of this kind are given the pipeline and add to it themselves, so the place of the
    // call matters just as it does for Add.
    AddAppInstallUserDataSystem(*this, contexts);
    Add<PrivacyFeature>(contexts);
    // AppController passes the id of the thread that constructs it, which is why it has to be made
    // on the main thread.
    Add<QueueOnMainThreadSystem>(contexts, mainThread);
    Add<LoggingSystem>();
    AddInitAppConfigSystem(*this, contexts);
    Add<InitRandomSystem>();
    AddInitServiceConfigSystem(*this, contexts);
    AddTargetFrameRateSystem(*this, contexts);
    // Standing below both config rows, localization may use their services in its initialize step.
    // The configs may not use localization in theirs.
    Add<LocalizationFeature>(contexts);
    Add<InitTrackingSystem>(contexts);
    Add<InitAudioSystem>(contexts);
    Add<SafeAreaSystem>(contexts);
    Add<NotificationFeature>(contexts);
    Add<ThemeFeature>(contexts);
    Add<CanvasFeature>(contexts);
}

// Whatever holds a start-up barrier belongs here or above.
void AppSystems::AddServices(Contexts& contexts) {
    AddAppRatingUserDataSystem(*this, contexts);
    Add<AdsFeature>(contexts);
    AddVibrationUserDataSystem(*this, contexts);
    Add<GoBackSystem>(contexts);
    Add<GdprFeature>(contexts);
    AddAsyncLoadingSystem(*this, contexts);
    // One template covers this service and the next. The type argument picks the service and the
    // text names the system.
    Add<ServiceSystem<AppStoreService>>("InitAppStoreSystem");
    Add<ServiceSystem<NativeUiService>>("InitNativeUiSystem");
    Add<InitAdjustSystem>(contexts);
    Add<InitEngineSystem>(contexts);
    Add<InitFacebookSystem>(contexts);
    Add<FirebaseFeature>(contexts);
}

void AppSystems::AddStartup(Contexts& contexts) {
    Add<StartupBarriersFeature>(contexts);
    Add<TrackingConsentSystem>(contexts);
    Add<ConsentAlertFeature>(contexts);
    AddAttributionSessionSystems(*this, contexts);
    Add<ReachabilityFeature>(contexts);
    Add<SessionFeature>(contexts);
    AddPreAttUserDataSystem(*this, contexts);
    // Closes the start-up block, so it can react in the same pass to the consent, attribution and
    // session rows above it.
    AddAppInitializedSystem(*this, contexts);
}

void AppSystems::AddViews(Contexts& contexts) {
    Add<ModalFeature>(contexts, std::vector{ModalCategory::Screen, ModalCategory::Popup, ModalCategory::ModalPopup});
    Add<GameUiFeature>(contexts);
    // Views stand above the event rows, so a view added in this pass is there before the events of
    // the pass go out.
    Add<AddViewFromResourcesSystem>(contexts);
    Add<DynamicLinkSystems>(contexts);
    Add<NotificationSystems>(contexts);
    AddUpdateConversionValueSystem(*this, contexts);
}

void AppSystems::AddEventsAndCleanup(Contexts& contexts) {
    Add<AppEventSystems>(contexts);
    Add<ConfigEventSystems>(contexts);
    Add<GameStateEventSystems>(contexts);
    Add<AudioEventSystems>(contexts);
    Add<GameEventSystems>(contexts);
    // Sound stands below the event systems because listeners ask for it: StarsDisplayView creates
    // its audio entities inside an event. With this row above them, such a sound would wait for
    // the next pass.
    Add<AudioFeature>(contexts);
    Add<TapticFeedbackSystem>(contexts);
    // AppController::OnFrame runs Cleanup once Execute has been through the whole pipeline, the
    // games included. What is removed in that step is therefore not taken from a row that has yet
    // to react.
    Add<AppCleanupSystems>(contexts);
    Add<GameCleanupSystems>(contexts);
    Add<GameStateCleanupSystems>(contexts);
    Add<AudioCleanupSystems>(contexts);
    Add<InputCleanupSystems>(contexts);
}

}  // namespace halvane
