#pragma once
// On the weapon root: the impact effect and sound at the point a shot hits, chosen by the hit
// object's tag (enemy blood) or layer (brick, metal, wood, concrete, sand).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class PlayerWeapons;
namespace eng {
struct RaycastHit;
}

class WeaponEffects : public eng::Component {
    ENG_COMPONENT(WeaponEffects);

    /// The impact step of one hit: the effect template at the hit point looking along the normal, and
    /// a random clip of the surface's sound array at that point. An unset template or an empty array
    /// skips that part.
    void ImpactEffects(const eng::RaycastHit& hit);
    /// Called for every gun hit; marks and tracers are not drawn.
    void BulletMarks(const eng::RaycastHit& hit);
    void BulletTracers(const glm::vec3& direction, eng::Transform* muzzle, bool submerged);

    // ---- Content -------------------------------------------------------------------------------
    eng::Ref<eng::GameObject> weaponObj;  // the weapon root
    eng::Ref<eng::GameObject> markObj;
    std::vector<eng::AudioClipPtr> defaultImpactSounds;
    std::vector<eng::AudioClipPtr> metalImpactSounds;
    std::vector<eng::AudioClipPtr> woodImpactSounds;
    std::vector<eng::AudioClipPtr> waterImpactSounds;
    std::vector<eng::AudioClipPtr> glassImpactSounds;
    std::vector<eng::AudioClipPtr> fleshImpactSounds;
    std::vector<eng::AudioClipPtr> defaultImpactSoundsMelee;
    std::vector<eng::AudioClipPtr> metalImpactSoundsMelee;
    std::vector<eng::AudioClipPtr> woodImpactSoundsMelee;
    std::vector<eng::AudioClipPtr> fleshImpactSoundsMelee;
    eng::AudioClipPtr hitSound;  // the clip chosen last
    float hitVolumeAmt = 1.0f;
    eng::TemplateRef hitEffect;
    eng::TemplateRef bloodEffect;
    eng::TemplateRef brickEffect;
    eng::TemplateRef metalEffect;
    eng::TemplateRef woodEffect;
    eng::TemplateRef concreteEffect;
    eng::TemplateRef sandEffect;

private:
    struct Surface {
        eng::TemplateRef WeaponEffects::*effect;
        std::vector<eng::AudioClipPtr> WeaponEffects::*sounds;
    };
    static Surface SurfaceOfLayer(int layer);
    PlayerWeapons* Root() const;
    void Spawn(const eng::TemplateRef& effect, const eng::RaycastHit& hit) const;
};
