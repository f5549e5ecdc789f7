// The three stacks on which screens and popups are kept.
#pragma once

namespace halvane {

enum class ModalCategory { Screen, Popup, ModalPopup };

}  // namespace halvane
