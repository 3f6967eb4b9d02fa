/*
 * Passes the two audio component types, AudioSource and AudioListener, to RegisterComponent.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace eng {

void RegisterAudio() {
    RegisterComponent<AudioSource>();
    RegisterComponent<AudioListener>();
}

}  // namespace eng
