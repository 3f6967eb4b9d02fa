/*
 * Raises the shared flag while the slider is pressed and lowers it on release and again on click.
 */
#include "player/CameraSliderClick.h"

#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(CameraSliderClick) {}

void CameraSliderClick::OnPress(bool pressed) { bClickCameraSlider = pressed; }

void CameraSliderClick::OnClick() { bClickCameraSlider = false; }

void CameraSliderClick::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("bClickCameraSlider", &bClickCameraSlider, false);
}
