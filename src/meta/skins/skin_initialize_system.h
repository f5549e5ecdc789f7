// Makes one Game entity for each skin of the catalogue.
#pragma once

#include <vector>

#include "contexts/fwd.h"
#include "ecs/system.h"
#include "meta/skins/skin_data.h"

namespace halvane {

class SkinInitializeSystem final : public ecs::System {
public:
    explicit SkinInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override;

private:
    void CreateSkins(const std::vector<SkinDataPtr>& skins);
    GameEntity& CreateSkinEntity(const SkinDataPtr& data);

    Contexts& _contexts;
};

}  // namespace halvane
