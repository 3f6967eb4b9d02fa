#pragma once
// The widget toolkit's one registration entry: its component types, for the content loader, and
// the touch dispatch of the UI phase, and the widgets' 2D drawing of every frame.

namespace eng {

/// Registers the widget types (UIRect, UIRoot, UISprite, UILabel, UIButton, UISlider, UIProgressBar,
/// UIPanel, UIGrid, UIScrollView, UIDragScrollView, UIEventListener, the tweens, UINumericEntry,
/// UILoadProgress) and the canvas types (Canvas, CanvasScaler, RectTransform, Image, Text, Button),
/// and installs UIEventSystem and UIDrawListBuilder.
/// Safe to call more than once.
void RegisterUi();

}  // namespace eng
