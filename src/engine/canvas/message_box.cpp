/*
 * Builds a modal box as a root node with its own canvas, a shade, and a card stacked by a column
 * layout. The only click handler sits on the root, so a tap on the shade, the card or the button
 * climbs to it and closes the box; the button is just a picture of one. Closing destroys the root
 * and then runs the caller's callback.
 */
#include "engine/canvas/message_box.h"

#include <limits>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace halvane::engine {
namespace {

constexpr Color kInk = Color::Hex(0x2B2D52);
constexpr Color kAccent = Color::Hex(0x5B52EE);
constexpr int kCanvasOrder = std::numeric_limits<int>::max() - 1;  // only the debug panel lies above it
constexpr float kCardWidth = 920;
constexpr float kButtonHeight = 136;

class CloseOnClick final : public Behaviour, public IPointerClickHandler {
public:
    std::function<void()> OnClosed;

private:
    void OnPointerClick(const PointerEvent&) override {
        GetNode().Destroy();
        // OnClosed is emptied before it runs, so a second click cannot call it again, and the
        // running function lives in a temporary instead of in this behaviour.
        if (OnClosed) std::exchange(OnClosed, nullptr)();
    }
};

// Rounded when the assets have a card, and a plain rectangle otherwise.
Node& AddPanel(Node& parent, std::string name, Color color) {
    Node& node = parent.AddChild(std::move(name));
    auto& image = node.Add<Image>();
    image.SetSprite(LoadSprite("Card"));
    image.SetColor(color);
    return node;
}

void AddText(Node& parent, std::string name, std::string_view content, float size, Color color) {
    auto& text = parent.AddChild(std::move(name)).Add<Text>();
    text.SetRichText(false);
    text.SetText(content);
    text.SetFontSize(size);
    text.SetColor(color);
}

}  // namespace

Node& ShowMessageBox(std::string_view title, std::string_view text, std::function<void()> onClosed) {
    // The arguments are captured by reference, so the lambda has to run before Build returns.
    return Scene::Instance().Build("MessageBox", nullptr, [&](Node& root) {
        root.Add<Canvas>().SetSortOrder(kCanvasOrder);
        root.Add<CloseOnClick>().OnClosed = std::move(onClosed);
        root.AddChild("Shade").Add<Image>().SetColor(kInk.WithAlpha(0.6f));

        Node& card = AddPanel(root, "Card", kWhite);
        // The height of 0 is a placeholder that FitToContent replaces: 128 of padding, 96 of
        // spacing and 136 for the button make 360, plus the heights of the two texts at the card's
        // inner width of 792.
        RectTransform::Of(card).Place(align::kCenter, {kCardWidth, 0});
        card.Add<FitToContent>();
        auto& column = card.Add<ColumnLayout>();
        column.SetPadding(Insets::All(64));
        column.SetSpacing(48);

        AddText(card, "Title", title, 64, kInk);
        AddText(card, "Message", text, 40, kInk);
        Node& button = AddPanel(card, "OkButton", kAccent);
        button.Add<LayoutElement>().SetPreferredHeight(kButtonHeight);
        AddText(button, "Label", "OK", 52, kWhite);
    });
}

}  // namespace halvane::engine
