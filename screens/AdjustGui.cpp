#include "screens/AdjustGui.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(AdjustGui) {}

void AdjustGui::Awake() {
    xScale = static_cast<float>(eng::Screen::width()) / 800.0f;
    yScale = static_cast<float>(eng::Screen::height()) / 480.0f;
}

void AdjustGui::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("xScale", &xScale, 0.0f);
    f.Field("yScale", &yScale, 0.0f);
}
