#pragma once
// TargetCamera: the watcher of the zombie mission's crystal. When the crystal's health falls below 0 the
// mission is lost (titled "TIME UP"), once; otherwise it keeps the crystal's health fraction.

#include "engine/scene/Scene.h"

class TargetCamera : public eng::Component {
    ENG_COMPONENT(TargetCamera);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    float rotationSpeed = 30.0f;  // content; nothing turns the watcher
    float preBlood = 0.0f;        // the crystal health last seen
    bool bLive = true;            // the crystal still stands

    inline static float sliderValue = 0.0f;  // crystal health / full crystal health

    static constexpr int kCrystalLostReason = 1;  // the result screen titles it "TIME UP"

protected:
    void Update() override;
};
