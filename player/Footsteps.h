#pragma once
// The player's footsteps: one step sound per bob cycle, chosen by what the player stands on, and the
// landing clips the walker and the water volumes play.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class Footsteps : public eng::Component {
    ENG_COMPONENT(Footsteps);

    /// Plays one step sound now (nothing airborne or within 0.4 s of a landing on the ground).
    void FootstepSfx();

    eng::Ref<eng::GameObject> playerObj;       // its own object, taken when it starts
    eng::Ref<eng::Transform> cameraTransform;  // the main camera, taken when it starts
    std::string materialType;                  // tag of the ground below (written by the walker)
    float volumeAmt = 1.0f;                    // volume of the step last played
    eng::AudioClipPtr footStepClip;            // the step last played
    float dirtStepVol = 1.0f;
    std::vector<eng::AudioClipPtr> dirtSteps;
    float woodStepVol = 1.0f;
    std::vector<eng::AudioClipPtr> woodSteps;
    float metalStepVol = 1.0f;
    std::vector<eng::AudioClipPtr> metalSteps;
    float waterSoundVol = 1.0f;
    std::vector<eng::AudioClipPtr> waterSounds;
    float climbSoundVol = 1.0f;
    std::vector<eng::AudioClipPtr> climbSounds;
    eng::AudioClipPtr dirtLand, metalLand, woodLand, waterLand;

    static constexpr float kLandingQuietSeconds = 0.4f;

protected:
    void Start() override;
};
