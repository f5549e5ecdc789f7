/*
 * Turns queued requests into scenes, one per Update. LoadAsync only queues, and returns an
 * operation shared with the request, through which the caller sees the outcome.
 */
#include "engine/scene/scene_loader.h"

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"

namespace halvane::engine {

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(int buildIndex, LoadSceneMode mode) {
    _requests.push_back({buildIndex, mode, std::make_shared<AsyncOperation>()});
    return _requests.back().Operation;
}

void SceneLoader::Update() {
    if (_requests.empty()) return;
    const Request request = std::move(_requests.front());
    _requests.pop_front();
    // Set before the lookup, so a missing template also counts as done, with a null result and the
    // loaded scenes left in place.
    request.Operation->_isDone = true;

    const auto scene = Resources::Instance().Load<Template>(TemplateName(request.BuildIndex));
    if (!scene) return LogError("There is no scene with the build index {}", request.BuildIndex);
    if (request.Mode == LoadSceneMode::Single) {
        for (const Ref<Node>& root : std::exchange(_loaded, {})) {
            if (root) root->Destroy();
        }
    }
    request.Operation->_result = _loaded.emplace_back(&scene->Instantiate());
}

}  // namespace halvane::engine
