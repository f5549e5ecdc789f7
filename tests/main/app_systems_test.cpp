/*
 * Launches the app and compares the names of its systems, in order, with a written list. Rows
 * turns the tree of features into that list, opening a few bundles and leaving other features as
 * single rows. Whoever adds, removes or moves a system on purpose has to change the list as well.
 */
#include "main/app_systems.h"

#include <gmock/gmock.h>

#include "support/app_test.h"

namespace halvane::test {
namespace {

using AppSystemsTest = FrameworkTest;

// Features that only bundle neighbouring rows are opened.
std::vector<std::string> Rows(const ecs::Feature& feature) {
    // The result keeps the order of the members, which is the order under test.
    std::vector<std::string> rows;
    for (const ecs::System* member : feature.Members()) {
        const std::string name = member->Name();
        // These names do not appear in the result; their members do. A feature not named here
        // counts as one row, so a change of order inside it goes unnoticed by this test.
        if (name == "ThemeFeature" || name == "CanvasFeature" || name == "StartupBarriersFeature") {
            // The opened members land exactly where the bundle stood, and a bundle inside a bundle
            // is opened in the same way. The cast throws if a system with one of these names is
            // not a feature.
            std::ranges::copy(Rows(dynamic_cast<const ecs::Feature&>(*member)), std::back_inserter(rows));
        } else {
            rows.push_back(name);
        }
    }
    return rows;
}

// Moving a row changes what exists when a system starts, and in which frame it reacts.
TEST_F(AppSystemsTest, ThePipelineKeepsItsOrder) {
    // Names alone are compared, so renaming a system breaks the test just as moving it does. A
    // feature such as GdprFeature stands here for whatever it contains.
    const std::vector<std::string> expected{
        "TimeFeature",
        "AppInstallUserDataSystem",
        "PrivacyFeature",
        "QueueOnMainThreadSystem",
        "LoggingSystem",
        "InitAppConfigSystem",
        "InitRandomSystem",
        "InitServiceConfigSystem",
        "TargetFrameRateSystem",
        "LocalizationFeature",
        "InitTrackingSystem",
        "InitAudioSystem",
        "SafeAreaSystem",
        "NotificationFeature",
        "InitThemesSystem",
        "ThemeUserDataSystem",
        "InitAppCanvasSystem",
        "InitAppCameraSystem",
        "InitGameCanvasSystem",
        "AppRatingUserDataSystem",
        "AdsFeature",
        "VibrationUserDataSystem",
        "GoBackSystem",
        "GdprFeature",
        "AsyncLoadingSystem",
        "InitAppStoreSystem",
        "InitNativeUiSystem",
        "InitAdjustSystem",
        "InitEngineSystem",
        "InitFacebookSystem",
        "FirebaseFeature",
        "AllPreServicesInitializedSystem",
        "AllServicesInitializedSystem",
        "TrackingConsentSystem",
        "ConsentAlertFeature",
        "AddAdjustSessionCallbackParameterSystem",
        "AddAdjustGameSwitchSessionCallbackParameterSystem",
        "GetAdjustAdIdSystem",
        "SetMaxUserIdSystem",
        "ReachabilityFeature",
        "SessionFeature",
        "PreAttUserDataSystem",
        "AppInitializedSystem",
        "ViewBarrier",
        "ModalFeature",
        "GameUiFeature",
        "AddViewFromResourcesSystem",
        "DynamicLinkSystems",
        "NotificationSystems",
        "UpdateConversionValueSystem",
        "AppEventSystems",
        "ConfigEventSystems",
        "GameStateEventSystems",
        "AudioEventSystems",
        "GameEventSystems",
        "AudioFeature",
        "TapticFeedbackSystem",
        "AppCleanupSystems",
        "GameCleanupSystems",
        "GameStateCleanupSystems",
        "AudioCleanupSystems",
        "InputCleanupSystems",
        "AfterEventsBarrier",
        "GameSwitcherFeature",
    };
    Launch();
    // Length and positions both have to match: one extra row near the top shifts the rows after
    // it, and swapping two neighbours fails as well.
    EXPECT_THAT(Rows(*App().appSystems().value), testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace halvane::test
