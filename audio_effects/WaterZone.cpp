/*
 * Compares the player and the camera with the water surface while the player is inside a trigger
 * volume, and sets the walker's swim flags, the effects and the scene's look to match. Trigger
 * callbacks drive it: an entry may splash, and each stay call for the player runs Stay, which
 * picks between the underwater, standing and moving cases. Dive and Surfaced are a pair around
 * holdBreathState, so neither repeats while the camera stays on one side. Start has to save the
 * scene's fog and light values first, because Surfaced writes them back.
 */
#include "audio_effects/WaterZone.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "player/CameraKick.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/PlayerWeapons.h"

// The saved scene values, the looping source and the two state flags are not listed, since Start
// and the trigger callbacks fill them in.
ENG_DESCRIBE(WaterZone) {
    d.Field("playerObj", &WaterZone::playerObj);
    d.Field("weaponObj", &WaterZone::weaponObj);
    d.Field("underwaterSound", &WaterZone::underwaterSound);
    d.Field("aboveWaterAudioSources", &WaterZone::aboveWaterAudioSources);
    d.Field("flipWaterPlane", &WaterZone::flipWaterPlane);
    d.Field("waterPlane", &WaterZone::waterPlane);
    d.Field("waterPlaneRot", &WaterZone::waterPlaneRot);
    d.Field("rippleEffect", &WaterZone::rippleEffect);
    d.Field("particlesEffect", &WaterZone::particlesEffect);
    d.Field("waterSplash", &WaterZone::waterSplash);
    d.Field("splashTrail", &WaterZone::splashTrail);
    d.Field("SunlightObj", &WaterZone::SunlightObj);
    d.Field("underwaterSunightColor", &WaterZone::underwaterSunightColor);
    d.Field("underwaterFogEnabled", &WaterZone::underwaterFogEnabled);
    d.Field("underwaterFogMode", &WaterZone::underwaterFogMode);
    d.Field("underwaterFogColor", &WaterZone::underwaterFogColor);
    d.Field("underwaterLightColor", &WaterZone::underwaterLightColor);
    d.Field("underwaterFogDensity", &WaterZone::underwaterFogDensity);
    d.Field("underwaterLinearFogStart", &WaterZone::underwaterLinearFogStart);
    d.Field("underwaterLinearFogEnd", &WaterZone::underwaterLinearFogEnd);
}

namespace {
constexpr float kPlayerSwimDepth = 0.6f;    // player top this far above the surface or less: swimming
constexpr float kPlayerBelowDepth = 0.5f;   // ... this far or less: below water
constexpr float kCameraUnder = 0.02f;       // camera this far below the surface: the underwater look
constexpr float kObjectSplashDepth = 0.3f;  // objects entering deeper than this make no splash
constexpr float kParticleFloor = 2.04f;
constexpr float kParticleAhead = 3.25f;
constexpr float kSurfaceLift = 0.0005f;
constexpr float kTrailInterval = 0.075f;

// The player is not covered here; OnTriggerEnter deals with it before asking this.
bool Splashes(const eng::GameObject& o) {
    return o.CompareTag("Usable") || o.CompareTag("Metal") || o.CompareTag("Wood") || o.CompareTag("Glass") ||
           o.name == "Chest";
}

/// Each child of `root` put at (x, height, z) (the child named `low`, if any, at `lowHeight`), turned
/// from world up to the root's up axis, and played. Returns the point of the last child placed.
glm::vec3 PlayChildren(eng::Transform* root, const glm::vec3& at, float height, const char* low,
                       float lowHeight) {
    // With no children the caller gets its own point back.
    glm::vec3 placed = at;
    const glm::quat turn(glm::vec3(0, 1, 0), root->up());  // the shortest turn from world up
    for (size_t i = 0; i < root->childCount(); ++i) {
        eng::Transform* child = root->GetChild(i);
        const bool isLow = low && child->gameObject()->name == low;
        placed = {at.x, isLow ? lowHeight : height, at.z};
        child->SetPosition(placed);
        child->SetRotation(turn);
        if (auto* ps = child->gameObject()->GetComponent<eng::ParticleSystem>()) ps->Play();
    }
    return placed;
}
}  // namespace

void WaterZone::Start() {
    myTransform = transform();
    FindRig();
    // The loop is only prepared here; Dive starts it and Surfaced pauses it.
    auto* source = gameObject()->AddComponent<eng::AudioSource>();
    source->clip = underwaterSound;
    source->loop = true;
    source->playOnAwake = false;
    source->volume = kUnderwaterVolume;
    audioSource = source;

    // Taken once, at start. Surfaced writes these values back, so a fog or ambient change made
    // later is overwritten at the next surfacing.
    fogEnabled = eng::RenderSettings::fog;
    origFogColor = eng::RenderSettings::fogColor;
    origFogDensity = eng::RenderSettings::fogDensity;
    origFogMode = static_cast<int>(eng::RenderSettings::fogMode);
    origLinearFogStart = eng::RenderSettings::fogStartDistance;
    origLinearFogEnd = eng::RenderSettings::fogEndDistance;
    origLightColor = eng::RenderSettings::ambientLight;
    // A light that is already set wins; the search by name is only for an empty reference.
    if (!SunlightObj) FindSun();
    // The colour has to be read before the first Dive replaces it.
    if (const eng::Light* sun = SunlightObj.Get()) origSunightColor = sun->color;
    SetEmission(rippleEffect.Get(), false, false);
}

// Worked out afresh for each use. Without a collider the object's own height stands in for the
// surface.
float WaterZone::Surface() const {
    const auto* c = gameObject()->GetComponent<eng::Collider>();
    return c ? c->bounds().max.y : transform()->position().y;
}

// Accepts only a directional light; otherwise SunlightObj stays empty and Dive and Surfaced skip
// the sun.
void WaterZone::FindSun() {
    // A water volume placed with its map cannot point at the mission scene's own light, so it takes the
    // scene's sun by its name.
    eng::GameObject* sun = eng::GameObject::Find(kSunName);
    auto* light = sun ? sun->GetComponent<eng::Light>() : nullptr;
    if (light && light->type == eng::LightType::Directional) {
        SunlightObj = light;
        return;
    }
    eng::LogWarning("WaterZone \"" + gameObject()->name + "\": no directional light named \"" + kSunName +
                    "\" in the scene, the sun keeps its colour under water");
}

// Called from Start and again from the trigger callbacks, because the player and camera may appear
// later than the volume. It does nothing once both are known, and it fills only empty player and
// weapon references, so ones set beforehand are kept.
void WaterZone::FindRig() {
    if (playerObj && mainCamTransform) return;
    eng::Camera* cam = PlayerWeapons::FindMainCamera();
    if (!cam) {
        // Stay calls would repeat the warning, so it is given once per volume.
        if (!rigMissingLogged)
            eng::LogWarning("WaterZone \"" + gameObject()->name +
                            "\": no main camera, the water cannot find the player");
        rigMissingLogged = true;
        return;
    }
    mainCamTransform = cam->transform();
    if (auto* kick = cam->gameObject()->GetComponent<CameraKick>()) {
        if (!playerObj) playerObj = kick->playerObj;
        if (!weaponObj) weaponObj = kick->weaponObj;
    }
}

FPSRigidBodyWalker* WaterZone::Walker() const {
    const eng::GameObject* p = playerObj.Get();
    return p ? p->GetComponent<FPSRigidBodyWalker>() : nullptr;
}

// A missing system is ignored. With withRenderer the renderer is switched too, which also hides
// particles already emitted.
void WaterZone::SetEmission(eng::ParticleSystem* ps, bool on, bool withRenderer) {
    if (!ps) return;
    ps->enableEmission = on;
    if (!withRenderer) return;
    if (auto* r = ps->gameObject()->GetComponent<eng::ParticleSystemRenderer>()) r->enabled = on;
}

// Only the z angle changes; the x and y set in waterPlaneRot hold.
void WaterZone::SetPlaneFlip(float angle) {
    waterPlaneRot.z = angle;
    if (eng::Transform* plane = waterPlane.Get(); plane && flipWaterPlane)
        plane->SetLocalEulerAngles(waterPlaneRot);
}

void WaterZone::OnTriggerEnter(eng::Collider& other) {
    FindRig();  // the rig may come after the map
    eng::GameObject* o = other.gameObject();
    if (o->CompareTag("Player")) {
        const FPSRigidBodyWalker* w = Walker();
        if (!w || (w->grounded && !w->jumping)) return;  // walked in: the stay handling does the rest
        // Sets the swim state at once instead of waiting for the first stay call.
        Stay(other);
        Splash(other);
        return;
    }
    // With the surface at 10 the limit is 9.7: an object whose origin is at 9.8 splashes, one at
    // 9.6 does not.
    if (!Splashes(*o) || o->transform()->position().y <= Surface() - kObjectSplashDepth) return;
    Splash(other);
}

void WaterZone::Splash(const eng::Collider& other) {
    const glm::vec3 at = other.transform()->position();
    const eng::GameObject* p = playerObj.Get();
    // The sound comes from the player's Footsteps even when a prop made the splash, so without a
    // player the splash is silent.
    if (const Footsteps* steps = p ? p->GetComponent<Footsteps>() : nullptr; steps && steps->waterLand)
        eng::AudioSource::PlayClipAtPoint(steps->waterLand, at, 1.0f);
    if (eng::Transform* splash = waterSplash.Get()) {
        // FastSplash goes 0.15 below the surface, the other children 0.01 above it.
        const float s = Surface();
        splashPos = PlayChildren(splash, at, s + 0.01f, "FastSplash", s - 0.15f);
    }
}

void WaterZone::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    FindRig();
    Stay(other);
}

void WaterZone::Stay(const eng::Collider& player) {
    FPSRigidBodyWalker* w = Walker();
    // Dive relies on this check and uses the walker without one of its own.
    if (!w) return;
    const float surface = Surface();
    const float top = player.bounds().max.y;
    w->inWater = true;
    // With the surface at 10, a collider top at 10.55 swims (9.95) but is not below water (10.05);
    // at 10.4 both hold.
    if (top - kPlayerSwimDepth <= surface) {
        w->swimming = true;
        // The start time is recorded once per stay in the water. OnTriggerExit rearms it, so
        // bobbing above the swim depth does not restart it.
        if (!swimTimeState) {
            w->swimStartTime = eng::Time::time();
            swimTimeState = true;
        }
        w->belowWater = top - kPlayerBelowDepth <= surface;
    } else {
        w->swimming = false;
    }
    const eng::Transform* cam = mainCamTransform.Get();
    if (!cam) return;
    const glm::vec3 c = cam->position();
    if (c.y + kCameraUnder <= surface) {
        if (!holdBreathState) Dive();
        // With the surface at 10 the limit is 7.96. A camera at 9 keeps the particles at 7.96,
        // straight below it; a camera at 5 gets them at its own height, pushed 3.25 along its
        // view.
        if (surface - kParticleFloor <= c.y) {
            particlesYPos = surface - kParticleFloor;
            particleForwardPos = 0.0f;
        } else {
            particlesYPos = c.y;
            particleForwardPos = kParticleAhead;
        }
        if (eng::ParticleSystem* ps = particlesEffect.Get())
            ps->transform()->SetPosition(glm::vec3(c.x, particlesYPos, c.z) +
                                         cam->forward() * particleForwardPos);
        // Ripples and trails belong to the surface, so they are skipped while the camera is under
        // it.
        return;
    }
    // Here the camera is above the surface, so a look left on by Dive ends now.
    if (holdBreathState) Surfaced();
    const eng::GameObject* p = playerObj.Get();
    const glm::vec3 at = p ? p->transform()->position() : c;
    // No movement input shows the ripple; any input swaps it for the trail.
    if (w->inputX == 0.0f && w->inputY == 0.0f) {
        SetEmission(rippleEffect.Get(), true, false);
        if (eng::ParticleSystem* ripple = rippleEffect.Get())
            ripple->transform()->SetPosition({at.x, surface + kSurfaceLift, at.z});
        return;
    }
    SetEmission(rippleEffect.Get(), false, false);
    const float now = eng::Time::time();
    // Limits the trail to one burst per interval: with calls 0.02 s apart, 0.06 is too soon and
    // 0.08 plays.
    if (now - splashTrailTime <= kTrailInterval) return;
    if (eng::Transform* trail = splashTrail.Get())
        trailPos = PlayChildren(trail, at, surface + kSurfaceLift, nullptr, 0.0f);
    splashTrailTime = now;
}

// Runs on the first stay call with the camera under the surface. A scene setting changed here
// needs its counterpart in Surfaced, or it would outlast the dive.
void WaterZone::Dive() {
    FPSRigidBodyWalker* w = Walker();
    w->holdingBreath = true;
    w->diveStartTime = eng::Time::time();
    if (eng::AudioSource* a = audioSource.Get()) a->Play();
    for (const auto& s : aboveWaterAudioSources)
        if (eng::AudioSource* a = s.Get()) a->Pause();
    SetEmission(particlesEffect.Get(), true, true);
    SetEmission(rippleEffect.Get(), false, false);
    // The muzzle flash takes the fog's colour but keeps its own alpha.
    if (const eng::GameObject* weapons = weaponObj.Get())
        if (auto* root = weapons->GetComponent<PlayerWeapons>())
            root->waterMuzzleFlashColor = {underwaterFogColor.r, underwaterFogColor.g, underwaterFogColor.b,
                                           root->waterMuzzleFlashColor.a};
    eng::RenderSettings::fog = underwaterFogEnabled;
    eng::RenderSettings::fogColor = underwaterFogColor;
    eng::RenderSettings::fogDensity = underwaterFogDensity;
    eng::RenderSettings::fogMode = static_cast<eng::FogMode>(underwaterFogMode);
    eng::RenderSettings::fogStartDistance = underwaterLinearFogStart;
    eng::RenderSettings::fogEndDistance = underwaterLinearFogEnd;
    eng::RenderSettings::ambientLight = underwaterLightColor;
    if (eng::Light* sun = SunlightObj.Get()) sun->color = underwaterSunightColor;
    SetPlaneFlip(180.0f);
    holdBreathState = true;
}

// Undoes Dive's scene changes from the values saved in Start. Unlike Dive it allows for a missing
// walker.
void WaterZone::Surfaced() {
    if (FPSRigidBodyWalker* w = Walker()) w->holdingBreath = false;
    if (eng::AudioSource* a = audioSource.Get()) a->Pause();
    for (const auto& s : aboveWaterAudioSources)
        if (eng::AudioSource* a = s.Get()) a->Play();
    SetEmission(particlesEffect.Get(), false, true);
    eng::RenderSettings::fog = fogEnabled;
    eng::RenderSettings::fogColor = origFogColor;
    eng::RenderSettings::fogDensity = origFogDensity;
    eng::RenderSettings::fogMode = static_cast<eng::FogMode>(origFogMode);
    eng::RenderSettings::fogStartDistance = origLinearFogStart;
    eng::RenderSettings::fogEndDistance = origLinearFogEnd;
    eng::RenderSettings::ambientLight = origLightColor;
    if (eng::Light* sun = SunlightObj.Get()) sun->color = origSunightColor;
    SetPlaneFlip(0.0f);
    holdBreathState = false;
}

void WaterZone::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    // Lets the next entry record a new swim start.
    swimTimeState = false;
    SetEmission(rippleEffect.Get(), false, false);
    SetEmission(particlesEffect.Get(), false, false);
    if (FPSRigidBodyWalker* w = Walker()) {
        w->inWater = false;
        w->belowWater = false;
        w->swimming = false;
        w->holdingBreath = false;
        w->canWaterJump = true;
    }
}
