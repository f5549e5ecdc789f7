/*
 * Turns methods of DebugOptions into entries of the engine's debug panel. ListOptions binds member
 * function pointers to one options object and sorts the results into categories, which
 * AddDebugPanel then moves into the panel. The bound callbacks hold a plain pointer to the
 * options, so that object must live as long as the panel can call them. It is added to the panel's
 * own node for that.
 */
#include "main/debug/debug_menu.h"

#include "contexts/contexts.h"
#include "engine/debug/debug_panel.h"
#include "engine/scene/node.h"
#include "main/debug/debug_options.h"

namespace halvane {
namespace {

// A category is written as its name, its numbers and its actions. Empty braces in the middle mean
// that it has no numbers. A new option needs a method in DebugOptions and an entry here.
std::vector<engine::DebugCategory> ListOptions(DebugOptions& options) {
    using O = DebugOptions;
    // Binding the object in front leaves the getter with no arguments and the setter with one:
    // calling the bound SetLevel with 5 runs options.SetLevel(5). Currency and Level share the
    // same limits.
    const auto number = [&](std::string name, int (O::*get)() const, void (O::*set)(int)) {
        return engine::DebugNumber{std::move(name), O::kLeastNumber, O::kMostNumber, std::bind_front(get, &options),
                                   std::bind_front(set, &options)};
    };
    // The pointer type admits just methods that take nothing and return nothing, so an option that
    // needs a value has to be a number or read it elsewhere.
    const auto action = [&](std::string name, void (O::*run)()) {
        return engine::DebugAction{std::move(name), std::bind_front(run, &options)};
    };

    // clang-format off
    return {
        {"Currency", {number("Currency", &O::Currency, &O::SetCurrency)}, {
            action("ResetCurrency", &O::ResetCurrency),
            action("AddCurrency", &O::AddCurrency)}},
        {"Levels", {number("Level", &O::Level, &O::SetLevel)}, {
            action("PreviousLevel", &O::PreviousLevel),
            action("NextLevel", &O::NextLevel),
            action("LevelComplete", &O::LevelComplete),
            action("LevelFail", &O::LevelFail)}},
        {"Skins", {}, {
            action("UnlockAllSkins", &O::UnlockAllSkins),
            action("LockAllSkins", &O::LockAllSkins),
            action("FillProgressionSkin", &O::FillProgressionSkin)}},
        {"Ads", {}, {
            action("EnableAds", &O::EnableAds),
            action("DisableAds", &O::DisableAds),
            action("ShowInterstitial", &O::ShowInterstitial),
            action("ShowRewardedVideo", &O::ShowRewardedVideo),
            action("PrintAdId", &O::PrintAdId)}},
        {"Firebase", {}, {
            action("StartCrashlyticsTester", &O::StartCrashlyticsTester),
            action("StopCrashlyticsTester", &O::StopCrashlyticsTester),
            action("PrintFirebaseMessagingToken", &O::PrintFirebaseMessagingToken),
            action("FetchRemoteConfigNow", &O::FetchRemoteConfigNow)}},
        {"Game Switcher", {}, {
            action("Unload", &O::Unload),
            action("Belvex", &O::Belvex)}},
        {"Gdpr", {}, {
            action("ForceGdprPopup", &O::ForceGdprPopup),
            action("RemoveForceGdprPopup", &O::RemoveForceGdprPopup)}},
        {"Localization", {}, {
            action("BaseLang", &O::BaseLang),
            action("DoubleLengthLang", &O::DoubleLengthLang),
            action("KeysLang", &O::KeysLang),
            action("PreviousLang", &O::PreviousLang),
            action("NextLang", &O::NextLang)}},
        {"Max", {}, {action("ShowMediationDebugger", &O::ShowMediationDebugger)}},
        {"Notifications", {}, {action("ScheduleNotification", &O::ScheduleNotification)}},
        {"Recording", {}, {action("Record", &O::Record)}},
        {"UserData", {}, {action("DeleteUserData", &O::DeleteUserData)}},
    };
    // clang-format on
}

}  // namespace

engine::DebugPanel& AddDebugPanel() {
    engine::DebugPanel& panel = engine::DebugPanel::Create();
    // The options receive the panel itself, so the panel has to be created first.
    auto& options = panel.GetNode().Add<DebugOptions>(Contexts::sharedInstance(), panel);
    // The returned list lives until the loop ends, and its categories can be moved out since
    // nothing reads them afterwards.
    for (engine::DebugCategory& category : ListOptions(options)) panel.AddCategory(std::move(category));
    return panel;
}

}  // namespace halvane
