#pragma once
// The mission HUD. It registers itself, reloads the profile from the store, turns the banner off
// and enters the play state when it wakes, shows or hides its panel, and owns the sniper scope
// state that the scoped weapons enter and leave. Stand-in for the rest: no readouts, and only the
// reload, jump and crouch commands, until the HUD is built.

#include "engine/scene/Scene.h"

class WeaponBehavior;

class PlayUI : public eng::Component {
    ENG_COMPONENT(PlayUI);

    /// Shows (state GAMEPLAY) or hides the HUD panel.
    void ShowPlay(bool bShow);
    /// The HUD's answer to a routed button press (BtnClick.btnname). Stand-in: only "ReloadBtn",
    /// "Jump" and "Crouch" set their command until the HUD is built; other names do nothing.
    void PlayBtnResponse();
    /// Stand-in: refreshes nothing until the HUD readouts are built. Callers already call it after a
    /// change of ammunition, props, coins, health or mission counters.
    void updatePlayData();
    /// (Re)starts the mission countdown of the timed modes. Stand-in: logs only, until the HUD's
    /// countdown is built.
    void StartShowTime();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    // ---- Scope ---------------------------------------------------------------------------------
    /// Enters the scope: only while it is off and the weapon in hand is a sniper weapon.
    void HideWp();
    /// Leaves the scope (only while it is on): field of view 60, the weapon model shown again.
    void ShowWp();
    /// Leaves the scope without testing whether it is on.
    void ShowWpDeleay();
    /// After a scoped shot: out of the scope after 0.4 s, back in after the weapon's fire rate + 0.2 s.
    void ShowWpFromSniper();
    /// The weapon behaviour of the weapon in hand (entry selected gun + 1 of the weapon root), or null.
    WeaponBehavior* CurrentWeaponBehavior() const;

    inline static eng::Ref<PlayUI> playUIScript;
    // One-shot commands from the HUD buttons, consumed by the player in its next physics step.
    inline static bool bReload = false;
    inline static bool bJump = false;
    inline static bool bCrouch = false;
    inline static bool bZoom = false;
    // The grenade cool-down of the player's throws.
    inline static float gStartCoolTime = -100.0f;  // game time of the last grenade throw
    inline static float gCoolTime = 10.0f;         // seconds

    static constexpr float kScopeLeaveSeconds = 0.4f;
    static constexpr float kScopeReturnExtraSeconds = 0.2f;
    static constexpr float kScopeFovRange = 37.0f;  // degrees of field of view the slider spans

    eng::Ref<eng::GameObject> playUI;      // the HUD panel
    eng::Ref<eng::GameObject> cameraFovS;  // the zoom slider's object, shown only in the scope
    float cameraFovSValue = 0.0f;          // the zoom slider's value, 0..1
    eng::Ref<eng::GameObject> slight;      // the scope overlay
    eng::Ref<eng::GameObject> weaponObj;   // the weapon root; taken from the main camera when unset
    bool bSight = false;                   // the sniper scope is on
    bool bShooting = false;                // the after-shot sequence runs
    bool shown = false;

protected:
    void Awake() override;
    /// The back key's release during play opens the pause screen.
    void Update() override;

private:
    void EnterScope();
    eng::Routine LeaveScopeAfterShot();
    eng::Routine ReturnToScopeAfterShot();
    static void SetActive(const eng::Ref<eng::GameObject>& object, bool active);
    void ShowWeaponModel(bool show, float fov) const;
};
