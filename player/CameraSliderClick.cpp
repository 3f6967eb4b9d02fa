#include "player/CameraSliderClick.h"

ENG_DESCRIBE(CameraSliderClick) {}

void CameraSliderClick::OnPress(bool pressed) { bClickCameraSlider = pressed; }

void CameraSliderClick::OnClick() { bClickCameraSlider = false; }
