// The scenes of the authoring tools: the game's configuration and light, and nothing else of the app.
#pragma once

#include "authoring/thumbnail_generator.h"
#include "contexts/contexts.h"
#include "engine/application.h"

namespace halvane::belvex {

class Studio : public engine::Application {
protected:
    Studio();

    Contexts _contexts;
};

class ThumbnailStudio final : public Studio {
public:
    void OnStart() override;

    bool IsFinished() const { return _generator && _generator->IsFinished(); }
    // Once it is finished: writes a smaller copy of each thumbnail into the folder, as "RingIcon<skin id>.png".
    void WriteIcons(const std::filesystem::path& folder) const;

private:
    Ref<ThumbNailGenerator> _generator;
};

// The node "Funnel", and above its hole the node "Ring".
class MeshStudio final : public Studio {
public:
    explicit MeshStudio(Vector3 ringNormal) : _ringNormal(ringNormal) {}

    void OnStart() override;

private:
    Vector3 _ringNormal;
};

}  // namespace halvane::belvex
