#pragma once
// The mission HUD. It turns the HUD's routed presses into commands (one-shot flags the player
// consumes, weapon switch, buying magazines, medkits, grenades and decoys, the decoy throw with its
// cool-down, pause and the weapon offers), keeps every readout current, blinks the icons of
// exhausted stock, runs the countdown of the timed modes and owns the sniper scope state.
//
// The countdown holds while the game is paused: the pause moves the mission's start time on by the
// paused time when play resumes and starts the countdown again, so neither the limit nor the
// result's seconds count paused time.

#include <string>

#include "engine/scene/Scene.h"

class WeaponBehavior;
class PropR;
namespace eng {
class UILabel;
class UISlider;
class UISprite;
}  // namespace eng

class PlayUI : public eng::Component {
    ENG_COMPONENT(PlayUI);

    /// Shows (state GAMEPLAY) or hides the HUD.
    void ShowPlay(bool bShow);
    /// The HUD's answer to a routed button press (BtnClick.btnname).
    void PlayBtnResponse();
    /// Refreshes every readout.
    void updatePlayData();
    /// (Re)starts the countdown of the timed modes.
    void StartShowTime();
    /// Toggles between the main and the secondary gun.
    void SwitchWeapon();
    /// Puts `gun` in hand for this scene only (a lent gun): nothing is stored.
    void TakeInHand(int gun);
    /// The zoom slider's change handler: the scoped field of view and its "X" factor label.
    void DoCameraFovS();
    void HideYDPanel();
    void ShowTjWeapon() {}
    /// The pause opened: the countdown stops and the paused time starts counting.
    void OnPaused();
    /// Play resumed after a pause: the mission's start time moves on by the paused time and the
    /// countdown runs again when it ran before the pause.
    void OnResumed();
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

    /// "mm:ss" of a countdown's remaining whole seconds.
    static std::string ClockText(int seconds);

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
    static constexpr int kShopCount = 5;            // every purchase from the HUD asks for five
    static constexpr float kMedkitHealth = 40.0f;
    static constexpr float kMaxHealth = 100.0f;
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kDecoyThrowForce = 2500.0f;
    static constexpr float kDecoyLifeSeconds = 10.0f;
    static constexpr float kGuideSeconds = 8.0f;
    static constexpr int kGrenadeSlot = 8;  // the selected-gun value of the grenade in hand

    // ---- Content -------------------------------------------------------------------------------
    eng::Ref<eng::GameObject> playUI;      // root of the HUD widgets
    eng::Ref<eng::GameObject> sniperShot;  // shown while the weapon in hand is a sniper weapon
    eng::Ref<eng::GameObject> cameraFovS;  // the zoom slider's object, shown only in the scope
    float cameraFovSValue = 0.0f;          // the zoom slider's value when the object has no slider
    eng::Ref<eng::GameObject> slight;      // the scope overlay
    eng::Ref<eng::UILabel> gunClip, medicalCount, coinsCount, eggCount, gCount, killCount;
    eng::Ref<eng::UISprite> medicalSS, clipSS, gSS, eggSS;  // blink red while their stock is empty
    float timeS = 0.0f;                                     // last blink of the magazine-or-grenade sprite
    float timeS2 = 0.0f;                                    // last blink of the decoy sprite
    float timeS3 = 0.0f;                                    // last blink of the medkit sprite
    eng::Ref<eng::UISlider> bloodSlider;
    eng::Ref<eng::UISprite> eggCool;      // the decoy cool-down fill
    float eggStartCoolTime = -100.0f;     // last decoy throw attempt that passed the cool-down
    float eggCoolTime = 60.0f;            // decoy cool-down, seconds
    float eggCoolTime2 = 0.017f;          // fill drained per second of cool-down
    eng::Ref<eng::GameObject> snperIcon;  // shown while the weapon in hand is a scoped one
    bool bHide = false;                   // crouch toggle, flipped by every "Crouch"
    eng::Ref<eng::UILabel> curLevel;      // its parent is the level row
    int curTjWeapon = 0;                  // weapon the recommendation offers; nothing sets it
    eng::Ref<eng::GameObject> ydPanel;    // the guide panel of the first two missions
    eng::Ref<eng::UILabel> leftTime;      // countdown; its parent is the timer row
    eng::Ref<eng::UILabel> task;          // task progress
    eng::Ref<eng::UISprite> taskname;     // its parent is the task row
    bool bSight = false;                  // the sniper scope is on
    eng::Ref<eng::GameObject> weaponObj;  // the weapon root; taken from the main camera when unset
    eng::Ref<eng::UILabel> hp;            // health text
    eng::Ref<eng::GameObject> canvas;     // the HUD's canvas layer, hidden while paused
    eng::Ref<eng::UILabel> XV;            // the zoom factor
    eng::Ref<eng::GameObject> iwr;        // the try-gun offer; "Pause" waits while it is open
    bool bShooting = false;               // the after-shot sequence runs
    bool shown = false;

    // ---- Countdown across a pause --------------------------------------------------------------
    bool countdownRunning = false;  // the routine "ShowTime" runs (or ran when the pause opened)
    float pausedAt = -1.0f;         // game time the pause opened; -1 when not paused

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Routine ShowTime();
    eng::Routine LeaveScopeAfterShot();
    eng::Routine ReturnToScopeAfterShot();
    void EnterScope();
    float SliderValue() const;
    void Pause();
    void BuyClips();
    void UseMedkit();
    void GrenadeButton();
    void Decoy();
    /// Buys the HUD's five items of `prop` and stores the new count; true when any was bought.
    static bool BuyProp(PropR* prop);
    static void SetActive(const eng::Ref<eng::GameObject>& object, bool active);
    static void SetRowActive(const eng::Ref<eng::UILabel>& label, bool active);
    static void SetText(const eng::Ref<eng::UILabel>& label, const std::string& text);
    void Blink(eng::UISprite* sprite, float& timer, int count) const;
    void ShowWeaponModel(bool show, float fov) const;
};
