// The look that all skin cells share. The skin config names one template for each unlock type.
#pragma once

#include "meta/skins/cells/skin_selection_base.h"
#include "ui/builder/builder.h"

namespace halvane {

inline constexpr Vector2 kSkinCellSize{304, 336};

// A cell whose picture is veiled while it is locked, above an icon (if any) that tells how the skin is won.
void BuildVeiledSkinCell(Builder& ui, SkinSelectionBase& cell, std::string_view icon,
                         const Builder::Content& besideIcon = {});

}  // namespace halvane
