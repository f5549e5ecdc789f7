/*
 * Builds and styles a text in the world. Both a new text and a new theme go through ApplyFont,
 * which prefers the language's font, then the theme's, then the initial one.
 */
#include "ui/widgets/world_label.h"

namespace halvane {

WorldLabel& WorldLabel::AddTo(engine::Node& node, std::string_view key) {
    // Added before the label, whose first use of Element() would otherwise add one itself.
    node.Add<UiElement>();
    auto& label = node.Add<WorldLabel>(node.Add<engine::WorldText>());
    if (!key.empty()) label.SetLocalizeTextKey(key);
    return label;
}

void WorldLabel::SetText(std::string_view text) {
    ApplyFont();
    Label->Block.SetSource(text);
}

void WorldLabel::UpdateState() {
    if (!Element().IsThemeable) return;
    ApplyFont();
    SetColor(Theme().WorldText.Color);
    // The style is read back first, so that only its sizes change. A size of 12 gives a minimum of
    // 3.
    engine::TextStyle style = Label->Block.Style();
    style.Size = Theme().WorldText.MaxSize;
    style.MinSize = style.Size / 4;
    Label->Block.SetStyle(style);
}

void WorldLabel::OnCreate() {
    _initialFont = Label->Block.GetFont();
    // Kept with the font, because ApplyFont sets the two as a pair.
    _initialFontMaterial = Label->FontMaterial;
}

void WorldLabel::ApplyFont() {
    const auto apply = [this](const FontPtr& font, const FontMaterialPtr& material) {
        Label->Block.SetFont(font);
        Label->FontMaterial = material;
    };
    if (const auto* overwrite = FindOverwrite(Theme().WorldFontOverwrite)) {
        apply(overwrite->Font, overwrite->Material);
    } else if (Element().IsThemeable) {
        apply(Theme().WorldText.Font, Theme().WorldText.Material);
    } else if (_initialFont) {
        apply(_initialFont, _initialFontMaterial);
    }
}

}  // namespace halvane
