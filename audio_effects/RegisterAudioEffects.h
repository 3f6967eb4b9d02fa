#pragma once
// The sound subsystem's registration: the sound banks and the effects manager, with their class-level fields.

/// Safe to call more than once.
void RegisterAudioEffects();
