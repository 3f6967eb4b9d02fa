#pragma once
// The animation area's registration: the clip player and the animator, so scene and template
// content can name "Animation" and "Animator" before any code has added one.

namespace eng {

/// Registers Animation and Animator. Safe to call more than once.
void RegisterAnim();

}  // namespace eng
