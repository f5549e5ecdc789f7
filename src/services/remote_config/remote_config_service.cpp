/*
 * Reads the remote text, parses it and replaces the shared document in the config context, once at
 * construction and again on each update.
 */
#include "services/remote_config/remote_config_service.h"

#include "contexts/contexts.h"
#include "engine/json/json.h"
#include "sdk/remote_config/remote_config_source.h"

namespace halvane {

FirebaseRemoteConfigService::FirebaseRemoteConfigService(Contexts& contexts) : _contexts(contexts) {
    UpdateRemoteConfig();
}

void FirebaseRemoteConfigService::UpdateRemoteConfig() {
    const std::string text = sdk::IRemoteConfigSource::Instance().GetValue(kParameter);
    if (text.empty()) return;
    const auto document = engine::Json::Parse(text);
    const bool readable = document && document->AsObject();
    // Valid JSON such as `[1]` has no object at its root and gives null, as broken text does.
    _contexts.config.ReplaceRemoteConfig(readable ? std::make_shared<const engine::Json>(*document) : nullptr);
}

}  // namespace halvane
