// The sounds of widgets.
#pragma once

#include "ui/theme/styles.h"

namespace halvane {

// Plays it once on the app's audio source; a pitch of 0 leaves it as it is. Does nothing for a theme without the sound.
void PlayWidgetSound(const SoundPtr& sound, float pitch = 0);

}  // namespace halvane
