/*
 * Loads scenes as entities and reports when the preloaded ones are all there. LoadSceneAsync
 * creates an entity with its progress and operation, an execute system polls it each pass, and
 * FollowLoad swaps both for the finished Scene. That addition triggers the system that clears the
 * preloading mark and, after the last one, raises the flag.
 */
#include "app/startup/scene_feature.h"

#include "app/config/scene_config.h"
#include "contexts/contexts.h"

namespace halvane {
namespace {

void FollowLoad(AppEntity& load) {
    const auto operation = load.asyncOperation().Value;
    load.ReplaceProgress(operation->Progress());
    if (!operation->IsDone()) return;
    load.AddScene(operation->Result());
    // Without its operation and progress the entity leaves the polled group, so a finished load is
    // not followed again and gets its Scene only once.
    load.RemoveAsyncOperation();
    load.RemoveProgress();
}

}  // namespace

AppEntity& ScenesContextExtension::LoadSceneAsync(AppContext& app, int sceneBuildIndex,
                                                  engine::LoadSceneMode loadSceneMode) {
    AppEntity& load = app.CreateEntity();
    load.AddSceneBuildIndex(sceneBuildIndex);
    load.AddProgress(0);
    load.AddAsyncOperation(engine::SceneLoader::Instance().LoadAsync(sceneBuildIndex, loadSceneMode));
    return load;
}

SceneFeature::SceneFeature(Contexts& contexts) {
    AppContext& app = contexts.app;
    ConfigContext& config = contexts.config;

    AddInitialize("InitSceneConfigSystem",
                  [&] { config.SetSceneConfig(LoadConfig<ScriptableSceneConfig>(false, "Scene Config")); });

    AddReactive("PreloadScenesFromBuildSettingsSystem", app, AppMatcher::InitializeServices().Added(), [&] {
        if (app.areAllScenesPreloaded()) return;
        // EndIndex is exclusive: 1 and 4 load the scenes 1, 2 and 3. The preloading mark is in
        // place before Scene can arrive, since only the polling system adds that.
        for (int index = config.scene().StartIndex; index < config.scene().EndIndex; ++index) {
            LoadSceneAsync(app, index, engine::LoadSceneMode::Additive).isPreloading(true);
        }
    });

    const auto loads = app.GetGroup(
        AppMatcher::AllOf(AppMatcher::SceneBuildIndex(), AppMatcher::Progress(), AppMatcher::AsyncOperation()));
    AddExecute("LoadSceneAsyncSystem", [loads] {
        for (AppEntity& load : loads.GetEntities()) FollowLoad(load);
    });

    AddReactive("AllScenesPreloadedSystem", app, AppMatcher::Scene().Added(),
                [&app, preloading = app.GetGroup(AppMatcher::Preloading())](AppEntity& scene) {
                    // Cleared before the group is tested, or this scene would keep it from ever
                    // being empty. Of two scenes, the first to arrive leaves one marked and the
                    // second opens the flag. Scenes loaded without the mark are filtered out
                    // below.
                    scene.isPreloading(false);
                    if (preloading.IsEmpty()) app.areAllScenesPreloaded(true);
                })
        .Where(
            [&](AppEntity& scene) { return scene.hasScene() && scene.isPreloading() && !app.areAllScenesPreloaded(); });
}

}  // namespace halvane
