#include "screens/AdjustGui.h"

#include "engine/platform/Screen.h"

ENG_DESCRIBE(AdjustGui) {}

void AdjustGui::Awake() {
    xScale = static_cast<float>(eng::Screen::width()) / 800.0f;
    yScale = static_cast<float>(eng::Screen::height()) / 480.0f;
}
