/*
 * Runs an ImGui context on the engine's input and clock, and turns its output into the engine's
 * own draw list. RunFrame makes the context current, renews the font if the atlas scale has
 * changed, passes the input, and runs the widgets between NewFrame and Render. Only then does it
 * pass on ImGui's wish for text entry and copy the triangles. The list stays as it is until the
 * next RunFrame or Rest.
 */
#include "engine/debug/imgui_layer.h"

#include <cstring>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/resources/resources.h"
#include "engine/text/font_files.h"

namespace halvane::engine {
namespace {

constexpr float kFontSize = 20;  // logical pixels

constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},      {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_A, Key::A},
};

// ImGui's y runs downwards.
Vector2 Flipped(float x, float y) {
    // Its own inverse, so it serves the pointer on the way in and the vertices on the way out: 100
    // becomes 860, and 860 becomes 100.
    return {x, kScreenSize.y - y};
}

void ApplyStyle(ImGuiStyle& style) {
    style.WindowPadding = {12, 10};
    style.FramePadding = {10, 5};
    style.ItemSpacing = {6, 5};
    style.FrameRounding = 6;
    style.WindowBorderSize = 0;

    const auto paint = [&](ImGuiCol part, Color color) { style.Colors[part] = {color.r, color.g, color.b, color.a}; };
    paint(ImGuiCol_WindowBg, Color::Hex(0x15162B).WithAlpha(0.9f));
    paint(ImGuiCol_Separator, kWhite.WithAlpha(0.16f));
    paint(ImGuiCol_CheckMark, Color::Hex(0xFFD166));
    paint(ImGuiCol_FrameBg, kWhite.WithAlpha(0.14f));
    paint(ImGuiCol_Button, Color::Hex(0x433CB8));
    paint(ImGuiCol_ButtonHovered, Color::Hex(0x5B52EE));
    paint(ImGuiCol_ButtonActive, Color::Hex(0x2F2A86));
}

void PassInput(const Input& input, ImGuiIO& io) {
    // ImGui insists that time goes forward.
    io.DeltaTime = std::max(Clock::Instance().UnscaledDeltaTime(), 1e-4f);

    const Vector2 pointer = Flipped(input.Pointer().Position.x, input.Pointer().Position.y);
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[ImGuiMouseButton_Left] = input.Pointer().Held;
    io.MouseWheel = input.Wheel();

    // KeysDown is indexed by the engine's key numbers, as the constructor's KeyMap tells ImGui;
    // the two must use the same numbers.
    for (const auto& [name, key] : kEditingKeys) io.KeysDown[int(key)] = input.IsHeld(key);
    io.KeyCtrl = input.IsHeld(Key::Control);
    io.KeyShift = input.IsHeld(Key::Shift);
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

DrawVertex ToVertex(const ImDrawVert& vertex) {
    // The colour's bits are taken over unchanged, so Pixel must have the size and channel order of
    // ImGui's packed colours.
    return {Flipped(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, std::bit_cast<Pixel>(vertex.col)};
}

}  // namespace

ImGuiLayer::ImGuiLayer() : _context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGui::SetCurrentContext(_context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Without these names ImGui writes no settings or log file.
    io.IniFilename = io.LogFilename = nullptr;
    io.DisplaySize = {kScreenSize.x, kScreenSize.y};
    for (const auto& [name, key] : kEditingKeys) io.KeyMap[name] = int(key);
    ApplyStyle(ImGui::GetStyle());
}

ImGuiLayer::~ImGuiLayer() = default;

void ImGuiLayer::RunFrame(const std::function<void()>& widgets) {
    ImGui::SetCurrentContext(_context.get());
    // Has to come before NewFrame, which locks the font atlas until Render.
    if (_fontScale != Atlas::Instance().PixelScale()) LoadFont();
    PassInput(Input::Instance(), ImGui::GetIO());

    ImGui::NewFrame();
    widgets();
    ImGui::Render();

    SetTyping(ImGui::GetIO().WantTextInput);
    FillDrawList();
}

void ImGuiLayer::Rest() {
    ImGui::SetCurrentContext(_context.get());
    // Otherwise a field that was being edited would still have the keyboard when the panel is
    // shown again.
    ImGui::ClearActiveID();
    SetTyping(false);
    _list.Clear();
}

// At the window's real resolution, so that it is sharp at every size.
void ImGuiLayer::LoadFont() {
    _fontScale = Atlas::Instance().PixelScale();
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    // Rounds up to whole pixels and lets the global scale undo the enlargement: at a scale of
    // 1.33, 26.6 becomes 27, and 20 / 27 brings the glyphs back to 20 logical pixels.
    config.SizePixels = std::ceil(kFontSize * _fontScale);
    io.FontGlobalScale = kFontSize / config.SizePixels;

    io.Fonts->Clear();
    if (const auto file = FindFontFile(Resources::Instance(), kDefaultFontName)) {
        io.Fonts->AddFontFromFileTTF(file->c_str(), config.SizePixels, &config);
    } else {
        io.Fonts->AddFontDefault(&config);
    }

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    _font = std::make_shared<Texture>(width, height);
    // ImGui keeps ownership of `pixels`, so they are copied. The byte count comes from the
    // texture, whose pixels must therefore be four bytes each, like ImGui's.
    std::memcpy(static_cast<void*>(_font->EditPixels().data()), pixels, _font->Pixels().size_bytes());
}

void ImGuiLayer::FillDrawList() {
    _list.Clear();
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, std::size_t(data.CmdListsCount))) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            // An empty command has no smallest or largest index, and minmax must not be given an
            // empty range.
            if (command.ElemCount == 0) continue;
            // A command uses one run of its list's vertices.
            const std::span used(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            // Copies only the vertices in use and counts from the first: indices 40, 41, 42, 40,
            // 42, 43 take vertices 40 to 43 and become 0, 1, 2, 0, 2, 3.
            const auto [first, last] = std::ranges::minmax(used);
            vertices.clear();
            indices.clear();
            for (int index = first; index <= last; ++index) vertices.push_back(ToVertex(source->VtxBuffer[index]));
            for (const ImDrawIdx index : used) indices.push_back(std::uint32_t(index - first));

            const ImVec4& clip = command.ClipRect;
            // ImGui gives the left, top, right and bottom edges. Its bottom edge becomes the
            // origin's y: from 100 down to 300 turns into an origin at 660 with a height of 200.
            _list.SetClip({Flipped(clip.x, clip.w), {clip.z - clip.x, clip.w - clip.y}});
            _list.AddTriangles(_font, vertices, indices);
        }
    }
}

// Only on a change, since the game's own text fields share the setting.
void ImGuiLayer::SetTyping(bool typing) {
    if (std::exchange(_typing, typing) != typing) Input::Instance().SetTextEntryActive(typing);
}

}  // namespace halvane::engine
