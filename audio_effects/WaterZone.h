#pragma once
// Water: a trigger volume whose collider's top face is the surface. The walker inside swims; with the
// camera under the surface the scene switches to an underwater look and sound until it comes up again
// inside a water volume. Entries from the air splash.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
namespace eng {
class AudioSource;
class Collider;
class Light;
class ParticleSystem;
}  // namespace eng

class WaterZone : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(WaterZone);

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    /// The top of the volume's collider: the water surface.
    float Surface() const;

    eng::Ref<eng::GameObject> playerObj;
    eng::Ref<eng::GameObject> weaponObj;
    bool swimTimeState = false;    // the swim start was recorded for this stay
    bool holdBreathState = false;  // the underwater look is on
    eng::AudioClipPtr underwaterSound;
    eng::Ref<eng::AudioSource> audioSource;
    std::vector<eng::Ref<eng::AudioSource>> aboveWaterAudioSources;  // paused under water
    bool flipWaterPlane = true;
    eng::Ref<eng::Transform> waterPlane;
    glm::vec3 waterPlaneRot{0.0f};
    eng::Ref<eng::ParticleSystem> rippleEffect;
    eng::Ref<eng::ParticleSystem> particlesEffect;
    float particlesYPos = 0.0f;
    float particleForwardPos = 0.0f;
    eng::Ref<eng::Transform> waterSplash;  // its child "FastSplash" is the low splash
    glm::vec3 splashPos{0.0f};
    eng::Ref<eng::Transform> splashTrail;
    glm::vec3 trailPos{0.0f};
    float splashTrailTime = 0.0f;
    eng::Ref<eng::Light> SunlightObj;
    glm::vec4 underwaterSunightColor{0.15f, 0.32f, 0.4f, 1.0f};
    glm::vec4 origSunightColor{0.15f, 0.32f, 0.4f, 1.0f};

    bool underwaterFogEnabled = true;
    int underwaterFogMode = 1;  // linear
    glm::vec4 underwaterFogColor{0.15f, 0.32f, 0.4f, 1.0f};
    glm::vec4 underwaterLightColor{0.15f, 0.32f, 0.4f, 1.0f};
    float underwaterFogDensity = 0.15f;
    float underwaterLinearFogStart = 0.0f;
    float underwaterLinearFogEnd = 15.0f;

    bool fogEnabled = false;
    int origFogMode = 1;
    glm::vec4 origFogColor{0.15f, 0.32f, 0.4f, 1.0f};
    glm::vec4 origLightColor{0.15f, 0.32f, 0.4f, 1.0f};
    float origFogDensity = 0.15f;
    float origLinearFogStart = 15.0f;
    float origLinearFogEnd = 30.0f;

    eng::Ref<eng::Transform> myTransform;
    eng::Ref<eng::Transform> mainCamTransform;

    static constexpr float kUnderwaterVolume = 0.8f;
    /// The scene's sun, taken when no light is set on the volume.
    static constexpr const char* kSunName = "Sun";

protected:
    void Start() override;

private:
    /// The player, weapon root and camera from the main camera's kick component, once they exist.
    void FindRig();
    void FindSun();
    FPSRigidBodyWalker* Walker() const;
    void Stay(const eng::Collider& player);
    void Dive();
    void Surfaced();
    void Splash(const eng::Collider& other);
    void SetPlaneFlip(float angle);
    static void SetEmission(eng::ParticleSystem* ps, bool on, bool withRenderer);

    bool rigMissingLogged = false;
};
