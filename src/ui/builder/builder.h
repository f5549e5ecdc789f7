// Builds the nodes of a view template in the game's look, so that the code reads like the picture. See docs/ui.md.
#pragma once

#include <functional>

#include "engine/canvas/text_field.h"
#include "engine/scene/template.h"
#include "ui/builder/part.h"
#include "ui/screens/ui_popup.h"
#include "ui/screens/ui_screen.h"
#include "ui/theme/palette.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ui_switch.h"

namespace halvane {

struct PopupFrame {
    bool Closable = true;  // by its "BackButton" and the back key
    bool Animate = true;
};

struct ScreenFrame {
    std::string_view TitleKey = {};  // of the label "Title"; without one the view may set its text
    bool CanGoBack = true;           // by its "BackButton" and the back key
    bool SwipeBack = true;           // from the left edge
    bool Opaque = true;              // otherwise the game shows through; it never gets the pointer
};

// A list row that is one wide button. Its switch only shows a state: the view toggles it when the button is clicked.
struct SwitchRowParts {
    Part<UiButton> Button;
    Part<UiSwitch> Switch;
};

// Each call adds a part to the container whose content is being built. Keys are those of the text table, and sprites
// go by their file's name. Controls take their node's name first, by which tests tap them.
class Builder {
public:
    using Content = std::function<void()>;

    explicit Builder(engine::Node& root) : _root(root), _parent(&root) { engine::RectTransform::Of(root); }

    // The template's own node, to size and place one that is not a whole screen.
    Part<engine::RectTransform> Root() const { return Part(engine::RectTransform::Of(_root)); }
    // Adds to a part that is already there.
    void Inside(AnyPart part, const Content& content);
    // A part by its node's name; throws std::logic_error when there is none of that kind.
    template <class T>
    Part<T> Find(std::string_view name) const {
        const engine::Node* const node = _root.Find(name);
        if (T* const behaviour = node ? node->Get<T>() : nullptr) return Part(*behaviour);
        throw std::logic_error("The template \"" + _root.Name() + "\" has no such part: " + std::string(name));
    }

    // Frames. One of them makes the template a popup or a screen, and returns the column of its content.
    Part<engine::ColumnLayout> Popup(const PopupFrame& frame, const Content& content);
    Part<engine::ColumnLayout> Screen(const ScreenFrame& frame, const Content& content);

    // Containers. A box leaves its parts where they put themselves; the others line them up, centred.
    Part<engine::RectTransform> Box(std::string name, const Content& content = {});
    Part<engine::RowLayout> Row(const Content& content = {});
    Part<engine::ColumnLayout> Column(const Content& content = {});
    Part<engine::GridLayout> Grid(int columns, Vector2 cellSize, const Content& content = {});
    Part<engine::ColumnLayout> Card(const Content& content);
    // A white pill, for a count or a short caption. Give it a width.
    Part<engine::RowLayout> Chip(const Content& content);
    // A column that scrolls. It takes the room left over on a screen; in a popup, give it a height.
    Part<engine::RectTransform> Scroll(const Content& content);
    void Space(float size);
    // Empty room that takes what its row or column has left over.
    void Spring();
    // The room of the advertising banner, for the end of a column. A screen's frame has it already.
    Part<UiBanner> BannerSpace();

    // Texts wrap, and shrink when room is short. With an empty key the view sets the text.
    Part<UiLabel> Label(std::string_view key, UiLabelStyle style);
    Part<UiLabel> Title(std::string_view key = {});
    Part<UiLabel> Copy(std::string_view key = {});
    // Bold, and not from the text table: numbers, and whatever the view fills in.
    Part<UiLabel> Text(std::string_view text, float size = 50, Color color = palette::kInk);
    // Small print whose <link="address"> tags open when they are clicked.
    Part<UiLabel> LinkLabel(std::string_view key = {});

    // Pictures let the pointer through. An image has its sprite's size and shape; a panel stretches to fill its parent.
    Part<UiImage> Image(std::string_view sprite);
    Part<UiImage> Icon(std::string_view sprite, Color color = palette::kInk);
    Part<UiImage> Panel(Color color, std::string_view sprite = "Card");
    // The soft shadow of a card that fills the parent; add it before the panel.
    Part<UiImage> Shadow();
    // An icon on a tinted disc, to head a popup.
    Part<UiImage> Emblem(std::string_view icon, Color color = palette::kAccent);
    Part<UiImage> Divider();
    Part<UiLocalizableImage> LocalizedImage(std::string_view key);
    // Covers the screen, and stops the pointer.
    Part<UiBackground> Background(UiBackgroundStyle style = UiBackgroundStyle::Background);

    // Controls. Buttons share a row evenly and span a column, unless they are given a width.
    Part<UiButton> Button(std::string name, std::string_view key, UiButtonStyle style = UiButtonStyle::Button,
                          std::string_view icon = {});
    // With a row of the caller's own on its face.
    Part<UiButton> Button(std::string name, UiButtonStyle style, const Content& content);
    // No look of its own, and its content in a box: for cells and cards that can be tapped.
    Part<UiButton> TapArea(std::string name, const Content& content = {});
    // An icon on a white disc, and a bare one.
    Part<UiImageButton> RoundButton(std::string name, std::string_view icon);
    Part<UiImageButton> IconButton(std::string name, std::string_view icon);
    Part<UiBottomUiButton> BottomButton(std::string name, std::string_view key, std::string_view icon);
    Part<UiSwitch> Switch(std::string name);
    // Rows of a list: icon, caption, and a chevron or a switch. The second makes "<name>Button" and "<name>Switch".
    Part<UiButton> ListButton(std::string name, std::string_view key, std::string_view icon,
                              UiButtonStyle style = UiButtonStyle::Light);
    SwitchRowParts SwitchRow(const std::string& name, std::string_view key, std::string_view icon,
                             UiButtonStyle style = UiButtonStyle::Light);
    Part<engine::TextField> Field(std::string name, std::string_view placeholderKey);

    // Animations that need parts of their own. They wait for Play, or for a place in a button's `Animations`.
    UiGlint* Glint(UiButtonBase& button);
    UiNotification* Notification(AnyPart part);

private:
    AnyPart Add(std::string name);
    template <class Group>
    Part<Group> AddGroup(std::string name, const Content& content);
    template <class Widget>
    Part<Widget> AddButton(std::string name, const std::function<void(Widget&)>& face);
    void SizeAsBar(AnyPart part) const;
    Part<UiButton> ListRow(std::string name, std::string_view key, std::string_view icon, UiButtonStyle style,
                           const Content& end);

    engine::Node& _root;
    engine::Node* _parent;
};

// Registers a template whose root carries a `View`. Usually a constant beside the view:
//     const ViewTemplate kRatePopup("AppRatingPopup", BuildRatePopup);
class ViewTemplate : engine::TemplateRegistration {
public:
    template <class View>
    ViewTemplate(std::string name, void (*build)(Builder& ui, View& view))
        : TemplateRegistration(std::move(name), [build](engine::Node& root) {
              Builder ui(root);
              build(ui, root.Add<View>());
          }) {}
};

}  // namespace halvane
