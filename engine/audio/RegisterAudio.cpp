#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace eng {

void RegisterAudioComponents() {
    RegisterComponent<AudioSource>();
    RegisterComponent<AudioListener>();
}

}  // namespace eng
