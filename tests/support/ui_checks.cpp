#include "support/ui_checks.h"

#include <fmt/core.h>

#include "engine/canvas/scroll_view.h"
#include "engine/core/screen.h"
#include "ui/widgets/buttons.h"

namespace halvane::test {
namespace {

constexpr float kLeastTouchSize = 130;

bool IsOnScreen(const Rect& box) {
    const Rect screen{Vector2(-1), engine::kScreenSize + 2.0f};
    return screen.Contains(box.Min()) && screen.Contains(box.Max());
}

}  // namespace

std::vector<std::string> FindUiFaults(const engine::Node& root) {
    std::vector<std::string> faults;
    for (const UiLabel* label : root.GetAllInChildren<UiLabel>()) {
        if (label->IsRunning() && !label->Text().empty() && label->Label->Overflows()) {
            faults.push_back(fmt::format("\"{}\" overflows its label", label->Text()));
        }
    }
    for (const UiButtonBase* button : root.GetAllInChildren<UiButtonBase>()) {
        if (!button->IsRunning()) continue;
        const engine::Node& node = button->GetNode();
        const Vector2 size = button->GetRect().Size();
        if (std::min(size.x, size.y) < kLeastTouchSize) {
            faults.push_back(fmt::format("{} is only {} by {} units", node.Name(), size.x, size.y));
        }
        if (!node.GetInParents<engine::ScrollView>() && !IsOnScreen(button->GetRect().ScreenRect())) {
            faults.push_back(node.Name() + " leaves the screen");
        }
    }
    return faults;
}

}  // namespace halvane::test
