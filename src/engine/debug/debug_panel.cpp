/*
 * Lays out the testers' panel anew in each frame that it is open, and carries out what was chosen
 * after that frame. The active state of a blocker node is the only record of whether it is open.
 * The panel itself sits on the blocker's parent, so Update still runs to notice F1 while the
 * blocker is off. The ImGui layer is made in the first open frame; Hide keeps it and Unload frees
 * it.
 */
#include "engine/debug/debug_panel.h"

#include <algorithm>
#include <limits>

#include <imgui.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/debug/imgui_layer.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace halvane::engine {
namespace {

using Request = std::function<void()>;

constexpr float kLabelWidth = 136;  // of the categories' column, in logical pixels
constexpr float kNumberWidth = 220;

float ButtonWidth(const char* label) {
    return ImGui::CalcTextSize(label).x + 2 * ImGui::GetStyle().FramePadding.x;
}

void ShowHeading(const char* text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextColored(ImGui::GetStyleColorVec4(ImGuiCol_CheckMark), "%s", text);
}

void ShowNumber(const DebugNumber& number, Request& request) {
    // Wider than the option, so that too many digits are clamped instead of wrapping round.
    ImS64 value = number.Get();
    const ImS64 step = 1;
    ImGui::SetNextItemWidth(kNumberWidth);
    // A typed number takes effect on Enter, while the step buttons act at once.
    if (ImGui::InputScalar(number.Name.c_str(), ImGuiDataType_S64, &value, &step, nullptr, nullptr,
                           ImGuiInputTextFlags_EnterReturnsTrue)) {
        // Clamps before narrowing to int: 5000000000 with a Most of 100 sets 100. Least must not
        // exceed Most. `number` is held by reference, so the list of categories must not change
        // before the request has run.
        request = [&number, value] { number.Set(int(std::clamp<ImS64>(value, number.Least, number.Most))); };
    }
}

// Side by side, as many to a line as fit.
void ShowActions(const std::vector<DebugAction>& actions, Request& request) {
    for (const DebugAction& action : actions) {
        if (&action != &actions.front()) {
            ImGui::SameLine();
            // Measured after SameLine, so this is the width left on the current line. A label 60
            // wide with padding of 10 on both sides needs 80; with 70 left it goes to the next
            // line.
            if (ImGui::GetContentRegionAvail().x < ButtonWidth(action.Name.c_str())) ImGui::NewLine();
        }
        if (ImGui::Button(action.Name.c_str())) request = action.Run;
    }
}

void ShowCategory(const DebugCategory& category, Request& request) {
    // The address keeps equal names in different categories apart, since ImGui tells widgets by
    // their labels within the current ID.
    ImGui::PushID(&category);
    ImGui::Separator();
    ShowHeading(category.Label.c_str());
    ImGui::SameLine(kLabelWidth);
    // The group makes its later lines start at this column instead of at the window's left edge.
    ImGui::BeginGroup();
    for (const DebugNumber& number : category.Numbers) ShowNumber(number, request);
    ShowActions(category.Actions, request);
    ImGui::EndGroup();
    ImGui::PopID();
}

}  // namespace

DebugPanel& DebugPanel::Create() {
    Node& node = Scene::Instance().Build("DebugPanel", nullptr, [](Node& root) {
        Node& blocker = root.AddChild("DebugPanelBlocker");
        blocker.SetActive(false);
        blocker.Add<Canvas>().SetSortOrder(std::numeric_limits<int>::max());
        blocker.AddChild("Cover").Add<Image>().SetColor(kClear);
        root.Add<DebugPanel>()._blocker = &blocker;
    });
    return *node.Get<DebugPanel>();
}

// Defaulted here, where ImGuiLayer is complete, because the unique_ptr needs that to delete it.
DebugPanel::DebugPanel() = default;
DebugPanel::~DebugPanel() = default;

bool DebugPanel::IsOpen() const {
    return _blocker->IsActiveInHierarchy();
}

void DebugPanel::Show() {
    _blocker->SetActive(true);
}

void DebugPanel::Hide() {
    _blocker->SetActive(false);
    // No RunFrame follows while the panel is closed, so the layer has to give up text entry and
    // its last drawing now.
    if (_layer) _layer->Rest();
}

void DebugPanel::Unload() {
    Hide();
    _layer.reset();
}

void DebugPanel::Update() {
    if (Input::Instance().WasPressed(Key::F1)) IsOpen() ? Close() : Show();
    if (!IsOpen()) return;
    if (!_layer) _layer = std::make_unique<ImGuiLayer>();

    // It runs once the frame is over, because it may unload the panel.
    Request request;
    _layer->RunFrame([&] { request = LayOut(); });
    if (request) request();
}

Request DebugPanel::LayOut() {
    Request request;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);

    ShowHeading("Debug");
    ImGui::SameLine(kLabelWidth);
    ImGui::Checkbox("Unload on close", &UnloadOnClose);
    const char* const close = "Close (F1)";
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - ButtonWidth(close));
    if (ImGui::Button(close)) request = [this] { Close(); };

    for (const DebugCategory& category : _categories) ShowCategory(category, request);
    ImGui::End();
    return request;
}

}  // namespace halvane::engine
