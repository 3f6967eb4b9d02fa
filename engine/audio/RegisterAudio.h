#pragma once
// Registration of the audio component types, so that scene content can name them before any code has
// added one. The runner calls it once at start with the other subsystems' lists.

namespace eng {

void RegisterAudio();

}  // namespace eng
