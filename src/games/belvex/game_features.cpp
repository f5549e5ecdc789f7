/*
 * Puts together the game's systems and loads the configuration they read. The first feature sets
 * the pipeline, the game's own settings and its random seed, and the second swaps in the game's
 * camera. The framework's features follow, paired with a loading step, and the game's rings, win
 * condition, stars and tutorial come last. Systems run in the order of the Add calls, so moving
 * one changes what it finds ready.
 */
#include "games/belvex/game_features.h"

#include "app/config/currency_config.h"
#include "app/config/game_config.h"
#include "app/config/level_config.h"
#include "app/config/lighting_config.h"
#include "app/config/physics_config.h"
#include "app/config/skin_config.h"
#include "app/environment/environment_features.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/rings/ring_audio.h"
#include "games/belvex/rings/timer_system.h"
#include "games/belvex/rules/rules.h"
#include "games/belvex/skins/belvex_skins_config.h"
#include "games/belvex/tutorial/tutorial_feature.h"
#include "meta/currency/currency_feature.h"
#include "meta/level/level_feature.h"
#include "meta/skins/skin_feature.h"
#include "ui/effects/camera_view.h"
#include "ui/views/view_factories.h"
#include "util/random/random_service.h"

namespace halvane::belvex {
namespace {

void InitializeGame(Contexts& contexts) {
    engine::Renderer::Instance().SetPipeline(Assets::Load<engine::RenderPipeline>(false, "Belvex RenderPipelineAsset"));
    contexts.config.ReplaceBelvexConfig(LoadConfig<ScriptableBelvexConfig>(false, "Belvex Config"));
    contexts.config.ReplaceGameConfig(LoadConfig<PrefabGameConfig>(false, "Belvex GameConfig"));
    // The game's generator is seeded with a number drawn from the app's.
    RandomService::SeedGame(RandomService::App().Int());
    CreateGameCanvasView(contexts.game, "Belvex GameUi", true);
    CreateGameScreen(contexts.game, "Belvex MainMenu", true);
}

// The game's camera stands in for the app's while the game runs.
class InitializeCameraSystem final : public ecs::System {
public:
    explicit InitializeCameraSystem(Contexts& contexts) : _contexts(contexts) {}

    // Must run before a level's field is linked, because LevelView::Link takes its camera from the
    // component set here. The app's camera goes off only once the new one is in place.
    void Initialize() override {
        auto& view = Assets::InstantiateRequired<CameraView>(false, "Belvex Camera");
        GameEntity& entity = _contexts.game.CreateEntity();
        view.Link(_contexts, entity);
        entity.AddView(&view);
        _contexts.game.ReplaceCamera(view.Camera);
        AppCamera().SetActive(false);
    }

    void TearDown() override { AppCamera().SetActive(true); }

private:
    // Looked up on each call, so TearDown switches on whichever camera the app context holds by
    // then.
    engine::Node& AppCamera() const { return _contexts.app.appCamera().Value->GetNode(); }

    Contexts& _contexts;
};

}  // namespace

// Each of the framework's features comes after the system that loads its configuration.
GameFeatures::GameFeatures(Contexts& contexts) {
    ConfigContext& config = contexts.config;
    // Adds a named child feature and returns it by reference, so that the caller can fill it in
    // afterwards.
    const auto feature = [this](std::string name) -> Feature& { return Add<Feature>(std::move(name)); };

    // The lambdas here are stored and run later, after the constructor has returned. They capture
    // the contexts by reference, so the contexts must outlive these features.
    feature("InitializationFeature").AddInitialize("InitializeGameSystem", [&] { InitializeGame(contexts); });
    feature("CameraFeature").Add<InitializeCameraSystem>(contexts);

    Feature& currency = feature("Belvex.CurrencyFeature");
    currency.AddInitialize("InitializeCurrencyFeatureSystem", [&] {
        // config is itself a reference, so this capture leads to the context and not to a local
        // that ends with the constructor.
        config.ReplaceCurrencyConfig(LoadConfig<PrefabCurrencyConfig>(true, "Belvex CurrencyConfig"));
    });
    currency.Add<CurrencyFeature>(contexts);

    Feature& level = feature("Belvex.LevelFeature");
    level.AddInitialize("InitializeLevelFeatureSystem", [&] {
        config.ReplaceLevelConfig(LoadConfig<PrefabLevelConfig>(true, "Belvex LevelConfig"));
        CreateGameCanvasView(contexts.game, "Belvex BottomUiSkip", true);
    });
    // Added ahead of LevelFeature, and so runs before it.
    level.Add<TimerSystem>(contexts);
    level.Add<LevelFeature>(contexts);

    Feature& lighting = feature("Belvex.LightingFeature");
    lighting.AddInitialize("InitializeLightingFeatureSystem", [&] {
        config.ReplaceLightingConfig(LoadConfig<PrefabLightingConfig>(true, "Belvex Lighting Config"));
    });
    lighting.Add<LightingFeature>(contexts);

    Feature& physics = feature("Belvex.PhysicsFeature");
    physics.AddInitialize("InitializePhysicsFeatureSystem", [&] {
        config.ReplacePhysicsConfig(LoadConfig<PrefabPhysicsConfig>(true, "Belvex Physics Config"));
    });
    physics.Add<PhysicsFeature>(contexts);

    Feature& skins = feature("Belvex.SkinFeature");
    skins.AddInitialize("InitializeSkinFeatureSystem", [&] {
        // SkinFeature has two configurations, and both must be set before it starts.
        config.ReplaceSkinConfig(LoadConfig<PrefabSkinConfig>(true, "Belvex SkinConfig"));
        config.ReplaceSkinsConfig(LoadConfig<ScriptableBelvexSkinsConfig>(true, "Belvex SkinsConfig"));
    });
    skins.Add<SkinFeature>(contexts);

    // These need no loading step of their own here, since InitializeGame has already set the
    // game's configuration.
    Add<RingFeature>(contexts);
    Add<WinConditionFeature>(contexts);
    Add<StarFeature>(contexts);
    Add<TutorialFeature>(contexts);
}

}  // namespace halvane::belvex
