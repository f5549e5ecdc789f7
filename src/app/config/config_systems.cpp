/*
 * Puts the app and service configs into the config context at initialization and applies what
 * depends on them. The app config has to be set before the frame rate step reads it. Later, each
 * remote document that is added makes the configs that support overrides update themselves in
 * place.
 */
#include "app/config/config_systems.h"

#include "app/config/app_config.h"
#include "app/config/service_config.h"
#include "contexts/contexts.h"
#include "engine/platform/device.h"

namespace halvane {

void AddInitAppConfigSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("InitAppConfigSystem",
                          [&] { contexts.config.SetAppConfig(LoadConfig<ScriptableAppConfig>(false, "App Config")); });
}

void AddInitServiceConfigSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("InitServiceConfigSystem", [&] {
        contexts.config.SetServiceConfig(LoadConfig<ScriptableServiceConfig>(false, "Service Config"));
    });
}

void AddTargetFrameRateSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddInitialize("TargetFrameRateSystem", [&] {
        engine::Device::Instance().SetTargetFrameRate(contexts.config.app().TargetFrameRate);
    });
}

void AddUpdateRemoteConfigSystem(ecs::Feature& feature, Contexts& contexts) {
    // Captured by value below, since this local is gone by the time the reaction runs.
    const auto configs = contexts.config.GetGroup(ConfigMatcher::IRemoteConfig());
    feature.AddReactive("UpdateRemoteConfigSystem", contexts.config, ConfigMatcher::RemoteConfig().Added(), [configs] {
        // Update finds the document through Contexts::sharedInstance(), so the contexts given here
        // must be that same instance for the new values to be seen.
        for (ConfigEntity& entity : configs) entity.iRemoteConfig().Value->Update();
    });
}

}  // namespace halvane
