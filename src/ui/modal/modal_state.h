// What the modal stack asks a screen or popup to do.
#pragma once

namespace halvane {

enum class ModalState { Show, Hide, Suspend, Resume };

}  // namespace halvane
