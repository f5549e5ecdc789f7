// The builder's boxes, rows, columns and cards.
#include "engine/canvas/scroll_view.h"
#include "ui/builder/builder.h"
#include "ui/widgets/ui_scroll_view.h"

namespace halvane {

using namespace metrics;

// The new node goes under whatever `_parent` is at that moment, so a call's place among the nested
// content callbacks decides its place in the tree.
AnyPart Builder::Add(std::string name) {
    engine::Node& node = _parent->AddChild(std::move(name));
    engine::RectTransform::Of(node);
    return AnyPart(node);
}

template <class Group>
Part<Group> Builder::AddGroup(std::string name, const Content& content) {
    // The group has to be on the node before the content runs. Parts inside look for it on their
    // parent: At and Fill to leave the layout, Space to choose its axis.
    const Part group(Add(std::move(name)).Add<Group>());
    Inside(group, content);
    return group.Gap(kGap);
}

void Builder::Inside(AnyPart part, const Content& content) {
    // Content runs at once, not later, so pointers that a callback fills in are ready when this
    // returns. Restoring the outer parent is what lets calls nest.
    engine::Node* const outer = std::exchange(_parent, &part.GetNode());
    if (content) content();
    _parent = outer;
}

Part<engine::RectTransform> Builder::Box(std::string name, const Content& content) {
    const Part box(Add(std::move(name)).GetRect());
    Inside(box, content);
    return box;
}

Part<engine::RowLayout> Builder::Row(const Content& content) {
    return AddGroup<engine::RowLayout>("Row", content);
}

Part<engine::ColumnLayout> Builder::Column(const Content& content) {
    return AddGroup<engine::ColumnLayout>("Column", content);
}

Part<engine::GridLayout> Builder::Grid(int columns, Vector2 cellSize, const Content& content) {
    const auto grid = AddGroup<engine::GridLayout>("Grid", content);
    grid->SetColumns(columns);
    grid->SetCellSize(cellSize);
    return grid;
}

Part<engine::ColumnLayout> Builder::Card(const Content& content) {
    const auto card = Column([&] {
        // Both fill the card and so leave its layout; the column lines up just the content. They
        // come first to lie behind it.
        Shadow();
        Panel(palette::kCard)->Image->SetRaycastTarget(true);
        content();
    });
    return card.Named("Card").Padding(Insets::All(kCardPadding));
}

Part<engine::RowLayout> Builder::Chip(const Content& content) {
    const auto chip = Row([&] {
        // This Fill replaces the insets that Shadow has set itself.
        Shadow().Fill({-24, -24, -20, -36})->Image->SetBorderScale(0.7f);
        Panel(palette::kCard, "Pill");
        content();
    });
    return chip.Named("Chip").Height(96).Gap(kSmallGap).Padding(Insets::Symmetric(24, 8));
}

Part<engine::RectTransform> Builder::Scroll(const Content& content) {
    constexpr float kBarWidth = 12;
    const auto window = Box("Scroll").GrowHeight();
    auto& scroll = window.Add<engine::ScrollView>();
    window.Add<UiElement>();
    auto& look = window.Add<UiScrollView>();
    Inside(window, [&] {
        // The side padding keeps the content clear of the bar, which is kBarWidth wide.
        const auto column = Column(content).Named("Content").Padding(Insets::Symmetric(kBarWidth + kSmallGap, 8));
        column.Add<engine::FitToContent>();
        scroll.SetContent(column.GetRect());
        const auto track = Box("Scrollbar", [&] { look.VerticalScrollbar = Panel(palette::kLine, "Bar")->Image; });
        // Width goes before At, which reads the size: with a width the track is anchored to the
        // right edge, without one it would span the window.
        track.Width(kBarWidth).At(align::kRight);
        scroll.SetVerticalScrollbar(look.VerticalScrollbar->GetRect());
    });
    return window;
}

void Builder::Space(float size) {
    const auto space = Box("Space");
    // Only a row directly around it makes this a width; in a column, a grid or a plain box it is a
    // height.
    if (_parent->Get<engine::RowLayout>()) {
        space.Width(size);
    } else {
        space.Height(size);
    }
}

void Builder::Spring() {
    Box("Spring").GrowWidth().GrowHeight();
}

Part<UiBanner> Builder::BannerSpace() {
    const AnyPart space = Add("BannerSpace");
    space.Add<engine::Image>();
    space.Layout();
    return Part(space.Add<UiBanner>());
}

}  // namespace halvane
