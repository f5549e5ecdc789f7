// How rows, columns and grids measure and place their children.
#include "engine/canvas/layout.h"
#include "engine/math/math.h"

namespace halvane::engine {
namespace {

// The test keeps an empty list from wrapping count - 1 round to a huge unsigned number. Three
// items 10 apart give 20.
float Gaps(std::size_t count, float spacing) {
    return count > 1 ? float(count - 1) * spacing : 0;
}

}  // namespace

// Adds the children's sizes up along the group's own direction and takes the largest across it. A
// row of widths 100 and 200, spaced by 10 and padded by 20 at both ends, prefers 350. The
// children's flexible shares are not passed up.
LayoutSize LinearLayout::Measure(int axis) const {
    const auto items = Items();
    const auto combine = [&](float total, float size) { return axis == _axis ? total + size : std::max(total, size); };
    LayoutSize total;
    for (const RectTransform* item : items) {
        const LayoutSize size = MeasureNode(item->GetNode(), axis);
        total.Min = combine(total.Min, size.Min);
        total.Preferred = combine(total.Preferred, size.Preferred);
    }
    const float extra = Padding().Total()[axis] + (axis == _axis ? Gaps(items.size(), Spacing()) : 0);
    return {.Min = total.Min + extra, .Preferred = total.Preferred + extra};
}

void LinearLayout::Arrange(int axis) {
    if (axis == _axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross();
    }
}

void LinearLayout::ArrangeAlong() {
    const auto items = Items();
    std::vector<LayoutSize> sizes;
    LayoutSize total;
    for (const RectTransform* item : items) {
        // The reference holds until the next emplace_back may move the vector's elements, so it is
        // not kept beyond this pass.
        const LayoutSize& size = sizes.emplace_back(MeasureNode(item->GetNode(), _axis));
        total.Min += size.Min;
        total.Preferred += size.Preferred;
        total.Flexible += size.Flexible;
    }

    const Rect inner = Inner();
    const float room = inner.Size[_axis] - Gaps(items.size(), Spacing());
    // How far all children are between least and preferred size: totals of 100 and 300 in a room
    // of 200 give 0.5. When the totals are equal there is nothing to divide by, and 1 stands for
    // the full size.
    const float grown = total.Preferred > total.Min ? Clamp01((room - total.Min) / (total.Preferred - total.Min)) : 1;
    const float spare = room - Lerp(total.Min, total.Preferred, grown);
    const float share = spare > 0 && total.Flexible > 0 ? spare / total.Flexible : 0;

    // When a share is handed out, nothing is left to align. When even the least sizes do not fit,
    // spare is negative and the overflow is spread by the alignment, half to either side when
    // centred.
    float start = inner.Position[_axis] + (share > 0 ? 0 : spare * Alignment()[_axis]);
    for (std::size_t step = 0; step < items.size(); ++step) {
        const std::size_t i = _axis == 0 ? step : items.size() - 1 - step;  // y runs against a column's order
        const float size = Lerp(sizes[i].Min, sizes[i].Preferred, grown) + sizes[i].Flexible * share;
        items[i]->Drive(_axis, size, start);
        start += size + Spacing();
    }
}

void LinearLayout::ArrangeAcross() {
    const int axis = 1 - _axis;
    const Rect inner = Inner();
    const float room = inner.Size[axis];
    for (RectTransform* item : Items()) {
        const LayoutSize wanted = MeasureNode(item->GetNode(), axis);
        const bool spans = wanted.Flexible > 0 || !wanted.Fixed;
        // The least size wins over the room, so a child of at least 500 in a room of 400 sticks
        // out, by 50 on both sides when centred.
        const float size = std::max(wanted.Min, spans ? room : std::min(wanted.Preferred, room));
        item->Drive(axis, size, inner.Position[axis] + (room - size) * Alignment()[axis]);
    }
}

LayoutSize GridLayout::Measure(int axis) const {
    const float size = Extent(axis, int(Items().size())) + Padding().Total()[axis];
    return {.Min = size, .Preferred = size};
}

void GridLayout::Arrange(int axis) {
    const auto items = Items();
    const int count = int(items.size());
    const Rect inner = Inner();
    const float extent = Extent(axis, count);
    const float first = inner.Position[axis] + (inner.Size[axis] - extent) * Alignment()[axis];
    const float cell = _cellSize[axis];
    for (int i = 0; i < count; ++i) {
        const float along = float(axis == 0 ? i % _columns : i / _columns) * (cell + Spacing());
        // Rows count downwards while y points up. Three rows of 100 with gaps of 10 extend over
        // 320, so the top row starts at 220 and the last at 0.
        items[std::size_t(i)]->Drive(axis, cell, first + (axis == 0 ? along : extent - cell - along));
    }
}

float GridLayout::Extent(int axis, int itemCount) const {
    // Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3. SetColumns keeps the divisor
    // at 1 or more.
    const int cells = axis == 0 ? std::min(itemCount, _columns) : (itemCount + _columns - 1) / _columns;
    return float(cells) * _cellSize[axis] + Gaps(std::size_t(cells), Spacing());
}

}  // namespace halvane::engine
