// The quick uses of the game's files: each reads its file as the app would, and puts it to use without menus.
#include <map>

#include "app/config/app_config.h"
#include "app/config/currency_config.h"
#include "app/config/game_config.h"
#include "app/config/level_config.h"
#include "app/config/lighting_config.h"
#include "app/config/physics_config.h"
#include "app/config/scene_config.h"
#include "app/config/service_config.h"
#include "app/config/skin_config.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/skins/belvex_skins_config.h"
#include "quick_uses.h"
#include "support/rod_rig.h"

namespace halvane::fuzzer {
namespace {

// The fastest turning that the rings are known to stay on at, so that they slide both ways within the few steps.
constexpr float kTurnSpeed = 1440;
constexpr int kStepsEachWay = 3;

std::string StemOf(const Input& file) {
    return std::filesystem::path(file.Name).stem().string();
}

// Reads a resource past the cache, which would otherwise hand back the first run's copy.
template <class Loadable>
void LoadPastTheCache(std::string_view name) {
    if (!Loadable::LoadResource(engine::Resources::Instance(), name)) throw std::logic_error("The file went missing");
}

}  // namespace

void BuildAndTurnLevel(const Input& level) {
    test::EngineHarness& harness = SharedHarness();
    // An engine of its own, which goes with the run: what it leaves in memory after that is a leak.
    harness.RestartEngine();
    const std::unique_ptr<test::EngineHarness, void (*)(test::EngineHarness*)> stop(
        &harness, [](test::EngineHarness* engine) { engine->StopEngine(); });
    harness.WriteAsset(level.Name, level.Content);
    test::RodRig rig(belvex::LoadLevel(StemOf(level)));
    const float step = kTurnSpeed * engine::Clock::kFixedDeltaTime;
    for (int i = 0; i < kStepsEachWay; ++i) rig.Step(rig.Angle() + step);
    for (int i = 0; i < kStepsEachWay; ++i) rig.Step(rig.Angle() - step);
}

// The game builds the level that the player has reached, which may be any that the index names.
void ReadLevelIndex(const Input& index) {
    SharedHarness().WriteAsset(index.Name, index.Content);
    const belvex::LevelInfo info = belvex::LoadLevelInfo();
    belvex::LoadLevel(info.LevelNames.front());
    belvex::LoadLevel(info.LevelNames.back());
}

void ReadConfig(const Input& config) {
    static const std::map<std::string, void (*)(std::string_view), std::less<>> kReaders{
        {"App Config", LoadPastTheCache<ScriptableAppConfig>},
        {"Belvex Config", LoadPastTheCache<belvex::ScriptableBelvexConfig>},
        {"Belvex CurrencyConfig", LoadPastTheCache<PrefabCurrencyConfig>},
        {"Belvex GameConfig", LoadPastTheCache<PrefabGameConfig>},
        {"Belvex LevelConfig", LoadPastTheCache<PrefabLevelConfig>},
        {"Belvex Lighting Config", LoadPastTheCache<PrefabLightingConfig>},
        {"Belvex Physics Config", LoadPastTheCache<PrefabPhysicsConfig>},
        {"Belvex RenderPipelineAsset", LoadPastTheCache<engine::RenderPipeline>},
        {"Belvex SkinConfig", LoadPastTheCache<PrefabSkinConfig>},
        {"Belvex SkinsConfig", LoadPastTheCache<belvex::ScriptableBelvexSkinsConfig>},
        {"Scene Config", LoadPastTheCache<ScriptableSceneConfig>},
        {"Service Config", LoadPastTheCache<ScriptableServiceConfig>},
    };
    SharedHarness().WriteAsset(config.Name, config.Content);
    const std::string name = StemOf(config);
    const auto reader = kReaders.find(name);
    if (reader == kReaders.end()) throw std::logic_error("No reader for " + config.Name);
    reader->second(name);
}

void ReadMaterial(const Input& material) {
    SharedHarness().WriteAsset(material.Name, material.Content);
    LoadPastTheCache<engine::Material>(StemOf(material));
}

}  // namespace halvane::fuzzer
