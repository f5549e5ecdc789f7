// The modal stacks, one for each category, and the history of their tops.
#pragma once

#include <initializer_list>

#include "contexts/fwd.h"
#include "ecs/feature.h"
#include "ui/modal/modal_category.h"

namespace halvane {

class ModalFeature : public ecs::Feature {
public:
    ModalFeature(Contexts& contexts, std::initializer_list<ModalCategory> categories);

private:
    void AddHistory(GameContext& game);
    void AddStack(Contexts& contexts, ModalCategory category);
};

}  // namespace halvane
