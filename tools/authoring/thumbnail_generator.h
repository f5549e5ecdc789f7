// Photographs every ring skin of the Config context, one each frame.
#pragma once

#include <filesystem>

#include "engine/scene/routine.h"
#include "games/belvex/ring_visuals/ring_visual.h"

namespace halvane::belvex {

class ThumbNailGenerator final : public engine::Behaviour {
public:
    // What is photographed is a square as wide as the screen, whose middle is a twentieth of the screen above its own.
    engine::Node* SkinParentTransform = nullptr;

    // Below the engine's data folder.
    static std::filesystem::path FileOf(std::string_view visualName);
    bool IsFinished() const { return _isFinished; }

private:
    void OnStart() override;
    engine::Routine Generate();

    Ref<RingVisual> _skinPreview;
    int _previewSize = 512;
    bool _isFinished = false;
};

}  // namespace halvane::belvex
