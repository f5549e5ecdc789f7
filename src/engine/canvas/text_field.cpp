/*
 * Edits one line held as code points, so that caret positions, deletions and the length limit
 * count characters and not bytes. Presses and key strokes lead to MoveCaret or Replace; the latter
 * stores the new characters, hands them to the label as UTF-8 and then reports the change. While
 * focused, Update reads the keys before it places the caret, because the caret is measured on the
 * layout of the changed text. Until SetLabels has run, the text can be set and read, but presses
 * do nothing and no caret is shown.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/core/clock.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"
#include "engine/text/utf8.h"

namespace halvane::engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kCaretHeight = 1.1f;  // ems
constexpr double kBlinkPeriod = 1;

std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7f; });
    return characters;
}

}  // namespace

void TextField::SetLabels(Text& label, Text* placeholder) {
    _label = &label;
    _placeholder = placeholder;
    // The caret's place is a plain sum of advances and its height comes from the full font size,
    // so the label must stay on one line, aligned left and unshrunk. Without markup, typed tags
    // remain ordinary characters.
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetShrinkToFit(0);
    label.SetAlignment(align::kLeft);
    Node& window = *label.GetNode().Parent();
    if (!window.Get<RectClip>()) window.Add<RectClip>();

    _caret = &label.GetNode().AddChild("Caret").Add<Image>();
    _caret->SetRaycastTarget(false);
    ShowText();
    ShowCaret();
}

std::string TextField::GetText() const {
    return EncodeUtf8(_characters);
}

void TextField::SetText(std::string_view text) {
    if (Printable(text) != _characters) Replace(0, _characters.size(), text);
}

void TextField::SetReadOnly(bool readOnly) {
    _readOnly = readOnly;
    if (readOnly) SetFocused(false);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (_readOnly || !_label) return;
    SetFocused(true);
    const float x =
        _label->GetNode().InverseTransformPoint({event.Position, 0}).x - _label->GetRect().LocalRect().Min().x;
    // Finds the gap nearest to the press. With characters 20 wide, x = 25 lies past the first
    // one's middle at 10 but not the second's at 30, so the caret goes to index 1.
    std::size_t index = 0;
    while (index < _characters.size() && (CaretX(index) + CaretX(index + 1)) / 2 < x) ++index;
    MoveCaret(index);
}

void TextField::Update() {
    if (!_focused) return;
    const PointerState& pointer = Input::Instance().Pointer();
    if (pointer.Pressed && EventSystem::Instance().PressTarget(pointer.Position) != &GetNode())
        return SetFocused(false);
    // Another field may have switched it off on losing the focus to this one.
    Input::Instance().SetTextEntryActive(true);
    ReadKeys();
    ShowCaret();
}

void TextField::SetFocused(bool focused) {
    // A field that was not focused stops here, so disabling it cannot switch off text entry for
    // another one.
    if (std::exchange(_focused, focused) == focused) return;
    Input::Instance().SetTextEntryActive(focused);
    ShowCaret();
}

void TextField::ReadKeys() {
    const Input& input = Input::Instance();
    for (const Key key : input.KeyStrokes()) {
        const bool atStart = _caretIndex == 0, atEnd = _caretIndex == _characters.size();
        if (key == Key::Enter) return SetFocused(false);
        if (key == Key::Backspace && !atStart) Replace(_caretIndex - 1, 1, "");
        if (key == Key::Delete && !atEnd) Replace(_caretIndex, 1, "");
        if (key == Key::Left && !atStart) MoveCaret(_caretIndex - 1);
        if (key == Key::Right && !atEnd) MoveCaret(_caretIndex + 1);
        if (key == Key::Home) MoveCaret(0);
        if (key == Key::End) MoveCaret(_characters.size());
    }
    if (!input.TypedText().empty()) Replace(_caretIndex, 0, input.TypedText());
}

void TextField::Replace(std::size_t first, std::size_t count, std::string_view text) {
    // The characters to be replaced make room first: with 250 present and 3 of them going, 7 new
    // ones fit. `count` must not exceed the present length.
    const std::u32string added = Printable(text).substr(0, kMaxLength - (_characters.size() - count));
    if (count == 0 && added.empty()) return;
    _characters.replace(first, count, added);
    MoveCaret(first + added.size());
    ShowText();
    // Comes last, so that a handler finds the text, the caret and the label in agreement.
    if (OnChanged) OnChanged(GetText());
}

void TextField::MoveCaret(std::size_t index) {
    _caretIndex = index;
    // Restarts the blinking, which keeps the caret visible for the first half period after each
    // move.
    _caretMoveTime = Clock::Instance().UnscaledTime();
}

// From the label's left edge to the left of this character.
float TextField::CaretX(std::size_t index) const {
    float x = 0;
    for (const PlacedGlyph& glyph : _label->Layout().Glyphs) {
        if (glyph.Character < index) x += glyph.Advance;
    }
    return x;
}

void TextField::ShowText() {
    if (_label) _label->SetText(GetText());
    if (_placeholder) _placeholder->GetNode().SetActive(_characters.empty());
}

void TextField::ShowCaret() {
    if (!_caret) return;
    const double blink = std::fmod((Clock::Instance().UnscaledTime() - _caretMoveTime) / kBlinkPeriod, 1);
    _caret->SetColor(_focused && blink < 0.5 ? _label->GetColor() : kClear);

    // The label reaches out to the left of its window as far as it takes to keep the caret in sight.
    RectTransform& rect = _label->GetRect();
    float hidden = 0;
    if (_focused) {
        const float x = CaretX(_caretIndex);
        // The label's width includes what reaches out to the left, so adding the negative offset
        // gives back the window's width: 250 - 50 - 4 leaves 196.
        const float room = std::max(0.0f, rect.Size().x + rect.OffsetMin().x - kCaretWidth);
        // Keeps the present shift if it can, but leaves no gap behind the text's end. With 300 of
        // text and 196 of room, a caret at the end needs a shift of 104; moved back to 80 it
        // lowers the shift to 80, which puts it at the window's left edge.
        hidden =
            std::clamp(std::min(-rect.OffsetMin().x, CaretX(_characters.size()) - room), std::max(0.0f, x - room), x);
        _caret->GetRect().Place(align::kLeft, {kCaretWidth, _label->FontSize() * kCaretHeight}, {x, 0});
    }
    rect.SetOffsetMin({-hidden, rect.OffsetMin().y});
}

}  // namespace halvane::engine
