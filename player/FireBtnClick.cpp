/*
 * Tracks the held fire button in one class-wide flag, which both a release and a click clear.
 */
#include "player/FireBtnClick.h"

#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(FireBtnClick) {}

void FireBtnClick::OnPress(bool pressed) { bPressedFireBtn = pressed; }

void FireBtnClick::OnClick() { bPressedFireBtn = false; }

void FireBtnClick::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("bPressedFireBtn", &bPressedFireBtn, false);
}
