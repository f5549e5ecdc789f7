// One line of text that the player can edit.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/text.h"

namespace halvane::engine {

// Goes on a node with a background image. A press on it starts the editing; Enter, or a press elsewhere, ends it.
class TextField final : public CanvasBehaviour, public IPointerDownHandler {
public:
    static constexpr std::size_t kMaxLength = 254;  // characters; the longest e-mail address

    // Also called for a SetText that changes the text.
    std::function<void(const std::string&)> OnChanged;

    // `label` shows the text and `placeholder` is shown while there is none. The label must fill its parent, which is
    // made to clip it.
    void SetLabels(Text& label, Text* placeholder = nullptr);

    std::string GetText() const;
    void SetText(std::string_view text);
    void SetReadOnly(bool readOnly);
    bool IsFocused() const { return _focused; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnDisable() override { SetFocused(false); }
    void Update() override;

    void SetFocused(bool focused);
    void ReadKeys();
    void Replace(std::size_t first, std::size_t count, std::string_view text);
    void MoveCaret(std::size_t index);
    float CaretX(std::size_t index) const;
    void ShowText();
    void ShowCaret();

    Ref<Text> _label;
    Ref<Text> _placeholder;
    Ref<Image> _caret;
    std::u32string _characters;
    std::size_t _caretIndex = 0;
    double _caretMoveTime = 0;
    bool _focused = false;
    bool _readOnly = false;
};

}  // namespace halvane::engine
