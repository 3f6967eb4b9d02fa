/*
 * Turns one raycast hit into a visual effect and a sound. ImpactEffects sorts out enemies by tag
 * first; for other hits it takes the effect and clip array from SurfaceOfLayer, asks Root for the
 * held weapon to set the volume, and plays the clip at the hit point. Spawn places and turns the
 * effect in both cases. The chosen clip and volume stay in hitSound and hitVolumeAmt until the
 * next impact that makes a sound.
 */
#include "player/WeaponEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/components/Physics.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(WeaponEffects) {
    d.Field("weaponObj", &WeaponEffects::weaponObj);
    d.Field("markObj", &WeaponEffects::markObj);
    d.Field("defaultImpactSounds", &WeaponEffects::defaultImpactSounds);
    d.Field("metalImpactSounds", &WeaponEffects::metalImpactSounds);
    d.Field("woodImpactSounds", &WeaponEffects::woodImpactSounds);
    d.Field("waterImpactSounds", &WeaponEffects::waterImpactSounds);
    d.Field("glassImpactSounds", &WeaponEffects::glassImpactSounds);
    d.Field("fleshImpactSounds", &WeaponEffects::fleshImpactSounds);
    d.Field("defaultImpactSoundsMelee", &WeaponEffects::defaultImpactSoundsMelee);
    d.Field("metalImpactSoundsMelee", &WeaponEffects::metalImpactSoundsMelee);
    d.Field("woodImpactSoundsMelee", &WeaponEffects::woodImpactSoundsMelee);
    d.Field("fleshImpactSoundsMelee", &WeaponEffects::fleshImpactSoundsMelee);
    d.Field("hitVolumeAmt", &WeaponEffects::hitVolumeAmt);
    d.Field("hitEffect", &WeaponEffects::hitEffect);
    d.Field("bloodEffect", &WeaponEffects::bloodEffect);
    d.Field("brickEffect", &WeaponEffects::brickEffect);
    d.Field("metalEffect", &WeaponEffects::metalEffect);
    d.Field("woodEffect", &WeaponEffects::woodEffect);
    d.Field("concreteEffect", &WeaponEffects::concreteEffect);
    d.Field("sandEffect", &WeaponEffects::sandEffect);
}

namespace {
// Surface layers of the scene content.
constexpr int kBrickLayer = 27;
constexpr int kMetalLayer = 28;
constexpr int kWoodLayer = 29;
constexpr int kConcreteLayer = 30;
constexpr int kSandLayer = 31;

constexpr float kShotgunHitVolume = 0.35f;
constexpr float kSemiAutoHitVolume = 1.0f;
constexpr float kAutoHitVolume = 0.8f;
}  // namespace

// Returns pointers to members, not values, so one static table serves all instances and the caller
// applies the result to its own object with this->*. A layer outside the table, such as 0, gets
// the brick effect with the default sounds.
WeaponEffects::Surface WeaponEffects::SurfaceOfLayer(int layer) {
    static constexpr struct {
        int layer;
        Surface surface;
    } kSurfaces[] = {
        {kBrickLayer, {&WeaponEffects::brickEffect, &WeaponEffects::defaultImpactSounds}},
        {kMetalLayer, {&WeaponEffects::metalEffect, &WeaponEffects::metalImpactSounds}},
        {kWoodLayer, {&WeaponEffects::woodEffect, &WeaponEffects::woodImpactSounds}},
        {kConcreteLayer, {&WeaponEffects::concreteEffect, &WeaponEffects::defaultImpactSounds}},
        {kSandLayer, {&WeaponEffects::sandEffect, &WeaponEffects::defaultImpactSounds}},
    };
    for (const auto& entry : kSurfaces)
        if (entry.layer == layer) return entry.surface;
    return {&WeaponEffects::brickEffect, &WeaponEffects::defaultImpactSounds};
}

// A set weaponObj without the component gives null; this object is searched only when weaponObj is
// unset.
PlayerWeapons* WeaponEffects::Root() const {
    if (eng::GameObject* root = weaponObj.Get()) return root->GetComponent<PlayerWeapons>();
    return GetComponent<PlayerWeapons>();
}

void WeaponEffects::Spawn(const eng::TemplateRef& effect, const eng::RaycastHit& hit) const {
    if (!effect) return;  // content without this effect: the hit shows nothing
    // A zero normal would make the look target equal to the hit point and leave no direction, so
    // straight up stands in for it.
    const glm::vec3 normal = glm::length(hit.normal) > 0.0f ? hit.normal : glm::vec3(0.0f, 1.0f, 0.0f);
    eng::GameObject* spawned = eng::Instantiate(effect, hit.point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The up vector must not run parallel to the view direction: a floor normal of (0, 1, 0)
    // exceeds 0.99 and uses +Z, while a wall normal of (1, 0, 0) uses +Y.
    if (spawned)
        spawned->transform()->LookAt(hit.point + normal, std::abs(normal.y) > 0.99f
                                                             ? glm::vec3(0.0f, 0.0f, 1.0f)
                                                             : glm::vec3(0.0f, 1.0f, 0.0f));
}

void WeaponEffects::ImpactEffects(const eng::RaycastHit& hit) {
    if (!hit.gameObject) return;
    eng::Log("Impact tag: " + hit.gameObject->tag);
    // Enemy hits leave before the layer lookup, so they play no sound here and keep hitSound and
    // hitVolumeAmt unchanged.
    if (hit.gameObject->CompareTag("GangsterBody") || hit.gameObject->CompareTag("GangsterHead")) {
        Spawn(bloodEffect, hit);
        return;
    }
    const Surface surface = SurfaceOfLayer(hit.gameObject->layer());
    Spawn(this->*surface.effect, hit);
    const std::vector<eng::AudioClipPtr>& sounds = this->*surface.sounds;
    if (sounds.empty()) return;  // no clips for this surface: a silent impact
    hitSound = sounds[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sounds.size())))];

    const PlayerWeapons* root = Root();
    // The projectile count is tested before semiAuto, so a weapon firing several projectiles gets
    // 0.35 even if it is also semi-automatic. Without a current weapon the automatic volume of 0.8
    // applies.
    const WeaponBehavior* w = root ? root->CurrentWeapon() : nullptr;
    if (w && w->projectileCount > 1)
        hitVolumeAmt = kShotgunHitVolume;
    else if (w && w->semiAuto)
        hitVolumeAmt = kSemiAutoHitVolume;
    else
        hitVolumeAmt = kAutoHitVolume;
    eng::AudioSource::PlayClipAtPoint(hitSound, hit.point, hitVolumeAmt);
}

void WeaponEffects::BulletMarks(const eng::RaycastHit&) {}

void WeaponEffects::BulletTracers(const glm::vec3&, eng::Transform*, bool) {}
