// Rows, columns and grids. Widths are settled before heights, so that wrapped text gets the height it needs.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/canvas_behaviour.h"

namespace halvane::engine {

// What a node asks for along one axis: 0 is x, 1 is y.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;  // its share of the space that is left over
    bool Fixed = false;  // it is not stretched across its row or column
};

// Implemented by texts and layout groups.
class ILayoutContent {
public:
    virtual LayoutSize Measure(int axis) const = 0;

protected:
    ~ILayoutContent() = default;
};

// A node asks for the preferred size of its LayoutElement, else for a positive size delta, else for its content's size.
LayoutSize MeasureNode(const Node& node, int axis);

// Whether a group around the node would place it.
bool TakesPartInLayout(const Node& node);

// A negative size is one that is not set.
class LayoutElement final : public CanvasBehaviour {
public:
    Vector2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vector2 size) { SetLayoutValue(_preferred, size); }
    void SetPreferredWidth(float width) { SetPreferredSize({width, _preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({_preferred.x, height}); }

    Vector2 Flexible() const { return _flexible; }
    void SetFlexible(Vector2 shares) { SetLayoutValue(_flexible, shares); }
    void SetFlexibleWidth(float share) { SetFlexible({share, _flexible.y}); }
    void SetFlexibleHeight(float share) { SetFlexible({_flexible.x, share}); }

    // Leaves the node to its own anchors, as for the background of a row.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

private:
    void OnEnable() override { InvalidateWithParent(); }
    void OnDisable() override { InvalidateWithParent(); }

    void InvalidateWithParent() const;

    Vector2 _preferred{-1};
    Vector2 _flexible{0};
    bool _ignoreLayout = false;
};

// Places its active children.
class LayoutGroup : public CanvasBehaviour, public ILayoutContent {
public:
    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { SetLayoutValue(_padding, padding); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutValue(_spacing, spacing); }
    // Where the children go when they leave room; the centre at first.
    Vector2 Alignment() const { return _alignment; }
    void SetAlignment(Vector2 alignment) { SetLayoutValue(_alignment, alignment); }

    virtual void Arrange(int axis) = 0;
    std::vector<RectTransform*> Items() const;

protected:
    // The room inside the padding, from this rectangle's lower left corner.
    Rect Inner() const;

private:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnChildrenChanged() override { InvalidateLayout(); }

    Insets _padding;
    float _spacing = 0;
    Vector2 _alignment = align::kCenter;
};

// Flexible children share what is left over; when room is short, children shrink towards their least size. Those
// without a fixed size span the whole group across its direction.
class LinearLayout : public LayoutGroup {
public:
    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross();

    int _axis;
};

// From left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    void SetColumns(int columns) { SetLayoutValue(_columns, columns > 1 ? columns : 1); }
    void SetCellSize(Vector2 size) { SetLayoutValue(_cellSize, size); }

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    float Extent(int axis, int itemCount) const;

    int _columns = 3;
    Vector2 _cellSize{100};
};

enum class Fit { Width, Height, Both };

// Sizes a node that no group places to its text or its own group. It grows about its pivot.
class FitToContent final : public CanvasBehaviour {
public:
    explicit FitToContent(Fit fit = Fit::Height) : _fit(fit) {}

    bool Fits(int axis) const { return _fit == Fit::Both || (_fit == Fit::Height) == (axis == 1); }

private:
    void OnEnable() override { InvalidateLayout(); }

    Fit _fit;
};

}  // namespace halvane::engine
