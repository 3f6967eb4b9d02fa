#pragma once
// The four-bar crosshair of the mission HUD: bars around the screen centre that spread apart while
// firing and close again; the spread is the class-level lSize the mission start sets from the gloves.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Scene.h"

class ArmR : public eng::Component {
    ENG_COMPONENT(ArmR);

    /// Initialisation: spread 30, the screen centre, the bars' minimum sizes.
    void InitArm();
    /// The per-frame refresh (called by the move zone).
    void UpdateArm();
    /// One step of spreading and of closing.
    void EnlargeArms();
    void SmallArms();
    /// Gives a bar a width (W) or height (H) of at least 1.
    void AdjustArmW(eng::GameObject* image);
    void AdjustArmH(eng::GameObject* image, float minimum = 1.0f);
    static void ResetStatics() {
        lSize = 8.0f;
        lsSize = 8.0f;
    }

    std::vector<eng::Ref<eng::GameObject>> arms;            // bar images: 0 top, 1 bottom, 2 left, 3 right
    std::vector<float> preArmsPos{0.0f, 0.0f, 0.0f, 0.0f};  // rest offsets of the bars
    eng::Ref<eng::GameObject> canvas;                       // the object named "Canvas" beside the crosshair
    glm::vec3 armSightVec3{0.0f};                           // screen centre, pixels
    glm::vec3 armVec3{0.0f};                                // the hip aim point (not set here)
    float fireTime = 0.0f;

    inline static float lSize = 8.0f;   // spread, canvas units
    inline static float lsSize = 8.0f;  // nothing reads it

    static constexpr float kPulseSeconds = 0.08f;
    static constexpr float kSpreadRate = 20.0f;
    static constexpr float kCloseRate = 5.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void FindParts();
    void MoveBars(float factor, float spread);
};
