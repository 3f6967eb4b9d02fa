#include "player/FireBtnClick.h"

ENG_DESCRIBE(FireBtnClick) {}

void FireBtnClick::OnPress(bool pressed) { bPressedFireBtn = pressed; }

void FireBtnClick::OnClick() { bPressedFireBtn = false; }
