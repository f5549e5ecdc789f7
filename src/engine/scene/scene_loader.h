// Further scenes, each a template with a build index, loaded beside or instead of those before it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace halvane::engine {

enum class LoadSceneMode {
    Single,  // destroys the scenes loaded before; every other node stays
    Additive,
};

// One load, which can be watched from frame to frame.
class AsyncOperation {
public:
    float Progress() const { return _isDone ? 1.0f : 0.0f; }
    bool IsDone() const { return _isDone; }
    // The root of the scene once it is loaded. Null, after an error in the log, when there is no such scene.
    const Ref<Node>& Result() const { return _result; }

private:
    friend class SceneLoader;

    bool _isDone = false;
    Ref<Node> _result;
};

class SceneLoader : public Service<SceneLoader> {
public:
    // The scene with a build index of 3 is the template "Scene 3".
    static std::string TemplateName(int buildIndex) { return "Scene " + std::to_string(buildIndex); }

    std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex, LoadSceneMode mode);

    // For the engine's loop. Builds one scene a frame, in the order asked for.
    void Update();

private:
    struct Request {
        int BuildIndex;
        LoadSceneMode Mode;
        std::shared_ptr<AsyncOperation> Operation;
    };

    std::deque<Request> _requests;
    std::vector<Ref<Node>> _loaded;
};

}  // namespace halvane::engine
