/*
 * Picks a random clip for the surface or medium the player is in and plays it at the camera. Start
 * caches the player object and camera; FootstepSfx then reads the walker's state on each call, so
 * nothing about the ground is remembered here beyond materialType. The method is also registered
 * by name in the descriptor.
 */
#include "player/Footsteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "player/FPSRigidBodyWalker.h"

ENG_DESCRIBE(Footsteps) {
    d.Field("dirtStepVol", &Footsteps::dirtStepVol);
    d.Field("dirtSteps", &Footsteps::dirtSteps);
    d.Field("woodStepVol", &Footsteps::woodStepVol);
    d.Field("woodSteps", &Footsteps::woodSteps);
    d.Field("metalStepVol", &Footsteps::metalStepVol);
    d.Field("metalSteps", &Footsteps::metalSteps);
    d.Field("waterSoundVol", &Footsteps::waterSoundVol);
    d.Field("waterSounds", &Footsteps::waterSounds);
    d.Field("climbSoundVol", &Footsteps::climbSoundVol);
    d.Field("climbSounds", &Footsteps::climbSounds);
    d.Field("dirtLand", &Footsteps::dirtLand);
    d.Field("metalLand", &Footsteps::metalLand);
    d.Field("woodLand", &Footsteps::woodLand);
    d.Field("waterLand", &Footsteps::waterLand);
    d.Field("materialType", &Footsteps::materialType);
    d.Method("FootstepSfx", &Footsteps::FootstepSfx);
}

void Footsteps::Start() {
    playerObj = gameObject();
    if (eng::Camera* cam = eng::Camera::main()) cameraTransform = cam->transform();
}

void Footsteps::FootstepSfx() {
    const eng::GameObject* player = playerObj ? playerObj.Get() : gameObject();
    const FPSRigidBodyWalker* walker = player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
    if (!walker) return;
    const std::vector<eng::AudioClipPtr>* steps = nullptr;
    float volume = 1.0f;
    // The order sets priority: climbing beats water, and water beats ground, so a climber touching
    // water still gets climbing sounds.
    if (walker->climbing) {
        steps = &climbSounds;
        volume = climbSoundVol;
    } else if (walker->inWater) {
        steps = &waterSounds;
        volume = waterSoundVol;
    } else if (walker->grounded) {
        // Only ground steps wait out a landing: after landing at 10.0 s, a step at 10.3 is silent
        // and one at 10.5 plays.
        if (eng::Time::time() - walker->landStartTime <= kLandingQuietSeconds) return;
        if (materialType == "Wood") {
            steps = &woodSteps;
            volume = woodStepVol;
        } else if (materialType == "Metal") {
            steps = &metalSteps;
            volume = metalStepVol;
        } else {
            // Any other tag, including an empty one, falls back to dirt.
            steps = &dirtSteps;
            volume = dirtStepVol;
        }
    }
    if (!steps || steps->empty()) return;  // airborne, or content without clips for this ground
    // The index relies on Range excluding its upper bound: three clips must give 0 to 2.
    footStepClip = (*steps)[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(steps->size())))];
    volumeAmt = volume;
    const eng::Transform* cam = cameraTransform.Get();
    eng::AudioSource::PlayClipAtPoint(footStepClip, cam ? cam->position() : player->transform()->position(),
                                      volumeAmt);
}
