#pragma once
// The player of a mission scene: takes damage into the profile's health, ends the mission at 0, flashes
// the screen and plays pain, turns the HUD's zoom command into the aim state, and the desktop keys.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
class Ironsights;
class PlayerWeapons;

class FPSPlayer : public eng::Component {
    ENG_COMPONENT(FPSPlayer);

    // ---- Health ----------------------------------------------------------------------------------
    /// The one death test of the player: alive while the profile's health is above 0.
    static bool IsAlive();
    /// Damage from enemies, hazards, falls and drowning; dropped outside play or once dead.
    void ApplyDamage(float damage);
    /// Heals by `healAmt`, up to 100 as a medkit does, and refreshes the HUD; nothing once dead.
    void HealPlayer(float healAmt);
    /// Death sound and input stop; called by ApplyDamage on the killing hit.
    void Die();

    // ---- Commands --------------------------------------------------------------------------------
    /// Clears the HUD's one-shot zoom, crouch and jump commands; end of every physics step.
    void ClearButtonFlags();
    /// Pickup reticle state = !reticleType (kept for content; nothing in the game calls it).
    void UpdateReticle(int reticleType);
    /// The movement keys as stick axes: x = right - left, y = forward - back (0 with no key held).
    glm::vec2 MoveKeys() const;

    // ---- Tuning (content) ------------------------------------------------------------------------
    float maximumHitPoints = 200.0f;  // full health for pickups and kill volumes; not a cap of blood
    /// Heals raise health up to here and no further (armour may put health above it).
    static constexpr float kHealCeiling = 100.0f;
    glm::vec4 PainColor{0.75f, 0.0f, 0.0f, 0.5f};
    float painScreenKickAmt = 0.016f;  // not read
    float bulletTimeSpeed = 0.35f;     // slow-motion time scale
    int rayMask = ~0;                  // layers of the use ray
    bool useAxisInput = false;         // the walker moves by the move stick's axes (mission scenes set it)

    // Desktop keys (content names, see engine/input/KeyCode.h; empty = unbound).
    std::string moveForward, moveBack, strafeLeft, strafeRight, jump, crouch, sprint, fire, zoom, reload,
        fireMode, holsterWeapon, selectNextWeapon, selectPreviousWeapon, selectWeapon1, selectWeapon2,
        selectWeapon3, selectWeapon4, selectWeapon5, selectWeapon6, selectWeapon7, selectWeapon8,
        selectWeapon9, selectWeapon10, dropWeapon, use, moveObject, throwObject, enterBulletTime, showHelp,
        restartScene, pauseGame, exitGame;

    // ---- Links (content) -------------------------------------------------------------------------
    eng::Ref<eng::GameObject> weaponObj;              // the weapon root
    std::vector<eng::Ref<eng::GameObject>> children;  // a restart switches their components off
    eng::TemplateRef painFadeObj;                     // flash object (carries PainFade)
    eng::TemplateRef levelLoadFadeObj;                // fade object (carries LevelLoadFade)
    eng::TemplateRef healthGuiObj;
    eng::TemplateRef helpGuiObj;
    eng::TemplateRef CrosshairGuiObj;
    eng::AudioClipPtr painLittle, painBig, painDrown, die, dieDrown, enterBulletTimeFx, exitBulletTimeFx;
    eng::AudioClipPtr jumpfx, catchBreath, gasp;  // played by the walker

    // ---- State -----------------------------------------------------------------------------------
    eng::Ref<eng::GameObject> healthGuiObjInstance;
    eng::Ref<eng::GameObject> helpGuiObjInstance;
    eng::Ref<eng::GameObject> CrosshairGuiObjInstance;
    eng::Ref<eng::Transform> mainCamTransform;  // taken when the player starts
    float gotHitTimer = -1.0f;                  // earliest game time of the next pain sound
    bool bulletTimeActive = false;              // slow motion wanted
    float pausedTime = 0.0f;                    // time scale saved by the pause key
    bool zoomed = false;                        // aim state
    float zoomStart = -2.0f;                    // game time of the last zoom press
    float zoomEnd = 0.0f;                       // game time of the last zoom release
    bool zoomStartState = false;                // press edge latch
    bool zoomEndState = false;                  // release edge latch
    float zoomDelay = 0.4f;                     // set each frame from the iron sights' zoom mode
    bool pickUpBtnState = true;                 // the use key was up in the previous step
    bool restarting = false;
    bool pickUpReticle = false;
    bool fireKeyHeld = false;  // the fire key holds the fire button (released with the key only)

    static constexpr float kFadeSeconds = 0.5f;  // level fade in and out
    static constexpr float kPainFlashSeconds = 0.75f;
    static constexpr float kSlowMotionRate = 3.0f;  // time scale change per real second

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    FPSRigidBodyWalker* Walker() const;
    Ironsights* Sights() const;
    PlayerWeapons* Root() const;
    glm::vec3 CameraPosition() const;

    void IgnorePlayerLayers() const;
    void MakeStartObjects();
    void StartLevelFade(bool fadeIn) const;
    void PauseKey();
    /// The desktop keys that stand in for the HUD's fire, zoom, jump, crouch and reload buttons.
    void CommandKeys();
    void BulletTimeKey();
    void EaseTimeScale() const;
    void UpdateZoomDelay();
    void RollCameraWhenDead() const;
    void RestartKey();
    bool ZoomHeld() const;
    void ZoomCommand();
    void UseRay();
    void TintHealthLabel() const;
    void PainSound(float damage);
};
