// The modal stacks, one for each category, and the history of their tops.
#pragma once

#include <vector>

#include "contexts/fwd.h"
#include "ecs/feature.h"
#include "ui/modal/modal_category.h"

namespace halvane {

class ModalFeature : public ecs::Feature {
public:
    ModalFeature(Contexts& contexts, const std::vector<ModalCategory>& categories);

private:
    void AddHistory(GameContext& game);
    void AddStack(Contexts& contexts, ModalCategory category);
};

}  // namespace halvane
