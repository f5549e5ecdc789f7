// The cells of the skins that the roulette or a chest gives: there is nothing to do on the cell itself.
#include "meta/skins/cells/cell_templates.h"

namespace halvane::belvex {
namespace {

class SkinSelectionMoneyUnlockView final : public SkinSelectionBase {};

void BuildRouletteCell(Builder& ui, SkinSelectionMoneyUnlockView& cell) {
    BuildVeiledSkinCell(ui, cell, "IconDice");
}

void BuildChestCell(Builder& ui, SkinSelectionMoneyUnlockView& cell) {
    BuildVeiledSkinCell(ui, cell, "IconChest");
}

const ViewTemplate kRouletteCell("Belvex SkinCellRoulette", BuildRouletteCell);
const ViewTemplate kChestCell("Belvex SkinCellChest", BuildChestCell);

}  // namespace
}  // namespace halvane::belvex
