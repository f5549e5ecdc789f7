// Configuration resources: JSON files in assets/configs.
#pragma once

#include <fmt/core.h>

#include "engine/json/json_reader.h"
#include "util/assets/assets.h"

namespace halvane {

// The longest that a config may make an animation or a wait. Beyond it the game would seem to hang; a tween of
// float seconds could even never end.
inline constexpr float kMostAnimationSeconds = 60;

inline std::string ConfigFileName(std::string_view name) {
    return fmt::format("configs/{}.json", name);
}

// Makes a record loadable by name, given a `void ReadJson(const engine::JsonReader&, Config&)`.
template <class Config>
struct ConfigFile {
    static std::shared_ptr<const Config> LoadResource(const engine::Resources& resources, std::string_view name) {
        return engine::LoadJson<Config>(resources, ConfigFileName(name));
    }
};

// A copy of its own for a Config component, since remote overrides change it in place. Throws engine::ResourceError
// when the file is missing or malformed.
template <class Config>
std::shared_ptr<Config> LoadConfig(bool cache, std::string_view name) {
    const auto stored = Assets::Load<Config>(cache, name);
    if (!stored) throw engine::ResourceError(ConfigFileName(name), "the file is missing");
    return std::make_shared<Config>(*stored);
}

}  // namespace halvane
