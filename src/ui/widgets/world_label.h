// A themed label that stands in the world instead of on a canvas.
#pragma once

#include "engine/text/world_text.h"
#include "ui/widgets/labels.h"

namespace halvane {

class WorldLabel final : public BaseLabel {
public:
    // Gives the node a text, an element and the label, which shows the key's text once it has a key. A label whose
    // text is set by hand turns IsLocalizable off.
    static WorldLabel& AddTo(engine::Node& node, std::string_view key = {});

    explicit WorldLabel(engine::WorldText& text) : Label(&text) {}

    engine::WorldText* Label;
    WorldLabelStyle Style = WorldLabelStyle::Text;

    const std::string& Text() const override { return Label->Block.Source(); }
    void SetText(std::string_view text) override;
    Color GetColor() const override { return Label->Tint; }
    void SetColor(Color color) override { Label->Tint = color; }

    void UpdateState() override;

private:
    void OnCreate() override;

    void ApplyFont();

    FontMaterialPtr _initialFontMaterial;
};

}  // namespace halvane
