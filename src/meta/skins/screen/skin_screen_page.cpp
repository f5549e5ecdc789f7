/*
 * Builds a page's grid of skin cells and tells a sideways swipe from a vertical scroll. Rendering
 * also collects the ids, the cell lookup and the offer bits, so the page's queries mean something
 * only after it. In a drag, the first movement settles the direction, and a long enough sideways
 * step then goes through the page to its OnScroll callback.
 */
#include "meta/skins/screen/skin_screen_page.h"

#include "app/config/skin_config.h"
#include "engine/log/log.h"
#include "meta/skins/cells/cell_templates.h"

namespace halvane {
namespace {

constexpr float kSwipeDistance = 20;  // canvas units, from one drag event to the next
constexpr int kCrowdedRows = 5;
constexpr float kCrowdedSpacing = 10;

}  // namespace

void SkinScreenPageView::Render(Contexts& contexts, const std::vector<std::string>& skinIds,
                                const engine::Template& rowPrefab, int columns) {
    engine::Node* row = nullptr;
    for (int index = 0; index < std::ssize(skinIds); ++index) {
        // The row changes by the position of the id, not by the number of cells made: with 3
        // columns at 0, 3 and 6. `columns` must not be 0.
        if (index % columns == 0) row = &rowPrefab.Instantiate(Viewport);
        // A blank of one cell's width holds the place of an id without a cell, so the ones after
        // it keep their columns.
        if (!AddCell(contexts, skinIds[index], *row)) Builder(*row).Space(kSkinCellSize.x);
    }
    if (!row) return;
    // The division drops a partly filled row: with 3 columns, 15 to 17 ids count as five rows and
    // 18 as six. HasOffers() is valid only now that AddCell has set the bits.
    const bool crowded = std::ssize(skinIds) / columns == kCrowdedRows && HasOffers();
    VerticalLayoutGroup->SetSpacing(crowded ? kCrowdedSpacing : row->Get<engine::RowLayout>()->Spacing());
}

bool SkinScreenPageView::AddCell(Contexts& contexts, const std::string& skinId, engine::Node& row) {
    GameEntity* const skin = contexts.game.GetEntityWithSkinId(skinId);
    // An id that names no skin, or that already has a cell on this page, is passed over without a
    // log entry.
    if (!skin || _skinSelections.contains(skinId)) return false;

    const SkinUnlockType type = skin->skinUnlockType().Value;
    const auto& templates = contexts.config.skin().SelectionTemplates;
    const auto entry = std::ranges::find(templates, type, &SkinScreenViewConfig::Type);
    const bool hasTemplate = entry != templates.end() && entry->Base;
    auto* const cell = hasTemplate ? entry->Base->Instantiate(&row).Get<SkinSelectionBase>() : nullptr;
    if (!cell) {
        engine::LogError("The skin config's SelectionTemplates have no cell for the skin \"{}\"", skinId);
        return false;
    }
    cell->SetName("Cell " + skinId);
    cell->Link(contexts, *skin);
    // Recorded only once the cell exists, so the list and the map hold the same ids.
    _skinIds.push_back(skinId);
    _skinSelections[skinId] = cell;

    using Buttons = SkinPageButtons;
    // The bits add up over the cells. One Money skin sets 1 and 2, which makes 3; a RewardedRandom
    // skin beside it makes 7.
    if (type == SkinUnlockType::RewardedRandom) _buttons |= Buttons::UnlockRandomRewarded;
    if (type == SkinUnlockType::Money) _buttons |= Buttons::RewardedMoney | Buttons::UnlockRandomMoney;
    if (type == SkinUnlockType::Money || type == SkinUnlockType::Buy) _showCurrency = true;
    return true;
}

void SkinScreenPageView::UnlinkCells() {
    for (const auto& [id, cell] : _skinSelections) {
        if (cell) cell->Unlink();
    }
}

SkinSelectionBase* SkinScreenPageView::Cell(const std::string& skinId) const {
    const auto found = _skinSelections.find(skinId);
    return found != _skinSelections.end() ? found->second.Get() : nullptr;
}

void PageScrollView::OnBeginDrag(const engine::PointerEvent& event) {
    _isDragging = true;
    _didJustStart = true;
    _currentDrag = event.CanvasPosition();
}

void PageScrollView::OnDrag(const engine::PointerEvent& event) {
    if (!_isDragging) return;
    // The exchange stores the new position and returns the last one, so this is the step since the
    // previous event. Two steps of 15 units do not turn the page, one of 25 does.
    const Vector2 moved = event.CanvasPosition() - std::exchange(_currentDrag, event.CanvasPosition());
    // The direction is settled once per drag, at the first real movement. A tie such as (5, 5)
    // counts as sideways and stops the vertical scroll.
    if (_didJustStart && moved != Vector2(0)) {
        _didJustStart = false;
        _horizontalDisabled = std::abs(moved.x) < std::abs(moved.y);
        Scroll->SetVertical(_horizontalDisabled);
    }
    if (_horizontalDisabled || std::abs(moved.x) <= kSwipeDistance) return;
    // Cleared before the page turns, so one drag turns at most one page. A move to the left goes
    // forward.
    _isDragging = false;
    Page->Scroll(moved.x < 0);
}

// Gives back the vertical scrolling that a sideways drag switched off; without this the list would
// stay stuck after a swipe.
void PageScrollView::Reset() {
    _isDragging = false;
    _horizontalDisabled = false;
    Scroll->SetVertical(true);
}

}  // namespace halvane
