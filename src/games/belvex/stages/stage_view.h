// The way through a group of levels: a mark for each stage, between the numbers of this group and the next.
#pragma once

#include <array>

#include "games/belvex/ui/self_linked_view.h"
#include "ui/builder/builder.h"

namespace halvane::belvex {

class StageView final : public SelfLinkedView,
                        public IBelvexAnyStageLevelListener,
                        public IBelvexAnyStageListener,
                        public IBelvexAnyCurrentMaxStageListener {
public:
    UiLabel* LevelLabel = nullptr;
    UiLabel* NextLevelLabel = nullptr;
    std::vector<UiImage*> StageImages;
    std::array<SpritePtr, 3> StageIcons;  // ahead, current, done

    void Link(Contexts& contexts, GameEntity& entity) override;

    void OnBelvexAnyStageLevel(GameEntity& entity, int value) override;
    void OnBelvexAnyStage(GameEntity& entity, int value) override;
    void OnBelvexAnyCurrentMaxStage(GameEntity& entity, int value) override;
};

// A pill of 560 by 96, with room for five stages. Place it with At.
Part<StageView> BuildStageView(Builder& ui);

}  // namespace halvane::belvex
