#pragma once
// The clip player's one registration entry: its component type, so scene and template content can
// name "Animation" before any code has added one.

namespace eng {

/// Registers Animation. Safe to call more than once.
void RegisterAnim();

}  // namespace eng
