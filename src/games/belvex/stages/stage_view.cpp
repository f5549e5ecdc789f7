/*
 * Shows the stage components as two numbers and a row of marks. BuildStageView creates the
 * widgets, Link subscribes to the components and copies in their present values, and the callbacks
 * keep the picture current from then on.
 */
#include "games/belvex/stages/stage_view.h"

#include "engine/render/sprite.h"

namespace halvane::belvex {

void StageView::Link(Contexts& contexts, GameEntity& entity) {
    SelfLinkedView::Link(contexts, entity);
    entity.AddBelvexAnyStageLevelListener(*this);
    entity.AddBelvexAnyStageListener(*this);
    entity.AddBelvexAnyCurrentMaxStageListener(*this);

    // The components may have been set before this view was linked, so the values already there
    // are applied by hand. Each is checked first, since it may not exist yet.
    const GameContext& game = contexts.game;
    if (game.hasBelvexStageLevel()) OnBelvexAnyStageLevel(entity, game.belvexStageLevel().Value);
    if (game.hasBelvexStage()) OnBelvexAnyStage(entity, game.belvexStage().Value);
    if (game.hasBelvexCurrentMaxStage()) OnBelvexAnyCurrentMaxStage(entity, game.belvexCurrentMaxStage().Value);
}

// Groups count from 0 but are shown from 1: group 0 reads 1, with 2 as the next.
void StageView::OnBelvexAnyStageLevel(GameEntity&, int value) {
    LevelLabel->SetText(std::to_string(value + 1));
    NextLevelLabel->SetText(std::to_string(value + 2));
}

// With value 1, mark 0 is done, mark 1 is current and the rest are ahead. Hidden marks get their
// sprite too, so they are right when a larger group reveals them.
void StageView::OnBelvexAnyStage(GameEntity&, int value) {
    for (int i = 0; i < std::ssize(StageImages); ++i) {
        StageImages[i]->SetSprite(StageIcons[i < value ? 2 : i == value ? 1 : 0]);
    }
}

// For a group of three, marks 0 to 2 are shown and the other two are hidden.
void StageView::OnBelvexAnyCurrentMaxStage(GameEntity&, int value) {
    for (int i = 0; i < std::ssize(StageImages); ++i) StageImages[i]->GetNode().SetActive(i < value);
}

Part<StageView> BuildStageView(Builder& ui) {
    constexpr int kMostStages = 5;
    const auto pill = ui.Chip([] {}).Named("StageView").Width(560).Padding(Insets::All(8));
    auto& view = pill.Add<StageView>();
    // The order matters, because OnBelvexAnyStage picks these sprites by index.
    view.StageIcons = {engine::LoadSprite("StageAhead"), engine::LoadSprite("StageCurrent"),
                       engine::LoadSprite("StageDone")};

    const auto number = [&](Color disc, Color text) {
        UiLabel* label = nullptr;
        ui.Inside(ui.Image("Circle").Size(80).Tint(disc), [&] { label = ui.Text({}, 44, text); });
        return label;
    };
    // The marks are created once, for the largest group there is room for. Later changes of group
    // size only switch them on or off.
    const auto marks = [&] {
        for (int i = 0; i < kMostStages; ++i) view.StageImages.push_back(ui.Image("StageAhead").Named("Stage"));
    };
    ui.Inside(pill, [&] {
        view.LevelLabel = number(palette::kAccent, kWhite);
        ui.Row(marks).Gap(24).GrowWidth();
        view.NextLevelLabel = number(palette::kWell, palette::kMutedInk);
    });
    return Part(view);
}

}  // namespace halvane::belvex
