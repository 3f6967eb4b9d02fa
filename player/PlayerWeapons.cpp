/*
 * Decides which entries of weaponOrder the player carries and swaps the active weapon object
 * through a timed lowering and raising. Start links the objects, takes the carried flags from the
 * profile and selects a first weapon. From then on Update reads the input, and its picks, like the
 * fallbacks of DropIndicatedWeapon, go through StartSelect to the SelectWeapon routine, which ends
 * in Activate, where currentWeapon changes. Two members tie these steps together across frames:
 * SelectWeapon stamps switchTime, from which Update derives switching, and a drop raises
 * dropWeapon, which DropAndCycle answers with the next carried weapon and SelectWeapon clears.
 */
#include "player/PlayerWeapons.h"

#include "core/GameR.h"
#include "core/PlayerR.h"
#include "core/WeaponManagerR.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(PlayerWeapons) {
    d.Field("firstWeapon", &PlayerWeapons::firstWeapon);
    d.Field("backupWeapon", &PlayerWeapons::backupWeapon);
    d.Field("maxWeapons", &PlayerWeapons::maxWeapons);
    d.Field("weaponOrder", &PlayerWeapons::weaponOrder);
    d.Field("playerObj", &PlayerWeapons::playerObj);
    d.Field("cameraObj", &PlayerWeapons::cameraObj);
    d.Field("weaponObj", &PlayerWeapons::weaponObj);
    d.Field("ammoGuiObj", &PlayerWeapons::ammoGuiObj);
    d.Field("changesnd", &PlayerWeapons::changesnd);
    d.Field("waterMuzzleFlashColor", &PlayerWeapons::waterMuzzleFlashColor);
    // StartSelect starts this routine by name, so the two strings must stay the same.
    d.Routine("SelectWeapon", &PlayerWeapons::SelectWeapon);
    d.Method("DropIndicatedWeapon", &PlayerWeapons::DropIndicatedWeapon);
    d.Method("UpdateTotalWeapons", &PlayerWeapons::UpdateTotalWeapons);
}

namespace {
constexpr float kSwitchClipFade = 0.35f;
constexpr float kSprintClipSnapFade = 0.00025f;  // a cross-fade short enough to be a cut
constexpr float kSprintClipSwitchSpeed = 1.5f;
// Values for the sights' switchMove while a weapon goes down; Activate puts it back to 0.
constexpr float kLoweredGun = -0.4f;
constexpr float kLoweredMelee = -1.2f;
constexpr float kRaisedStart = 0.3f;  // a new weapon comes up from 2y - 0.3

const char* SprintClip(const WeaponBehavior& w) {
    return w.PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
}

eng::AnimationState* SprintState(const WeaponBehavior& w) {
    eng::Animation* pose = w.GetComponent<eng::Animation>();
    return pose ? pose->GetState(SprintClip(w)) : nullptr;
}
}  // namespace

eng::Camera* PlayerWeapons::FindMainCamera() {
    // The rig's camera is named "MainCamera" and tagged "FPSCamera"; the weapon camera is not either.
    for (eng::GameObject* object :
         {eng::GameObject::Find("MainCamera"), eng::GameObject::FindWithTag("FPSCamera")})
        if (eng::Camera* cam = object ? object->GetComponent<eng::Camera>() : nullptr) return cam;
    return eng::Camera::main();
}

// ---- Links --------------------------------------------------------------------------------------

WeaponBehavior* PlayerWeapons::WeaponAt(int index) const {
    if (!IsValidEntry(index)) return nullptr;
    eng::GameObject* object = weaponOrder[static_cast<size_t>(index)].Get();
    return object ? object->GetComponent<WeaponBehavior>() : nullptr;
}

FPSRigidBodyWalker* PlayerWeapons::Walker() const {
    eng::GameObject* p = playerObj.Get();
    return walkerCache.Get(p);
}

FPSPlayer* PlayerWeapons::Player() const {
    eng::GameObject* p = playerObj.Get();
    return playerCache.Get(p);
}

Ironsights* PlayerWeapons::Sights() const {
    eng::GameObject* p = playerObj.Get();
    return sightsCache.Get(p);
}

eng::Animation* PlayerWeapons::CameraClips() const {
    eng::Transform* cam = mainCamTransform.Get();
    return cam ? cam->gameObject()->GetComponent<eng::Animation>() : nullptr;
}

float PlayerWeapons::SinceSceneLoad() const { return eng::Time::timeSinceLevelLoad(); }

// ---- Lifecycle ----------------------------------------------------------------------------------

void PlayerWeapons::Start() {
    myTransform = transform();
    if (eng::Camera* cam = FindMainCamera()) mainCamTransform = cam->transform();
    // Needs the camera found above: cameraObj and the weapons' mainCamTransform are filled from
    // it.
    LinkWeapons();
    if (ammoGuiObj)
        ammoGuiObjInstance = eng::Instantiate(ammoGuiObj, glm::vec3(0.0f), transform()->rotation());
    for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i)
        if (WeaponBehavior* w = WeaponAt(i)) w->weaponNumber = i;
    CarryWhatTheProfileHolds();
    // Catalogue weapon n sits at entry n + 1, so curSelectedGun 2 asks for entry 3. The carried
    // flags must be set by now, because an entry that is missing or not carried falls back to the
    // empty hands.
    const int wanted = PlayerRManager::GetPlayer()->curSelectedGun + 1;
    const WeaponBehavior* chosen = WeaponAt(wanted);
    StartSelect(chosen && chosen->haveWeapon ? wanted : 0);
    // The count below reads addsToTotalWeaps, so the backup's flags are set before it.
    if (WeaponBehavior* backup = WeaponAt(backupWeapon)) {
        backup->droppable = false;
        backup->addsToTotalWeaps = false;
    }
    UpdateTotalWeapons();
}

void PlayerWeapons::LinkWeapons() {
    // The weapon root is a template of its own, whose references cannot reach the player rig around
    // it: the root finds the player and hands each weapon the links its content left unset.
    if (!playerObj) playerObj = eng::GameObject::FindWithTag("Player");
    // Links already set by the content are kept. The root's own links come first, since the loop
    // below copies them into the weapons.
    if (!weaponObj) weaponObj = gameObject();
    if (!cameraObj && mainCamTransform) cameraObj = mainCamTransform->gameObject();
    if (!playerObj)
        eng::LogError("PlayerWeapons on \"" + gameObject()->name +
                      "\": no playerObj and no object tagged \"Player\"");
    for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i) {
        WeaponBehavior* w = WeaponAt(i);
        if (!w) continue;
        if (!w->playerObj) w->playerObj = playerObj;
        if (!w->weaponObj) w->weaponObj = weaponObj;
        if (!w->mainCamTransform) w->mainCamTransform = mainCamTransform;
    }
}

void PlayerWeapons::CarryWhatTheProfileHolds() {
    // The weapon objects are content; which of them the player carries is the profile's: every owned
    // catalogue weapon, and the ones in its two slots and in hand (a gun tried for this process).
    const WeaponManagerR* catalogue = GameR::weaponManager.get();
    if (!catalogue) return;  // a scene without the catalogue keeps its content's flags
    const PlayerR* profile = PlayerRManager::GetPlayer();
    for (int entry = 1; entry < static_cast<int>(weaponOrder.size()); ++entry) {
        WeaponBehavior* w = WeaponAt(entry);
        if (!w || w->unarmed) continue;  // the grenade slot is never selected here
        const int gun = entry - 1;
        const WeaponR* record = catalogue->GetWeapon(gun);
        // Works in both directions: a flag set in the content is cleared when the profile does not
        // hold the gun. A gun without a catalogue record still counts as carried if one of the
        // three selections names it.
        w->haveWeapon = (record && record->active) || gun == profile->curSelectedGun ||
                        gun == profile->curSelectedMainGun || gun == profile->curSelectedSubGun;
    }
}

void PlayerWeapons::Update() {
    const FPSRigidBodyWalker* walker = Walker();
    const bool mayCycle = !walker || walker->grounded || !walker->sprintActive;
    // Dropping and cycling wait until the scene has settled and a running switch or sprint pose
    // change has ended, and they are held back while the player sprints in the air. The two flags
    // tested here are recomputed further down, after the input.
    if (SinceSceneLoad() > kSceneSettleSeconds && mayCycle && !switching && !sprintSwitching) DropAndCycle();
    KeySelections();
    const float now = eng::Time::time();
    switching = now < switchTime + kSwitchSeconds;
    sprintSwitching = now < sprintSwitchTime + kSprintSwitchSeconds;
    PauseSecondSource();
}

void PlayerWeapons::LateUpdate() {
    if (const eng::Transform* cam = mainCamTransform.Get()) transform()->SetPosition(cam->position());
}

void PlayerWeapons::DropAndCycle() {
    const FPSPlayer* player = Player();
    const FPSRigidBodyWalker* walker = Walker();
    WeaponBehavior* current = CurrentWeapon();
    const bool sprinting = walker && walker->sprintActive;
    if (player && current && currentWeapon != 0 && !sprinting && current->droppable &&
        !current->dropWillDupe && eng::Input::GetKeyDown(player->dropWeapon))
        DropIndicatedWeapon(currentWeapon);
    // Death drops the weapon in hand once, and deadDropped stops later frames from repeating it.
    // This includes the backup, for which Start cleared droppable. The return keeps the cycling
    // below from starting a second selection.
    if (!FPSPlayer::IsAlive() && !deadDropped && current) {
        current->droppable = true;
        deadDropped = true;
        DropIndicatedWeapon(currentWeapon);
        return;
    }
    const float wheel = eng::Input::mouseScrollDelta();
    const bool previous = wheel < 0.0f || (player && eng::Input::GetKeyDown(player->selectPreviousWeapon));
    // A pending drop acts like the next key while counted weapons remain. The request lasts until
    // SelectWeapon clears it, so a drop made while cycling is blocked is answered afterwards.
    const bool next = wheel > 0.0f || (player && eng::Input::GetKeyDown(player->selectNextWeapon)) ||
                      (dropWeapon && totalWeapons > 0);
    int target = -1;
    if (previous)
        target = NextCarried(-1, false);
    else if (next)
        target = NextCarried(+1, dropWeapon);
    if (target >= 0 && target != currentWeapon) StartSelect(target);
}

void PlayerWeapons::KeySelections() {
    const FPSPlayer* player = Player();
    if (!player) return;
    // The position in this array is the entry it selects: selectWeapon3 means entry 3, which is
    // catalogue weapon 2. If several keys go down in one frame, the lowest entry not in hand wins.
    // Keys past the end of weaponOrder do nothing.
    const std::string* keys[] = {&player->holsterWeapon, &player->selectWeapon1, &player->selectWeapon2,
                                 &player->selectWeapon3, &player->selectWeapon4, &player->selectWeapon5,
                                 &player->selectWeapon6};
    for (int entry = 0; entry < static_cast<int>(std::size(keys)); ++entry)
        if (entry != currentWeapon && IsValidEntry(entry) && eng::Input::GetKeyDown(*keys[entry])) {
            StartSelect(entry);
            return;
        }
}

int PlayerWeapons::NextCarried(int step, bool skipBackup) const {
    const int count = static_cast<int>(weaponOrder.size());
    for (int k = 1; k < count; ++k) {
        // In C++ the remainder of a negative number is negative or zero, hence the second modulo:
        // with 4 entries, entry 0 in hand and step -1, -1 % 4 gives -1, and adding 4 gives entry
        // 3. As k stops short of count, the entry in hand is not returned.
        const int i = ((currentWeapon + step * k) % count + count) % count;
        const WeaponBehavior* w = WeaponAt(i);
        if (w && w->haveWeapon && !(skipBackup && i == backupWeapon)) return i;
    }
    return -1;
}

void PlayerWeapons::StartSelect(int index) { StartCoroutine("SelectWeapon", index); }

void PlayerWeapons::PauseSecondSource() {
    eng::GameObject* root = weaponObj.Get() ? weaponObj.Get() : gameObject();
    const std::vector<eng::AudioSource*> sources = root->GetComponents<eng::AudioSource>();
    eng::AudioSource* second = sources.size() > 1 ? sources[1] : nullptr;
    if (!second) return;
    if (eng::Time::timeScale() == 0.0f) {
        if (second->isPlaying()) {
            second->Pause();
            // Remembers that the pause came from here, so that a source already silent when time
            // stopped is not resumed.
            audioPaused = true;
        }
    } else if (audioPaused) {
        second->UnPause();
        audioPaused = false;
    }
}

// ---- Switching ----------------------------------------------------------------------------------

eng::Routine PlayerWeapons::SelectWeapon(int index) {
    if (!IsValidEntry(index)) {
        eng::LogError("PlayerWeapons on \"" + gameObject()->name + "\": SelectWeapon(" +
                      std::to_string(index) + ") is outside weaponOrder (" +
                      std::to_string(weaponOrder.size()) + " entries)");
        co_return;
    }
    dropWeapon = false;
    // Taking up a weapon takes the empty hands out of the carried entries, so NextCarried passes
    // over entry 0.
    if (index != 0)
        if (WeaponBehavior* hands = WeaponAt(0)) hands->haveWeapon = false;
    if (FPSPlayer* player = Player()) player->zoomed = false;
    if (Ironsights* sights = Sights()) sights->reloading = false;
    WeaponBehavior* current = CurrentWeapon();
    if (current) current->StopCoroutine("Reload");
    // Backdated by one frame, so the blocked time counts from the previous one: at time 10 with a
    // 0.02 s frame the stamp is 9.98 and switching ends at 10.85.
    switchTime = eng::Time::time() - eng::Time::deltaTime();
    // Soon after the scene load the sound, the camera clip and the wait are skipped, so the
    // selection made by Start goes straight on to Activate.
    const bool settled = SinceSceneLoad() > kSceneSettleSeconds;
    if (settled) {
        if (const eng::Transform* cam = mainCamTransform.Get())
            eng::AudioSource::PlayClipAtPoint(changesnd, cam->position(), 1.0f);
        if (eng::Animation* clips = CameraClips(); clips && clips->GetState("CameraSwitch")) {
            clips->Rewind("CameraSwitch");
            clips->CrossFade("CameraSwitch", kSwitchClipFade);
        }
    }
    if (current) ShowSprintClipAtEnd(*current, true);
    if (settled) {
        if (Ironsights* sights = Sights())
            sights->switchMove = current && current->IsMelee() ? kLoweredMelee : kLoweredGun;
        // During this wait currentWeapon still names the old weapon.
        co_await eng::WaitForSeconds(kLowerSeconds);
    }
    Activate(index);
}

void PlayerWeapons::ShowSprintClipAtEnd(WeaponBehavior& w, bool lowering) const {
    eng::AnimationState* s = SprintState(w);
    if (!s) return;
    const FPSRigidBodyWalker* walker = Walker();
    const bool running = walker && walker->canRun;
    if (lowering) {
        // The weapon going down: held at the end of its pose while running, else from its start.
        s->SetNormalizedTime(running ? 1.0f : 0.0f);
        s->speed = kSprintClipSwitchSpeed;
    } else {
        // The weapon coming up begins at the end of the sprint pose. For a running player it stays
        // there; otherwise the negative speed plays the clip backwards, out of the pose.
        s->SetNormalizedTime(1.0f);
        s->speed = running ? kSprintClipSwitchSpeed : -kSprintClipSwitchSpeed;
    }
    if (eng::Animation* pose = w.GetComponent<eng::Animation>())
        pose->CrossFade(SprintClip(w), kSprintClipSnapFade);
}

void PlayerWeapons::Activate(int index) {
    const bool settled = SinceSceneLoad() > kSceneSettleSeconds;
    Ironsights* sights = Sights();
    for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i) {
        eng::GameObject* object = weaponOrder[static_cast<size_t>(i)].Get();
        if (!object) continue;
        WeaponBehavior* w = object->GetComponent<WeaponBehavior>();
        if (i != index) {
            object->transform()->SetPosition(transform()->position());
            if (w) {
                if (eng::AnimationState* s = SprintState(*w)) s->SetNormalizedTime(1.0f);
                w->sprintState = true;
            }
            object->SetActive(false);
            continue;
        }
        object->SetActive(true);
        currentWeapon = index;
        glm::vec3 local = object->transform()->localPosition;
        // Starts the weapon below its place. One parked on the root by the branch above, as its
        // direct child, has local y 0 and so begins at 2 * 0 - 0.3 = -0.3.
        local.y = 2.0f * local.y - kRaisedStart;
        object->transform()->localPosition = local;
        if (sights && settled) sights->switchMove = 0.0f;
        if (w) ShowSprintClipAtEnd(*w, false);
        // The sights and the camera kick keep their own references to the gun, so both must be
        // pointed at the new one on each switch.
        if (sights) {
            sights->gunObj = object;
            sights->gun = object->transform();
        }
        if (const eng::Transform* cam = mainCamTransform.Get())
            if (CameraKick* kick = cam->gameObject()->GetComponent<CameraKick>())
                kick->gun = object->transform();
    }
}

void PlayerWeapons::DropIndicatedWeapon(int weapon) {
    WeaponBehavior* w = WeaponAt(weapon);
    if (!w) {
        eng::LogError("PlayerWeapons on \"" + gameObject()->name + "\": DropIndicatedWeapon(" +
                      std::to_string(weapon) + ") names no weapon of weaponOrder");
        return;
    }
    const bool atDeath = !FPSPlayer::IsAlive();
    w->haveWeapon = false;
    if (weapon != 0 && (weapon != backupWeapon || atDeath)) dropWeapon = true;
    UpdateTotalWeapons();
    if (atDeath) {
        // A dead player ends with empty hands, whatever else is still carried.
        StartSelect(0);
        return;
    }
    // While counted weapons remain, the pending dropWeapon lets DropAndCycle choose. If entry 3
    // was the last of them and the backup is entry 1, the total is now 0, as the backup is not
    // counted, and entry 1 comes up if it is carried, else the empty hands.
    if (totalWeapons > 0 || currentWeapon == 0 || currentWeapon == backupWeapon) return;
    const WeaponBehavior* backup = WeaponAt(backupWeapon);
    StartSelect(backup && backup->haveWeapon ? backupWeapon : 0);
}

void PlayerWeapons::UpdateTotalWeapons() {
    // Counted afresh from the flags, so repeated calls give the same total; change haveWeapon or
    // addsToTotalWeaps first, then call this.
    totalWeapons = 0;
    for (int i = 1; i < static_cast<int>(weaponOrder.size()); ++i)
        if (const WeaponBehavior* w = WeaponAt(i); w && w->haveWeapon && w->addsToTotalWeaps) ++totalWeapons;
}
