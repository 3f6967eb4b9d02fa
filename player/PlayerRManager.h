#pragma once
// Holder of the one player profile of the process (created on first use, kept until exit), and the
// simple player setup: a character controller moved by the stick, ray-cast shots, scope and grenades.

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "core/PlayerR.h"
#include "engine/scene/Scene.h"

class WeaponManagerR;
class WeaponR;
class EffectsManagerR;
class ArmR;
namespace eng {
class CharacterController;
struct RaycastHit;
}  // namespace eng

class PlayerRManager : public eng::Component {
    ENG_COMPONENT(PlayerRManager);

    // ---- The profile holder (class level) ------------------------------------------------------
    /// The profile; the first call of the process creates it from the store.
    static PlayerR* GetPlayer();
    /// Drops the profile and the scene references (the next GetPlayer loads a new profile).
    static void ResetStatics();
    /// The setup bound last by InitPlayer while it lives, else the profile's own plain instance.
    static PlayerRManager* CurrentManager();

    inline static std::unique_ptr<PlayerR> player;
    inline static eng::Ref<eng::GameObject> armObj;       // arms model, tagged "Arms"
    inline static eng::Ref<eng::GameObject> sightObject;  // scope overlay, tagged "Sight"
    inline static eng::Ref<PlayerRManager> boundManager;  // the scene setup InitPlayer bound last

    // ---- Simple player setup -------------------------------------------------------------------
    /// Binds the setup to the scene's controller and view and draws the weapon in hand.
    void InitPlayer(const glm::quat& pr);
    void Jump();
    void DoHide();
    void DoNoHide();
    void DoSniper();
    void shoot();
    void DoKnifeShoot();
    void SetShoot(bool b) { setShoot(b); }
    /// The weapon models report the end of an animation: shooting may resume, a pending scope
    /// returns, a running reload completes.
    void setShoot(bool b);
    /// True when the shot must not happen now (knife, grenades, magazine, reload rules).
    bool ReloadGun(bool qz);
    void doShoot();
    void ShootSoundAndAnim();
    void DoTmpNoSight(bool reload);
    void switchSightOrNo();
    bool isJuji() const;
    bool isKnife() const;
    void MovePlayer();
    void MoveGuns();
    void huiFuMoveGuns();
    void SpeedUp();
    void DoJump();
    void ThrowBomb();
    /// Damage from enemies; only the modes below MixedMode lower the health.
    void ApplyDamage(float lv);
    /// The registry's weapon catalogue, looked up at each use (the registry may rebuild it, so a kept
    /// pointer could dangle); null while there is none.
    WeaponManagerR* weaponManager() const;
    /// The catalogue weapon selected at binding, found again by its index in the current catalogue;
    /// null before binding or when the catalogue has no such weapon.
    WeaponR* weapon() const;

    static constexpr int kGrenadeSlot = 8;
    static constexpr float kReloadAfterShotSeconds = 0.5f;
    static constexpr float kKnifeReach = 2.0f;
    static constexpr float kThrowForce = 2500.0f;

    // ---- Fields (scene references unless a value is given) -------------------------------------
    eng::Ref<EffectsManagerR> effectsManager;
    eng::Ref<ArmR> arm;
    eng::Ref<eng::GameObject> gunObject;            // the weapon model root
    eng::Ref<eng::GameObject> playerController;     // the view object (moved, turned, crouched)
    eng::Ref<eng::CharacterController> controller;  // bound by InitPlayer
    float ccHeight = 0.0f;
    bool enableShoot = false;
    bool bDraw = false;
    bool bSight = false;
    bool bTmpSight = false;
    bool bReload = false;
    int weaponIndex = -1;   // catalogue index of the weapon selected at binding (weapon()); -1 before
    bool bSwitchW = false;  // not used
    float normalMoveSpeed = 6.0f;
    float squatMoveSpeed = 2.5f;
    bool bSquat = false;
    float beginShootTime = -100.0f;     // game time of the last shot
    eng::Ref<eng::Transform> shootPos;  // the muzzle; found by name "shootPos" when missing
    int layerMask = ~0;
    float moveArmDistance = 0.0f;
    eng::Ref<eng::GameObject> fireEffect;  // the muzzle fire, made at start
    float stepD = 0.04f;                   // sway speed, units per second; its sign is the direction
    eng::TemplateRef bomb;
    bool bJump = false;
    float beginDoJump = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    WeaponR* SelectedWeapon() const;
    eng::Transform* FindShootPos();
    bool ShotThroughCrosshair(eng::RaycastHit& hit) const;
    void ReportHit(const eng::RaycastHit& hit, bool headShot);
    void PlayMuzzleFire();
    void GrenadeShot();
    void ShowSight(bool on);
    static void ShowTree(eng::GameObject* object, bool show);
};
