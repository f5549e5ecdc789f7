/*
 * Walks the nodes below a root and describes in words what a player would stumble over in labels
 * and buttons. An empty result means that none of these checks failed; one label or button can add
 * several entries.
 */
#include "support/ui_checks.h"

#include <fmt/core.h>

#include "contexts/contexts.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/screen.h"
#include "ui/widgets/buttons.h"

namespace halvane::test {
namespace {

constexpr float kLeastTouchSize = 130;
constexpr float kLeastFontSize = 32;

bool IsOnScreen(const Rect& box) {
    // Leaves one unit to spare on each side, so that rounding does not count as leaving the
    // screen.
    const Rect screen{Vector2(-1), engine::kScreenSize + 2.0f};
    return screen.Contains(box.Min()) && screen.Contains(box.Max());
}

// A key is words joined by dots, the first of them capitalised.
bool ShowsKeyOrPlaceholder(const std::string& text) {
    // "Menu.Play" counts as a key, but "Done." and "Version 1.5" do not. `front` needs a text that
    // is not empty, which the caller sees to.
    const bool isKey = std::isupper(static_cast<unsigned char>(text.front())) && !text.ends_with('.') &&
                       text.find('.') != text.npos && text.find(' ') == text.npos;
    return isKey || text.find("${") != text.npos;
}

// Texts of twice the length only have to stay inside their labels.
bool HasShrunkTooFar(const engine::Text& text) {
    const AppContext& app = Contexts::sharedInstance().app;
    if (app.hasLanguage() && app.language().Value == "double-length") return false;
    // A label designed at 24 units is only at fault below 24, one designed at 50 only below 32.
    return text.Layout().FontSize < std::min(kLeastFontSize, text.FontSize());
}

}  // namespace

std::vector<std::string> FindUiFaults(const engine::Node& root) {
    std::vector<std::string> faults;
    for (const UiLabel* label : root.GetAllInChildren<UiLabel>()) {
        const std::string& text = label->Text();
        // Hidden labels are skipped, as they may not have their final text or layout.
        if (!label->IsRunning() || text.empty()) continue;
        if (label->Label->Overflows()) faults.push_back(fmt::format("\"{}\" overflows its label", text));
        if (ShowsKeyOrPlaceholder(text)) faults.push_back(fmt::format("\"{}\" stands in place of a text", text));
        if (HasShrunkTooFar(*label->Label)) {
            faults.push_back(fmt::format("\"{}\" has shrunk to {} units", text, label->Label->Layout().FontSize));
        }
    }
    for (const UiButtonBase* button : root.GetAllInChildren<UiButtonBase>()) {
        if (!button->IsRunning()) continue;
        const engine::Node& node = button->GetNode();
        const Vector2 size = button->GetRect().Size();
        // The shorter side decides: 200 by 100 is too small.
        if (std::min(size.x, size.y) < kLeastTouchSize) {
            faults.push_back(fmt::format("{} is only {} by {} units", node.Name(), size.x, size.y));
        }
        // Inside a scroll view a button may well lie off the screen until it is scrolled to.
        if (!node.GetInParents<engine::ScrollView>() && !IsOnScreen(button->GetRect().ScreenRect())) {
            faults.push_back(node.Name() + " leaves the screen");
        }
    }
    return faults;
}

}  // namespace halvane::test
