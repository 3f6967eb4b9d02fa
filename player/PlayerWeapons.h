#pragma once
// The weapon root: one child object per weapon in selection order (entry 0 the empty hands, entry
// n + 1 catalogue weapon n), exactly one of them active, with the timed switch and drops.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class WeaponBehavior;
class FPSRigidBodyWalker;
class FPSPlayer;
class Ironsights;
namespace eng {
class Animation;
class Camera;
}  // namespace eng

class PlayerWeapons : public eng::Component {
    ENG_COMPONENT(PlayerWeapons);

    /// Lowers the weapon in hand, then activates entry `index` (out-of-range indices are refused
    /// with a log line). Started as a routine by this root, the HUD and the weapon pickup.
    eng::Routine SelectWeapon(int index);
    /// Drops a carried weapon: it stops being carried; the next carried one comes up.
    void DropIndicatedWeapon(int weapon);
    /// Recounts the carried, counted weapons (entry 0 excluded).
    void UpdateTotalWeapons();

    /// The weapon behaviour of entry `index`, or null for an index outside `weaponOrder` or an entry
    /// without one.
    WeaponBehavior* WeaponAt(int index) const;
    /// The weapon behaviour of the entry in hand, or null.
    WeaponBehavior* CurrentWeapon() const { return WeaponAt(currentWeapon); }
    /// The main camera of the player rig: the camera on the object named "MainCamera", else on the
    /// object tagged "FPSCamera", else the engine's main camera; null when there is none.
    static eng::Camera* FindMainCamera();
    bool IsValidEntry(int index) const { return index >= 0 && index < static_cast<int>(weaponOrder.size()); }

    static constexpr float kSwitchSeconds = 0.87f;        // a switch blocks firing this long
    static constexpr float kSprintSwitchSeconds = 0.44f;  // a sprint pose change takes this long
    static constexpr float kLowerSeconds = 0.2f;          // lowering before the new weapon comes up
    static constexpr float kSceneSettleSeconds = 2.0f;    // selections in this time are immediate

    // ---- Content -------------------------------------------------------------------------------
    int firstWeapon = 1;   // not read
    int backupWeapon = 1;  // never dropped, not counted
    int maxWeapons = 10;
    std::vector<eng::Ref<eng::GameObject>> weaponOrder;
    eng::Ref<eng::GameObject> playerObj;
    eng::Ref<eng::GameObject> cameraObj;
    eng::Ref<eng::GameObject> weaponObj;
    eng::TemplateRef ammoGuiObj;
    eng::AudioClipPtr changesnd;
    glm::vec4 waterMuzzleFlashColor{1.0f};  // not read

    // ---- State ---------------------------------------------------------------------------------
    int totalWeapons = 0;
    int currentWeapon = 0;
    eng::Ref<eng::GameObject> ammoGuiObjInstance;
    eng::Ref<eng::Transform> myTransform;
    eng::Ref<eng::Transform> mainCamTransform;
    float switchTime = -10.0f;        // game time the last switch began
    float sprintSwitchTime = -10.0f;  // game time the last sprint pose began or ended
    bool switching = false;
    bool sprintSwitching = false;
    bool dropWeapon = false;
    bool deadDropped = false;
    bool audioPaused = false;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    FPSRigidBodyWalker* Walker() const;
    FPSPlayer* Player() const;
    Ironsights* Sights() const;
    eng::Animation* CameraClips() const;
    float SinceSceneLoad() const;

    void LinkWeapons();
    void CarryWhatTheProfileHolds();
    void KeySelections();
    void DropAndCycle();
    /// Nearest carried entry below (`step` -1) or above (+1) the current one, wrapping; -1 if none.
    int NextCarried(int step, bool skipBackup) const;
    void StartSelect(int index);
    void PauseSecondSource();
    void ShowSprintClipAtEnd(WeaponBehavior& w, bool lowering) const;
    void Activate(int index);
    // The player's parts, asked for every frame.
    eng::CachedComponent<FPSRigidBodyWalker> walkerCache;
    eng::CachedComponent<FPSPlayer> playerCache;
    eng::CachedComponent<Ironsights> sightsCache;
};
