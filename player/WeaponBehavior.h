#pragma once
// One weapon under the weapon root: the fire gate, the shot rays and their hits, recoil, shells,
// whole-magazine reloads, the sprint pose, and its ammunition kept in its own catalogue record.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class WeaponR;
class FPSRigidBodyWalker;
class FPSPlayer;
class Ironsights;
class PlayerWeapons;
namespace eng {
class AudioSource;
class Animation;
struct RaycastHit;
}  // namespace eng

class WeaponBehavior : public eng::Component {
    ENG_COMPONENT(WeaponBehavior);

    // ---- Ammunition ----------------------------------------------------------------------------
    /// Shots in the magazine. Setting it also sets the weapon's own catalogue record's `bullets`
    /// (memory only; the record is catalogue weapon `weaponNumber` - 1).
    int bulletsLeft() const { return bulletsLeftValue; }
    void bulletsLeft(int value);
    /// Spare magazines, written through to the record's `clips` (memory only).
    int ammo() const { return ammoValue; }
    void ammo(int value);
    /// Takes the spare magazines from the record (after the HUD bought some).
    void SetAmmo();
    /// Adds spare magazines (the ammunition and weapon pickups) and stores them in the record.
    void AddAmmo(int magazines);
    /// The weapon's own catalogue record; null for the empty hands or an index outside the catalogue.
    WeaponR* Record() const;

    // ---- Shots ---------------------------------------------------------------------------------
    /// The fire gate: one shot when every condition holds (see the .cpp for the order).
    void Fire();
    /// Camera recoil and view climb of one shot.
    void WeaponKick();
    /// Pushes a hit rigid body, tells the hit object "ApplyDamage" (head-shot flag) and makes the
    /// impact effect.
    void HitObject(const eng::RaycastHit& hit, const glm::vec3& direction);
    /// Direction of the ray from the main camera through the screen centre.
    glm::vec3 SprayDirection() const;
    /// Sends "Shoot" to the muzzle-flash object while the weapon model is shown.
    void MuzzFlash();
    void HideWp();
    /// Aim test of the defuse and rescue sliders: true while the centre ray rests on a bomb or on a
    /// hostage not yet rescued, in their modes.
    bool BreakBombAndRescueHostage();

    // ---- Routines (started and stopped by name) ------------------------------------------------
    eng::Routine FireOneShot();
    eng::Routine SpawnShell();
    eng::Routine Reload();

    /// True for a melee weapon (a swing delay makes one).
    bool IsMelee() const { return meleeSwingDelay != 0.0f; }

    // ---- Links (content) -----------------------------------------------------------------------
    eng::Ref<eng::GameObject> playerObj;    // carries the walker, the iron sights and FPSPlayer
    eng::Ref<eng::GameObject> weaponObj;    // the weapon root: PlayerWeapons, WeaponEffects, 2 sources
    eng::Ref<eng::GameObject> weaponMesh;   // the visible model with its clip player
    eng::Ref<eng::GameObject> MuzzleFlash;  // receives "Shoot"
    eng::Ref<eng::GameObject> muzzleFlash;  // the flash renderer's object
    eng::Ref<eng::GameObject> muzzleLightObj;
    eng::Ref<eng::GameObject> barrelSmokeParticles;
    eng::Ref<eng::Transform> barrelSmokePos;
    eng::Ref<eng::Transform> shellEjectPosition;
    eng::TemplateRef shellTemplateRB;    // the physical shell (rigid body + ShellEjection)
    eng::TemplateRef shellTemplateMesh;  // the drawn shell
    eng::AudioClipPtr fireSnd;
    eng::AudioClipPtr reloadSnd;
    eng::AudioClipPtr noammoSnd;
    eng::AudioClipPtr readySnd;
    eng::Ref<eng::Transform> myTransform;       // taken at start
    eng::Ref<eng::Transform> mainCamTransform;  // taken at start
    eng::Ref<eng::GameObject> ammoGuiObj;       // the root's ammunition label, taken at start

    // ---- Tuning (content) ----------------------------------------------------------------------
    float range = 100.0f;     // ray length, m
    float fireRate = 0.097f;  // seconds between shots; the record's FRATES when enabled
    int force = 200;          // push given to a hit rigid body
    int damage = 10;          // not read: the enemy decides the damage
    int bulletMask = 0;       // layers the shot rays test
    int projectileCount = 1;  // rays per shot
    bool semiAuto = false;
    bool fireModeSelectable = false;
    bool fireableUnderwater = true;
    bool unarmed = false;           // the empty hands: does nothing
    float meleeSwingDelay = 0.0f;   // non-zero: melee weapon
    bool PistolSprintAnim = false;  // pistol sprint pose, shorter recovery
    int bulletsPerClip = 30;        // the record's value when enabled
    int bulletsToReload = 50;       // becomes bulletsPerClip: every reload is a whole magazine
    int maxAmmo = 999;              // upper clamp of the spare magazines at start
    float reloadTime = 1.75f;
    float reloadAnimSpeed = 1.15f;
    float readyTime = 0.6f;  // seconds after a draw before the weapon may fire
    float readyAnimSpeed = 1.0f;
    float fireAnimSpeed = 1.0f;
    float kickUp = 7.0f;
    float kickSide = 2.0f;
    bool useViewClimb = false;
    float viewClimbUp = 1.0f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float viewKickIncrease = 1.75f;
    int barrelSmokeShots = 0;
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100.0f;
    float shellEjectDelay = 0.0f;
    float shellForce = 0.2f;
    float shellUp = 0.75f;
    float shellSide = 1.0f;
    float shellForward = 0.1f;
    glm::vec3 shellScale{4.445f, 4.445f, 4.445f};
    float shellRotateUp = 0.25f;
    float shellRotateSide = 0.25f;
    int shellDuration = 5;  // seconds a shell lives
    float zoomFOV = 55.0f;  // aimed field of view, degrees
    bool canZoom = true;

    // ---- View model (read by the iron sights and the gun sway) ----------------------------------
    float weaponUnzoomXPosition = -0.02f;
    float weaponUnzoomYPosition = 0.0127f;
    float weaponUnzoomXPositionSprint = 0.075f;
    float weaponUnzoomYPositionSprint = 0.0075f;
    float weaponZoomXPosition = -0.07f;
    float weaponZoomYPosition = 0.032f;
    float swayAmountUnzoomed = 1.0f;
    float swayAmountZoomed = 1.0f;
    float sprintBobAmountX = 1.0f;
    float sprintBobAmountY = 1.0f;
    bool showAimingCrosshair = true;

    // ---- Weapon root bookkeeping ----------------------------------------------------------------
    bool haveWeapon = false;  // carried
    int weaponNumber = 0;     // index in weaponOrder (catalogue weapon + 1), set by the root
    bool droppable = true;
    bool addsToTotalWeaps = true;
    bool dropWillDupe = false;
    eng::TemplateRef weaponDropObj;  // not instantiated

    // ---- State ---------------------------------------------------------------------------------
    bool canShoot = true;          // recomputed each physics step
    float shootStartTime = -1.0f;  // game time of the last shot
    float startTime = 0.0f;        // game time of the last draw
    float recoveryTime = 0.0f;     // game time the last sprint or climb ended
    float recoveryTimeAmt = 0.6f;  // 0.3 with the pistol pose
    bool sprintState = false;
    bool sprintAnimState = false;
    bool sprintReloadState = false;
    bool semiState = false;       // the semi-automatic shot of this press was taken
    bool cantFireState = true;    // the dry click of this press may still play
    bool waterFireState = false;  // the press was refused under water
    bool fireModeState = true;    // the fire-mode key was up
    bool swingSide = false;
    int bulletsJustFired = 0;  // shots of the current burst
    float reloadStartTime = 0.0f;
    int bulletsNeeded = 0;
    float horizontal = 0.0f;  // copies of the walker's move input
    float vertical = 0.0f;
    glm::quat kickRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float kickUpAmt = 0.0f;
    float kickSideAmt = 0.0f;
    glm::vec4 muzzleFlashColor{1.0f};
    float muzzleFlashReduction = 6.5f;  // flash alpha lost per second
    glm::vec3 shellEjectDirection{0.0f};

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // The parts of the player this weapon reads; null when content left them out.
    FPSRigidBodyWalker* Walker() const;
    FPSPlayer* Player() const;
    Ironsights* Sights() const;
    PlayerWeapons* Root() const;
    eng::AudioSource* RootSource(size_t index) const;
    eng::Animation* Model() const;
    eng::Animation* CameraClips() const;

    bool FireButtonHeld() const;
    bool Reloading() const;
    void SetReloading(bool on);
    bool RootSwitching() const;
    float SinceSceneLoad() const;
    float SprintClipTime() const;
    const char* SprintClipName() const;
    float MuzzleReductionForMode() const;

    void FadeMuzzleFlash();
    void FadeMuzzleLight();
    void PullTrigger();
    bool UnderwaterRefusal();
    void CastShot(const glm::vec3& origin, const glm::vec3& direction);
    void AfterGunShot();
    eng::Routine MeleeSwing();
    float ViewClimbGrowth() const;

    bool CancelReloadIfSprinting();
    void CompleteReloadEarly();
    void AutoReload();
    void HudReload();
    void UpdateCanShoot();
    bool IsSprinting() const;
    void Recover();
    void DryClickAndFireMode();
    void BarrelSmoke();
    void SprintPose();
    void PlayReadyDraw();
    void PlayReloadCameraClip();

    int bulletsLeftValue = 0;
    int ammoValue = 0;
    bool reloadingWithoutSights = false;  // the reload flag when content gave no iron sights
    bool reportedMissingWalker = false;
    bool aimingAtMissionTarget = false;  // the last aim test rested on a bomb or a hostage
    // The player's parts, asked for several times a frame.
    eng::CachedComponent<FPSRigidBodyWalker> walkerCache;
    eng::CachedComponent<FPSPlayer> playerCache;
    eng::CachedComponent<Ironsights> sightsCache;
};
