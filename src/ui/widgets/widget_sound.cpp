/*
 * Turns a widget's sound into an audio entity, with a pitch only when one is given.
 */
#include "ui/widgets/widget_sound.h"

#include "app/audio/audio_requests.h"
#include "contexts/contexts.h"

namespace halvane {

void PlayWidgetSound(const SoundPtr& sound, float pitch) {
    if (!sound) return;
    AudioEntity& audio = CreateAppAudio(Contexts::sharedInstance().audio, sound);
    if (pitch != 0) audio.AddPitch(pitch);
}

}  // namespace halvane
