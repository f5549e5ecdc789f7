// One page of the skin screen: a grid of cells that scrolls, and that turns the page when it is swiped.
#pragma once

#include <functional>
#include <map>

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/template.h"
#include "meta/skins/cells/skin_selection_base.h"

namespace halvane {

// The offers below a page, as a set of bits.
struct SkinPageButtons {
    enum Flag { None = 0, RewardedMoney = 1, UnlockRandomMoney = 2, UnlockRandomRewarded = 4 };
};

class SkinScreenPageView final : public engine::CanvasBehaviour {
public:
    engine::Node* Viewport = nullptr;  // the parent of the rows
    engine::ColumnLayout* VerticalLayoutGroup = nullptr;
    std::function<void(bool forward)> OnScroll;

    // Makes and links a cell for each id that names a skin, in rows made from `rowPrefab`.
    void Render(Contexts& contexts, const std::vector<std::string>& skinIds, const engine::Template& rowPrefab,
                int columns);
    void UnlinkCells();

    // Null when the page has no such cell.
    SkinSelectionBase* Cell(const std::string& skinId) const;
    // Of the cells, in their order.
    const std::vector<std::string>& SkinIds() const { return _skinIds; }
    bool Offers(SkinPageButtons::Flag button) const { return (_buttons & button) != 0; }
    bool HasOffers() const { return _buttons != SkinPageButtons::None; }
    bool ShowsCurrency() const { return _showCurrency; }

    void Scroll(bool forward) const {
        if (OnScroll) OnScroll(forward);
    }

private:
    bool AddCell(Contexts& contexts, const std::string& skinId, engine::Node& row);

    std::vector<std::string> _skinIds;
    std::map<std::string, Ref<SkinSelectionBase>> _skinSelections;
    int _buttons = SkinPageButtons::None;
    bool _showCurrency = false;
};

// Shares the drags of a scroll view: one that sets off sideways is a swipe, and does not scroll.
class PageScrollView final : public engine::Behaviour, public engine::IDragHandler {
public:
    SkinScreenPageView* Page = nullptr;
    engine::ScrollView* Scroll = nullptr;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent&) override { Reset(); }

private:
    // A swipe hides its page, often before the pointer is let go.
    void OnDisable() override { Reset(); }
    void Reset();

    bool _isDragging = false;
    bool _didJustStart = false;
    bool _horizontalDisabled = false;
    Vector2 _currentDrag{};  // canvas units
};

}  // namespace halvane
