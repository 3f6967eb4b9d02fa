#pragma once
// The widget toolkit's one registration entry: its component types, for the content loader, and
// the touch dispatch of the UI phase, and the widgets' 2D drawing of every frame.

namespace eng {

/// Registers UIRect, UIRoot, UISprite, UILabel, UIButton and UISlider and installs UIEventSystem and
/// UIDrawListBuilder.
/// Safe to call more than once.
void RegisterUi();

}  // namespace eng
