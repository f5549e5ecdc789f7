// Text on a canvas. See rich_text.h for its markup.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/text/text_block.h"

namespace halvane::engine {

// At first centred, wrapped, 40 units in size and in the default font.
class Text final : public Graphic, public ILayoutContent {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return _block.Source(); }
    void SetText(std::string_view text) { Changed(_block.SetSource(text)); }
    void SetRichText(bool markup) { Changed(_block.SetMarkup(markup)); }

    const std::shared_ptr<const Font>& GetFont() const { return _block.GetFont(); }
    void SetFont(std::shared_ptr<const Font> font) { Changed(_block.SetFont(std::move(font))); }

    // With shrink-to-fit this is the largest size.
    float FontSize() const { return _block.Style().Size; }
    void SetFontSize(float size) { Restyle(&TextStyle::Size, size); }
    // Lets the text shrink as far as `minSize` to stay in its rectangle; 0 turns that off.
    void SetShrinkToFit(float minSize) { Restyle(&TextStyle::MinSize, minSize); }
    void SetAlignment(Vector2 alignment) { Restyle(&TextStyle::Alignment, alignment); }
    void SetWrap(bool wrap) { Restyle(&TextStyle::Wrap, wrap); }

    // The width without wrapping, and the height at the present width.
    Vector2 PreferredSize() const { return {Measure(0).Preferred, Measure(1).Preferred}; }
    const TextLayout& Layout() const { return _block.Layout(GetRect().Size()); }
    bool Overflows() const { return Layout().Overflows; }
    std::optional<TextLink> LinkAt(Vector2 screenPoint) const;

    LayoutSize Measure(int axis) const override;
    void Draw(const DrawContext& context) const override;

private:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }

    void Changed(bool changed) const {
        if (changed) InvalidateLayout();
    }

    template <class T>
    void Restyle(T TextStyle::*field, T value) {
        TextStyle style = _block.Style();
        style.*field = value;
        Changed(_block.SetStyle(style));
    }

    TextBlock _block;
};

}  // namespace halvane::engine
