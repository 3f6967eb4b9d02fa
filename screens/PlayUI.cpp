/*
 * Drives the in-mission HUD: it turns button presses into weapon, prop and scope actions, shows
 * ammunition, money, health and mode counters, and counts down the timed modes. Presses arrive by
 * name through PlayBtnResponse, and most actions finish with updatePlayData, which reads the
 * managers afresh instead of keeping copies. Update handles blinking icons, the decoy cool-down
 * and the refresh while firing. Pausing stores a time stamp; resuming moves the mission start
 * forward by the paused time and restarts the countdown if it was running. Leaving the scope acts
 * on the weapon currently in hand, so it must happen before a weapon change.
 */
#include "screens/PlayUI.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/GameStringR.h"
#include "core/Shop.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINumberFormat.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "player/CameraKick.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "screens/BtnClick.h"
#include "screens/ModeCounters.h"
#include "screens/ScreenOps.h"
#include "screens/ShowMessage.h"
#include "sdk/Ads.h"
#if __has_include("missions/Egg.h")
#include "missions/Egg.h"
// Set only when the decoy header exists, so the HUD also builds without it; DecoyClass below is
// chosen by this macro.
#define PLAYUI_HAS_EGG 1
#endif

ENG_DESCRIBE(PlayUI) {
    d.Field("playUI", &PlayUI::playUI);
    d.Field("sniperShot", &PlayUI::sniperShot);
    d.Field("cameraFovS", &PlayUI::cameraFovS);
    d.Field("cameraFovSValue", &PlayUI::cameraFovSValue);
    d.Field("slight", &PlayUI::slight);
    d.Field("gunClip", &PlayUI::gunClip);
    d.Field("medicalCount", &PlayUI::medicalCount);
    d.Field("coinsCount", &PlayUI::coinsCount);
    d.Field("eggCount", &PlayUI::eggCount);
    d.Field("gCount", &PlayUI::gCount);
    d.Field("killCount", &PlayUI::killCount);
    d.Field("medicalSS", &PlayUI::medicalSS);
    d.Field("clipSS", &PlayUI::clipSS);
    d.Field("gSS", &PlayUI::gSS);
    d.Field("eggSS", &PlayUI::eggSS);
    d.Field("bloodSlider", &PlayUI::bloodSlider);
    d.Field("eggCool", &PlayUI::eggCool);
    d.Field("eggCoolTime", &PlayUI::eggCoolTime);
    d.Field("eggCoolTime2", &PlayUI::eggCoolTime2);
    d.Field("snperIcon", &PlayUI::snperIcon);
    d.Field("curLevel", &PlayUI::curLevel);
    d.Field("ydPanel", &PlayUI::ydPanel);
    d.Field("leftTime", &PlayUI::leftTime);
    d.Field("task", &PlayUI::task);
    d.Field("taskname", &PlayUI::taskname);
    d.Field("weaponObj", &PlayUI::weaponObj);
    d.Field("hp", &PlayUI::hp);
    d.Field("canvas", &PlayUI::canvas);
    d.Field("XV", &PlayUI::XV);
    d.Field("iwr", &PlayUI::iwr);
    // Invoke, StartCoroutine, StopCoroutine and the zoom slider's change call use these names as
    // strings, so renaming a method means changing both places.
    d.Method("updatePlayData", &PlayUI::updatePlayData);
    d.Method("DoCameraFovS", &PlayUI::DoCameraFovS);
    d.Method("HideYDPanel", &PlayUI::HideYDPanel);
    d.Method("ShowTjWeapon", &PlayUI::ShowTjWeapon);
    d.Method("HideWp", &PlayUI::HideWp);
    d.Method("ShowWp", &PlayUI::ShowWp);
    d.Method("ShowWpDeleay", &PlayUI::ShowWpDeleay);
    d.Method("ShowWpFromSniper", &PlayUI::ShowWpFromSniper);
    d.Routine("ShowTime", &PlayUI::ShowTime);
    d.Routine("LeaveScopeAfterShot", &PlayUI::LeaveScopeAfterShot);
    d.Routine("ReturnToScopeAfterShot", &PlayUI::ReturnToScopeAfterShot);
}

namespace {

// Blink compares a sprite's colour with kWhite exactly, so both constants must be used unmodified
// when setting it.
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// These lookups give null while their manager does not exist; callers test the result or go
// through CountOf.
PropR* Medkits() { return GameR::propManager ? GameR::propManager->getMedical() : nullptr; }
PropR* Decoys() { return GameR::propManager ? GameR::propManager->getDecoy() : nullptr; }
PropR* SelectedGrenades() {
    return GameR::propManager ? GameR::propManager->getCurSelectedGrenades() : nullptr;
}
WeaponR* SelectedWeapon() {
    return GameR::weaponManager ? GameR::weaponManager->GetCurSelectWeapon() : nullptr;
}
// A missing prop counts as 0, so its readout is "X0" and its icon blinks as if the stock had run
// out.
int CountOf(const PropR* prop) { return prop ? prop->getCount() : 0; }
int CurrentMode() { return GameR::modeManager ? GameR::modeManager->curMode : -1; }

// The decoy's class-level state, read from the decoy component when the build has it, else from the
// scene (a live decoy is the object tagged "Egg").
template <class E>
bool DecoyLivesOf() {
    // Decided at compile time. It sits in a template so that the branch naming E::bHasEgg is
    // discarded, not compiled, for a type without that member.
    if constexpr (requires { static_cast<bool>(E::bHasEgg); })
        return E::bHasEgg;
    else
        return eng::GameObject::FindWithTag("Egg") != nullptr;
}

template <class E>
void SetDecoyLifetimeOf(float seconds) {
    // Does nothing for a type that has no liveTime.
    if constexpr (requires { E::liveTime = seconds; }) E::liveTime = seconds;
}

#ifdef PLAYUI_HAS_EGG
using DecoyClass = Egg;
#else
// Having no members, this type makes both requires tests fail: DecoyLives then searches by tag and
// SetDecoyLifetime has no effect.
struct DecoyClass {};
#endif

bool DecoyLives() { return DecoyLivesOf<DecoyClass>(); }
void SetDecoyLifetime(float seconds) { SetDecoyLifetimeOf<DecoyClass>(seconds); }

}  // namespace

// ---- Wake, show, frame -------------------------------------------------------------------------

void PlayUI::Awake() {
    // The pause screen reaches the HUD through this reference to report pausing and resuming.
    playUIScript = this;
    // Values changed in memory only (coins written through the property) give way to the store here.
    PlayerRManager::GetPlayer()->initPlayer();
    Ads::HasPlayedGame = true;
    Ads::hideBanner();
    if (!cameraFovS) {
        // The zoom slider is one of the touch controls, a template of its own in the mission scene.
        // It starts hidden, so it is looked up under its active root.
        if (eng::GameObject* touch = eng::GameObject::Find("TouchControls"))
            if (eng::Transform* zoom = touch->transform()->Find("ZoomSlider"))
                cameraFovS = zoom->gameObject();
    }
    if (eng::UISlider* slider = cameraFovS ? cameraFovS->GetComponent<eng::UISlider>() : nullptr) {
        // A change method already set by the content is kept; the zoom slider is wired to this
        // object only when it has none.
        if (slider->changeMethod.empty()) {
            slider->changeTarget = gameObject();
            slider->changeMethod = "DoCameraFovS";
        }
    }
    // Linear between the limits: with limits of 10 and 60, a slider at 0.5 would give 35.
    // SliderValue falls back to cameraFovSValue when there is no slider.
    GameR::fov = GameR::fovmin + SliderValue() * (GameR::fovmax - GameR::fovmin);
    SetActive(cameraFovS, false);
    SetActive(slight, false);
    SetActive(ydPanel, false);
    GameR::SetGameState(GameState::GAMEPLAY);
    // With no weapon root set by the content, it is taken from the main camera's CameraKick. If
    // that fails too, the calls that need a WeaponBehavior do nothing.
    if (!weaponObj)
        if (eng::Camera* cam = PlayerWeapons::FindMainCamera())
            if (const CameraKick* kick = cam->gameObject()->GetComponent<CameraKick>())
                weaponObj = kick->weaponObj;
}

void PlayUI::ShowPlay(bool bShow) {
    shown = bShow;
    // Hiding leaves the game state alone; only showing puts it back to GAMEPLAY.
    if (!bShow) {
        SetActive(playUI, false);
        SetActive(canvas, false);
        return;
    }
    GameR::SetGameState(GameState::GAMEPLAY);
    const GameManagerR* gm = GameR::gameManager.get();
    // The panel shows for kGuideSeconds while ydcount is 0 or 1. Without a game manager it stays
    // hidden.
    if (gm && gm->ydcount < 2) {
        SetActive(ydPanel, true);
        Invoke("HideYDPanel", kGuideSeconds);
    } else {
        SetActive(ydPanel, false);
    }
    SetActive(playUI, true);
    SetActive(cameraFovS, false);
    // Counts and money may have changed while the HUD was hidden, so the readouts are refreshed
    // before the canvas appears.
    updatePlayData();
    SetActive(canvas, true);
}

void PlayUI::HideYDPanel() { SetActive(ydPanel, false); }

void PlayUI::Update() {
    const float now = eng::Time::time();
    const bool playing = GameR::gameState() == GameState::GAMEPLAY;
    if (playing && eng::Input::GetKeyUp(eng::KeyCode::Escape)) {
        ScreenOps::Call("PauseUI.ShowQPause");
        SetActive(canvas, false);
    }

    Blink(medicalSS.Get(), timeS3, CountOf(Medkits()));
    Blink(eggSS.Get(), timeS2, CountOf(Decoys()));
    // The grenade and clip icons can share timeS because only one of the two is handled in a
    // frame.
    if (PlayerRManager::GetPlayer()->curSelectedGun == kGrenadeSlot) {
        Blink(gSS.Get(), timeS, CountOf(SelectedGrenades()));
    } else {
        const WeaponR* weapon = SelectedWeapon();
        Blink(clipSS.Get(), timeS, weapon ? weapon->getClips() : 0);
    }

    if (eng::UISprite* cool = eggCool.Get()) {
        const float elapsed = now - eggStartCoolTime;
        eng::GameObject* object = cool->gameObject();
        // The same test as in Decoy, so the cool-down image is visible for as long as a throw is
        // refused.
        if (elapsed <= eggCoolTime) {
            if (!object->activeSelf()) object->SetActive(true);
            // The fill runs down as time passes: with eggCoolTime2 at 0.1, 2.5 seconds after the
            // throw it stands at 0.75.
            cool->SetFillAmount(1.0f - elapsed * eggCoolTime2);
        } else if (object->activeSelf()) {
            object->SetActive(false);
        }
    }

    // Keeps the ammunition readout current while the fire button is held. The flag is cleared
    // after this test, so leaving play still gets one last refresh.
    if (FireBtnClick::bPressedFireBtn) updatePlayData();
    if (GameR::gameState() != GameState::GAMEPLAY) FireBtnClick::bPressedFireBtn = false;
}

void PlayUI::Blink(eng::UISprite* sprite, float& timer, int count) const {
    if (!sprite) return;
    const float now = eng::Time::time();
    if (count <= 0) {
        // The caller's timer holds the time of the last colour change, so each icon flips once per
        // interval however high the frame rate is.
        if (now - timer > kBlinkSeconds) {
            timer = now;
            // Any colour other than exact white turns white first, then alternates with red.
            sprite->color = sprite->color == kWhite ? kRed : kWhite;
        }
    } else if (timer != 0.0f) {
        // A non-zero timer means the icon has blinked, perhaps stopping on red, so white is
        // restored. With a timer of 0 the content's colour is left untouched.
        sprite->color = kWhite;
    }
}

// ---- Buttons -----------------------------------------------------------------------------------

void PlayUI::PlayBtnResponse() {
    // BtnClick.btnname must be set before this call; a name not listed here has no effect.
    const std::string& name = BtnClick::btnname;
    if (name == "ReloadBtn") {
        // Reload, jump, crouch and zoom are passed on as static flags, raised here and not cleared
        // in this class's methods.
        bReload = true;
    } else if (name == "Sniper") {
    } else if (name == "Pause") {
        Pause();
    } else if (name == "Jump") {
        bJump = true;
    } else if (name == "Crouch") {
        bCrouch = true;
        // bCrouch is raised by each press, whereas bHide flips, so it tells the two crouch states
        // apart.
        bHide = !bHide;
    } else if (name == "SwitchBtn") {
        SwitchWeapon();
    } else if (name == "ClipCount") {
        BuyClips();
    } else if (name == "MedicalBtn") {
        UseMedkit();
    } else if (name == "GenageBtn") {
        GrenadeButton();
    } else if (name == "Decoy") {
        Decoy();
    } else if (name == "RecommandWP") {
        ScreenOps::Call("TJWpUI.ShowRecommandWp");  // offers weapon curTjWeapon, which stays 0
    } else if (name == "Zoom") {
        // Between a scoped shot and the return to the scope, zoom presses are refused; otherwise
        // the pending routines would work against the player's choice.
        if (bShooting) return;
        bZoom = true;
        if (GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get()) bank->SwitchShotSound();
        if (bSight)
            ShowWp();
        else
            HideWp();
    } else if (name == "WpBtn") {
        ScreenOps::Call("ImgWpRecommend.Show");
    }
}

void PlayUI::Pause() {
    const eng::GameObject* offer = iwr.Get();
    // While the weapon offer is open, the pause button does nothing.
    if (offer && offer->activeInHierarchy()) return;
    ScreenOps::Call("PauseUI.ShowQPause");
    SetActive(canvas, false);
}

bool PlayUI::BuyProp(PropR* prop) {
    if (!prop) return false;
    // Buy returns how many were bought, and a result of 0 or less leaves the stock as it was. With
    // 2 in stock and 5 bought, the count becomes 7.
    const int bought = Shop::Buy(kShopCount, prop->getPrice());
    if (bought > 0) prop->setCount(prop->getCount() + bought, false);
    return bought > 0;
}

void PlayUI::BuyClips() {
    // The clip counter doubles as the grenade counter while grenades are in hand, so pressing it
    // buys grenades, not clips.
    if (PlayerRManager::GetPlayer()->curSelectedGun == kGrenadeSlot) {
        GrenadeButton();
        return;
    }
    WeaponR* weapon = SelectedWeapon();
    if (!weapon) return;
    const int bought = Shop::Buy(kShopCount, weapon->getClipPrice());
    if (bought <= 0) return;
    weapon->setClips(weapon->getClips() + bought, false);
    // Called after the record has its new clip count, so the live weapon does not take up the old
    // one.
    if (WeaponBehavior* w = CurrentWeaponBehavior()) w->SetAmmo();
    updatePlayData();
}

void PlayUI::UseMedkit() {
    PropR* medkits = Medkits();
    if (!medkits) return;
    PlayerR& player = *PlayerRManager::GetPlayer();
    if (medkits->getCount() >= 1) {
        // At full health no medkit is used up and no sound plays.
        if (player.blood >= kMaxHealth) return;
        if (GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get()) bank->DrinkMedkitSound();
        // Healing is capped: with kMedkitHealth at 50 and kMaxHealth at 100, a player at 80 ends
        // at 100, not 130.
        player.blood = std::min(player.blood + kMedkitHealth, kMaxHealth);
        medkits->setCount(medkits->getCount() - 1, false);
    } else {
        // With no medkits left, the same button buys some instead; using one takes another press.
        BuyProp(medkits);
    }
    updatePlayData();
}

void PlayUI::GrenadeButton() {
    // The first press takes the grenades in hand; a press with them already in hand buys more.
    if (PlayerRManager::GetPlayer()->curSelectedGun == kGrenadeSlot) {
        if (BuyProp(SelectedGrenades())) updatePlayData();
        return;
    }
    if (GameR::weaponManager) GameR::weaponManager->SwitchWeapon(kGrenadeSlot);
    updatePlayData();
}

void PlayUI::Decoy() {
    PropR* decoys = Decoys();
    if (!decoys) return;
    // Tested before the cool-down, so an empty stock can be refilled while the previous throw is
    // still cooling.
    if (decoys->getCount() <= 0) {
        if (BuyProp(decoys)) updatePlayData();
        return;
    }
    const float now = eng::Time::time();
    if (now - eggStartCoolTime <= eggCoolTime) {
        ShowMessage::showMsg(GameStringR::eCooling);
        return;
    }
    // The throw starts at the live player; with none (between scenes, or a setup without the player
    // object) there is nowhere to throw from, so nothing is spent and no cool-down starts.
    const eng::GameObject* player = PlayerRManager::GetPlayer()->playerController.Get();
    if (!player) {
        eng::LogWarning("PlayUI: no live player to throw the decoy from; nothing thrown");
        return;
    }
    eggStartCoolTime = now;  // also when a live decoy blocks the throw below
    if (DecoyLives()) return;
    const eng::Transform* from = player->transform();
    const float yaw = glm::eulerAngles(from->rotation()).y;
    const glm::quat rotation(glm::vec3(0.0f, yaw, 0.0f));
    eng::GameObject* thrown = eng::Instantiate(decoys->getPref(), from->position(), rotation);
    // A failed spawn costs no decoy, although the cool-down has already begun.
    if (!thrown) return;
    if (eng::Rigidbody* body = thrown->GetComponent<eng::Rigidbody>())
        body->AddForce(thrown->transform()->forward() * kDecoyThrowForce);
    decoys->setCount(decoys->getCount() - 1, false);
    SetDecoyLifetime(kDecoyLifeSeconds);
    updatePlayData();
}

void PlayUI::SwitchWeapon() {
    // Must run while the old weapon is still current: it shows that weapon's mesh and resets its
    // zoom. After the switch it would act on the new weapon, leaving the old mesh hidden.
    ShowWpDeleay();
    WeaponManagerR* weapons = GameR::weaponManager.get();
    if (!weapons) return;
    const PlayerR& player = *PlayerRManager::GetPlayer();
    // A simple toggle between main and secondary gun. Anything else in hand, such as grenades,
    // counts as not main and leads back to the main gun.
    const bool mainInHand = player.getCurSelectedGun() == player.getCurSelectedMainGun();
    const int target = mainInHand ? player.getCurSelectedSubGun() : player.getCurSelectedMainGun();
    weapons->EquipeGun(target);
    // Weapon slots in PlayerWeapons sit one above the gun numbers, so gun 3 is slot 4;
    // CurrentWeaponBehavior adds the same 1.
    if (const eng::GameObject* root = weaponObj.Get())
        if (PlayerWeapons* pw = root->GetComponent<PlayerWeapons>())
            StartCoroutine(pw->SelectWeapon(target + 1));
    updatePlayData();
}

void PlayUI::TakeInHand(int gun) {
    // Leaves the scope before curSelectedGun changes, for the same reason as in SwitchWeapon.
    ShowWpDeleay();
    PlayerRManager::GetPlayer()->curSelectedGun = gun;
    if (const eng::GameObject* root = weaponObj.Get())
        if (PlayerWeapons* pw = root->GetComponent<PlayerWeapons>())
            StartCoroutine(pw->SelectWeapon(gun + 1));
    updatePlayData();
}

// ---- Readouts ----------------------------------------------------------------------------------

void PlayUI::SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    // An unset reference is skipped, so a scene may leave out parts of the HUD.
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

void PlayUI::SetRowActive(const eng::Ref<eng::UILabel>& label, bool active) {
    const eng::UILabel* l = label.Get();
    // The row is the label's parent object, so whatever else sits under that parent is hidden or
    // shown along with the number.
    eng::Transform* row = l ? l->transform()->parent() : nullptr;
    if (row) row->gameObject()->SetActive(active);
}

void PlayUI::SetText(const eng::Ref<eng::UILabel>& label, const std::string& text) {
    if (eng::UILabel* l = label.Get()) l->text = text;
}

void PlayUI::updatePlayData() {
    PlayerR& player = *PlayerRManager::GetPlayer();
    const WeaponR* weapon = SelectedWeapon();
    SetActive(sniperShot, weapon && weapon->bSniper);
    // With grenades in hand the clip label reads "0". With no selected weapon it keeps its last
    // text.
    if (player.curSelectedGun == kGrenadeSlot)
        SetText(gunClip, "0");
    else if (weapon)
        SetText(gunClip, std::to_string(weapon->getBullets()) + "/" + std::to_string(weapon->getClips()));
    SetText(medicalCount, "X" + std::to_string(CountOf(Medkits())));
    SetText(coinsCount, std::to_string(player.getCoins()));
    SetText(eggCount, "X" + std::to_string(CountOf(Decoys())));
    // Health of 75.9 gives the bar 0.759, while the number beside it drops the fraction and shows
    // 75.
    if (eng::UISlider* bar = bloodSlider.Get()) bar->SetValue(player.blood * 0.01f);
    SetText(hp, "HP|" + std::to_string(static_cast<int>(player.blood)));

    const int mode = CurrentMode();
    const ModeCounters c = CountersOf(mode);
    // These texts are built only in the cases that call them. A mode without a level counter shows
    // "L0".
    const auto ofTotal = [&] { return std::to_string(c.killed) + "/" + std::to_string(c.enemies); };
    const auto level = [&] { return "L" + std::to_string(c.level ? *c.level : 0); };
    const auto taskText = [&] { return std::to_string(c.taskDone) + "/" + std::to_string(c.taskNeed); };
    switch (mode) {
        case GameMode::CompetitiveMode:
        case GameMode::SniperMode:
        case GameMode::KnifeMode:
            SetText(killCount, ofTotal());
            SetRowActive(curLevel, false);
            SetRowActive(task, false);
            SetRowActive(leftTime, false);
            break;
        case GameMode::ZombieMode:
            SetText(killCount, ofTotal());
            SetRowActive(curLevel, true);
            SetText(curLevel, level());
            SetRowActive(task, false);
            SetRowActive(leftTime, false);
            break;
        // The task and time rows are not touched in this mode and keep the visibility they had.
        case GameMode::EliteMode:
            SetText(killCount, std::to_string(c.killed));
            SetRowActive(curLevel, false);
            break;
        case GameMode::HostageRescue:
        case GameMode::BreakBomb:
            SetText(killCount, ofTotal());
            SetRowActive(curLevel, true);
            SetText(curLevel, level());
            SetRowActive(task, true);
            SetText(task, taskText());
            SetRowActive(leftTime, true);
            break;
        case GameMode::LevelMode:
            SetText(killCount, ofTotal());
            SetRowActive(curLevel, true);
            SetText(curLevel, level());
            SetRowActive(task, false);
            SetText(task, taskText());
            SetRowActive(leftTime, true);
            break;
        default:
            break;  // MixedMode keeps every row as it is
    }
    SetActive(snperIcon, GameR::weaponManager && GameR::weaponManager->isJujiCurSelectGun());
}

// ---- Countdown ---------------------------------------------------------------------------------

std::string PlayUI::ClockText(int seconds) { return eng::FormatClock(seconds); }

void PlayUI::StartShowTime() {
    // Stopping first prevents two countdowns from running side by side when this is called again.
    StopCoroutine("ShowTime");
    countdownRunning = true;
    StartCoroutine("ShowTime");
}

eng::Routine PlayUI::ShowTime() {
    // Starts at 1 so that modes without a time limit, which do not assign it, fail the negative
    // test below and keep the loop alive.
    int remaining = 1;
    for (;;) {
        if (GameR::gameState() != GameState::GAMEPLAY) {
            // Ends here; a pause keeps `countdownRunning` so that the resume starts it again.
            if (pausedAt < 0.0f) countdownRunning = false;
            co_return;
        }
        const int mode = CurrentMode();
        if (mode == GameMode::HostageRescue || mode == GameMode::BreakBomb || mode == GameMode::LevelMode) {
            // Fetched again on every pass, so a mission start moved by OnResumed counts at once.
            const ModeCounters c = CountersOf(mode);
            if (!c.playTime) {
                // A manager without a mission clock has nothing to count down; it cannot run out.
                co_await eng::WaitForSeconds(1.0f);
                continue;
            }
            // The cast drops the fraction: with a limit of 120, a start at 10 and the time at
            // 40.5, 89.5 seconds are left and 89 is used. Less than one second left already gives
            // 0.
            remaining = static_cast<int>(c.timeLimit - (eng::Time::time() - *c.playTime));
            SetText(leftTime, ClockText(remaining));
            // Reason 1 selects the "TIME UP" title on the result screen.
            if (remaining <= 0 && GameR::gameManager) GameR::gameManager->EndMission(false, 1);
        }
        co_await eng::WaitForSeconds(1.0f);
        if (remaining < 0) {
            countdownRunning = false;
            co_return;
        }
    }
}

void PlayUI::OnPaused() {
    // A negative pausedAt means not paused. A second call during the same pause keeps the first
    // moment, so the whole pause is counted.
    if (pausedAt < 0.0f) pausedAt = eng::Time::time();
}

void PlayUI::OnResumed() {
    if (pausedAt < 0.0f) return;
    const float paused = eng::Time::time() - pausedAt;
    pausedAt = -1.0f;
    // Moving the start forward keeps the elapsed time: start 10, paused at 50, resumed at 80 gives
    // a start of 40, and 80 - 40 is the same 40 seconds as 50 - 10.
    if (float* start = CountersOf(CurrentMode()).playTime) *start += paused;
    // pausedAt has been reset by now, so the new routine can clear countdownRunning again if it
    // ends for another reason than a pause.
    if (countdownRunning) StartShowTime();
}

// ---- Scope -------------------------------------------------------------------------------------

float PlayUI::SliderValue() const {
    const eng::GameObject* object = cameraFovS.Get();
    const eng::UISlider* slider = object ? object->GetComponent<eng::UISlider>() : nullptr;
    return slider ? slider->value : cameraFovSValue;
}

void PlayUI::DoCameraFovS() {
    cameraFovSValue = SliderValue();
    // The added 1 keeps the divisor below above zero: a slider at 0 gives a field of view of 1 and
    // the text "X60.0".
    const float fov = 1.0f + cameraFovSValue * kScopeFovRange;
    if (WeaponBehavior* w = CurrentWeaponBehavior()) w->zoomFOV = fov;
    SetText(XV, "X" + eng::FormatFixed(60.0f / fov, 1));
}

WeaponBehavior* PlayUI::CurrentWeaponBehavior() const {
    const eng::GameObject* root = weaponObj.Get();
    const PlayerWeapons* weapons = root ? root->GetComponent<PlayerWeapons>() : nullptr;
    // Null when the weapon root or its PlayerWeapons is missing; the callers here test the result
    // before using it.
    if (!weapons) return nullptr;
    return weapons->WeaponAt(PlayerRManager::GetPlayer()->curSelectedGun + 1);
}

void PlayUI::ShowWeaponModel(bool show, float fov) const {
    WeaponBehavior* w = CurrentWeaponBehavior();
    if (!w) return;
    if (eng::GameObject* mesh = w->weaponMesh.Get()) mesh->SetActive(show);
    w->zoomFOV = fov;
}

void PlayUI::EnterScope() {
    SetActive(cameraFovS, true);
    bSight = true;
    SetActive(slight, true);
    // Hides the gun's mesh and starts at the zoom the slider last had, so the setting carries over
    // from one scoping to the next.
    ShowWeaponModel(false, GameR::fovmin + SliderValue() * kScopeFovRange);
}

void PlayUI::HideWp() {
    // Scoping is refused when already scoped or when the gun in hand is not a sniper rifle.
    if (bSight || !WeaponManagerR::isSniper(PlayerRManager::GetPlayer()->curSelectedGun)) return;
    EnterScope();
}

void PlayUI::ShowWp() {
    if (!bSight) return;
    ShowWpDeleay();
}

void PlayUI::ShowWpDeleay() {
    SetActive(cameraFovS, false);
    bSight = false;
    SetActive(slight, false);
    // 60 is the unzoomed field of view, the one DoCameraFovS treats as X1.0.
    ShowWeaponModel(true, 60.0f);
}

void PlayUI::ShowWpFromSniper() {
    // A shot fired without the scope starts neither routine and leaves zooming available.
    if (!bSight) return;
    bShooting = true;
    // Both routines start together and time themselves from the shot, the first leaving the scope
    // and the second going back into it.
    StartCoroutine("LeaveScopeAfterShot");
    StartCoroutine("ReturnToScopeAfterShot");
}

eng::Routine PlayUI::LeaveScopeAfterShot() {
    co_await eng::WaitForSeconds(kScopeLeaveSeconds);
    ShowWpDeleay();
}

eng::Routine PlayUI::ReturnToScopeAfterShot() {
    const WeaponR* record = SelectedWeapon();
    // Taken before the wait, so the delay follows the weapon that fired. Without a record only the
    // extra seconds are waited.
    const float fireRate = record ? record->FRATES : 0.0f;
    co_await eng::WaitForSeconds(fireRate + kScopeReturnExtraSeconds);
    EnterScope();
    // Cleared after the scope is back, which lets the zoom button work again.
    bShooting = false;
}

void PlayUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("playUIScript", &playUIScript);
    f.Field("bReload", &bReload, false);
    f.Field("bJump", &bJump, false);
    f.Field("bCrouch", &bCrouch, false);
    f.Field("bZoom", &bZoom, false);
    f.Field("gStartCoolTime", &gStartCoolTime, -100.0f);
    f.Field("gCoolTime", &gCoolTime, 10.0f);
}
