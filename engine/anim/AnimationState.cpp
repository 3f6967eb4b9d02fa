/*
 * Sets up a clip's playing state and moves its playhead.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

namespace eng {

// wrapMode is declared before source, so it reads clip before the move empties it.
AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode()), source(std::move(clip)) {}

void AnimationState::SetTime(float seconds) {
    playhead = std::isfinite(seconds) ? seconds : 0.0f;
    includeStart = true;
}

}  // namespace eng
