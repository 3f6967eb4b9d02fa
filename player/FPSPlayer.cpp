/*
 * Carries the player's input, zoom, time scale and health. Update turns keys into the PlayUI and
 * FireBtnClick flags the HUD buttons stand for and eases the time scale; FixedUpdate reads the
 * zoom flag and then clears the one-shot flags, so a press made between two physics steps is not
 * lost. Health lives in the profile of PlayerRManager, not in this component: ApplyDamage lowers
 * it, ends the mission at 0 and calls Die, and IsAlive then shuts off command keys, damage and
 * healing.
 */
#include "player/FPSPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FireBtnClick.h"
#include "player/HealthText.h"
#include "player/Ironsights.h"
#include "player/LevelLoadFade.h"
#include "player/PainFade.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "screens/PlayUI.h"

ENG_DESCRIBE(FPSPlayer) {
    d.Field("maximumHitPoints", &FPSPlayer::maximumHitPoints);
    d.Field("PainColor", &FPSPlayer::PainColor);
    d.Field("painScreenKickAmt", &FPSPlayer::painScreenKickAmt);
    d.Field("bulletTimeSpeed", &FPSPlayer::bulletTimeSpeed);
    d.Field("rayMask", &FPSPlayer::rayMask);
    d.Field("useAxisInput", &FPSPlayer::useAxisInput);
    d.Field("zoomed", &FPSPlayer::zoomed);
    // Each pair ties a content name to a string member, so the loop below registers them all; a
    // new key needs a row here.
    const std::pair<const char*, std::string FPSPlayer::*> keys[] = {
        {"moveForward", &FPSPlayer::moveForward},
        {"moveBack", &FPSPlayer::moveBack},
        {"strafeLeft", &FPSPlayer::strafeLeft},
        {"strafeRight", &FPSPlayer::strafeRight},
        {"jump", &FPSPlayer::jump},
        {"crouch", &FPSPlayer::crouch},
        {"sprint", &FPSPlayer::sprint},
        {"fire", &FPSPlayer::fire},
        {"zoom", &FPSPlayer::zoom},
        {"reload", &FPSPlayer::reload},
        {"fireMode", &FPSPlayer::fireMode},
        {"holsterWeapon", &FPSPlayer::holsterWeapon},
        {"selectNextWeapon", &FPSPlayer::selectNextWeapon},
        {"selectPreviousWeapon", &FPSPlayer::selectPreviousWeapon},
        {"selectWeapon1", &FPSPlayer::selectWeapon1},
        {"selectWeapon2", &FPSPlayer::selectWeapon2},
        {"selectWeapon3", &FPSPlayer::selectWeapon3},
        {"selectWeapon4", &FPSPlayer::selectWeapon4},
        {"selectWeapon5", &FPSPlayer::selectWeapon5},
        {"selectWeapon6", &FPSPlayer::selectWeapon6},
        {"selectWeapon7", &FPSPlayer::selectWeapon7},
        {"selectWeapon8", &FPSPlayer::selectWeapon8},
        {"selectWeapon9", &FPSPlayer::selectWeapon9},
        {"selectWeapon10", &FPSPlayer::selectWeapon10},
        {"dropWeapon", &FPSPlayer::dropWeapon},
        {"use", &FPSPlayer::use},
        {"moveObject", &FPSPlayer::moveObject},
        {"throwObject", &FPSPlayer::throwObject},
        {"enterBulletTime", &FPSPlayer::enterBulletTime},
        {"showHelp", &FPSPlayer::showHelp},
        {"restartScene", &FPSPlayer::restartScene},
        {"pauseGame", &FPSPlayer::pauseGame},
        {"exitGame", &FPSPlayer::exitGame},
    };
    for (const auto& [name, member] : keys) d.Field(name, member);
    d.Field("weaponObj", &FPSPlayer::weaponObj);
    d.Field("children", &FPSPlayer::children);
    d.Field("painFadeObj", &FPSPlayer::painFadeObj);
    d.Field("levelLoadFadeObj", &FPSPlayer::levelLoadFadeObj);
    d.Field("healthGuiObj", &FPSPlayer::healthGuiObj);
    d.Field("helpGuiObj", &FPSPlayer::helpGuiObj);
    d.Field("CrosshairGuiObj", &FPSPlayer::CrosshairGuiObj);
    d.Field("mainCamTransform", &FPSPlayer::mainCamTransform);
    d.Field("painLittle", &FPSPlayer::painLittle);
    d.Field("painBig", &FPSPlayer::painBig);
    d.Field("painDrown", &FPSPlayer::painDrown);
    d.Field("die", &FPSPlayer::die);
    d.Field("dieDrown", &FPSPlayer::dieDrown);
    d.Field("enterBulletTimeFx", &FPSPlayer::enterBulletTimeFx);
    d.Field("exitBulletTimeFx", &FPSPlayer::exitBulletTimeFx);
    d.Field("jumpfx", &FPSPlayer::jumpfx);
    d.Field("catchBreath", &FPSPlayer::catchBreath);
    d.Field("gasp", &FPSPlayer::gasp);
    d.Message("ApplyDamage", &FPSPlayer::ApplyDamage);
    d.Message("HealPlayer", &FPSPlayer::HealPlayer);
    d.Method("Die", &FPSPlayer::Die);
    d.Method("ClearButtonFlags", &FPSPlayer::ClearButtonFlags);
    d.Method("UpdateReticle", &FPSPlayer::UpdateReticle);
}

namespace {

/// Layer pairs that never touch once the player is in the scene (player, shells, ragdolls ...).
constexpr std::pair<int, int> kIgnoredLayerPairs[] = {{11, 12}, {12, 12}, {11, 9}, {9, 13}, {8, 13},
                                                      {8, 12},  {8, 11},  {8, 10}, {8, 9}};

constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

float MoveTowards(float value, float target, float step) {
    // Steps of 0.2 from 0.5 to 1 give 0.7, 0.9 and then exactly 1, so the value does not swing
    // around the target. The step must not be negative.
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

PlayerR& Profile() { return *PlayerRManager::GetPlayer(); }

}  // namespace

// Health of exactly 0 counts as dead, which is the value ApplyDamage stores for a fatal hit.
bool FPSPlayer::IsAlive() { return Profile().blood > 0.0f; }

// ---- Links ---------------------------------------------------------------------------------------

FPSRigidBodyWalker* FPSPlayer::Walker() const { return GetComponent<FPSRigidBodyWalker>(); }
Ironsights* FPSPlayer::Sights() const { return GetComponent<Ironsights>(); }
PlayerWeapons* FPSPlayer::Root() const {
    const eng::GameObject* root = weaponObj.Get();
    return root ? root->GetComponent<PlayerWeapons>() : nullptr;
}

glm::vec3 FPSPlayer::CameraPosition() const {
    if (const eng::Transform* cam = mainCamTransform.Get()) return cam->position();
    return transform()->position();
}

// ---- Lifecycle -----------------------------------------------------------------------------------

void FPSPlayer::Awake() {
    // The HUD's decoy throw is placed at the live player.
    Profile().playerController = gameObject();
}

void FPSPlayer::Start() {
    if (!mainCamTransform)
        if (eng::Camera* cam = eng::Camera::main()) mainCamTransform = cam->transform();
    // The time scale is global, so a scene left while paused or in slow motion would otherwise
    // pass it on to this one.
    eng::Time::SetTimeScale(1.0f);
    IgnorePlayerLayers();
    StartLevelFade(true);
    MakeStartObjects();
}

void FPSPlayer::IgnorePlayerLayers() const {
    for (const auto& [a, b] : kIgnoredLayerPairs) eng::Physics::IgnoreLayerCollision(a, b);
}

void FPSPlayer::StartLevelFade(bool fadeIn) const {
    if (!levelLoadFadeObj) return;
    eng::GameObject* fade = eng::Instantiate(levelLoadFadeObj);
    LevelLoadFade* fader = fade ? fade->GetComponent<LevelLoadFade>() : nullptr;
    if (!fader) {
        eng::LogError("FPSPlayer: levelLoadFadeObj \"" + levelLoadFadeObj->path() +
                      "\" has no LevelLoadFade");
        eng::Destroy(fade);
        return;
    }
    fader->FadeAndLoadLevel(kBlack, kFadeSeconds, fadeIn);
}

void FPSPlayer::MakeStartObjects() {
    if (healthGuiObj) healthGuiObjInstance = eng::Instantiate(healthGuiObj);
    if (helpGuiObj)
        helpGuiObjInstance = eng::Instantiate(helpGuiObj, glm::vec3(0.0f), transform()->rotation());
    if (CrosshairGuiObj)
        CrosshairGuiObjInstance =
            eng::Instantiate(CrosshairGuiObj, glm::vec3(0.5f, 0.5f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// ---- Each frame: desktop keys and slow motion ----------------------------------------------------

void FPSPlayer::Update() {
    CommandKeys();
    // Both time keys come before EaseTimeScale: a pause stops the easing in the same frame, and a
    // switch of slow motion starts it in the same frame.
    PauseKey();
    BulletTimeKey();
    EaseTimeScale();
    UpdateZoomDelay();
}

void FPSPlayer::CommandKeys() {
    // Only in play, as the HUD buttons they stand for: outside it the HUD clears the fire button.
    if (GameR::tmpgameState != GameState::GAMEPLAY || !IsAlive()) {
        // Forgets the hold, so a key still down when play resumes has to be pressed anew before it
        // fires.
        fireKeyHeld = false;
        return;
    }
    // GetKeyDown is true for a single frame; the flag keeps the press until a physics step clears
    // it. bReload is the exception, as ClearButtonFlags leaves it set.
    if (eng::Input::GetKeyDown(jump)) PlayUI::bJump = true;
    if (eng::Input::GetKeyDown(crouch)) PlayUI::bCrouch = true;
    if (eng::Input::GetKeyDown(zoom)) PlayUI::bZoom = true;
    if (eng::Input::GetKeyDown(reload)) PlayUI::bReload = true;
    // The key lets go of the button only if it holds it: a finger on the HUD's button stays.
    if (eng::Input::GetKeyDown(fire)) {
        FireBtnClick::bPressedFireBtn = true;
        fireKeyHeld = true;
    } else if (fireKeyHeld && !eng::Input::GetKey(fire)) {
        FireBtnClick::bPressedFireBtn = false;
        fireKeyHeld = false;
    }
}

// Opposite keys cancel out, so forward with back gives 0. The result is not normalised: forward
// with right is (1, 1).
glm::vec2 FPSPlayer::MoveKeys() const {
    auto axis = [](const std::string& plus, const std::string& minus) {
        return (eng::Input::GetKey(plus) ? 1.0f : 0.0f) - (eng::Input::GetKey(minus) ? 1.0f : 0.0f);
    };
    return {axis(strafeRight, strafeLeft), axis(moveForward, moveBack)};
}

void FPSPlayer::PauseKey() {
    if (!eng::Input::GetKeyDown(pauseGame)) return;
    const float scale = eng::Time::timeScale();
    if (scale > 0.0f) {
        // Remembers the running scale, so a pause in slow motion at 0.4 resumes at 0.4 and not at
        // 1.
        pausedTime = scale;
        eng::Time::SetTimeScale(0.0f);
    } else {
        eng::Time::SetTimeScale(pausedTime);
    }
}

void FPSPlayer::BulletTimeKey() {
    if (!eng::Input::GetKeyDown(enterBulletTime)) return;
    bulletTimeActive = !bulletTimeActive;
    if (eng::AudioSource* source = GetComponent<eng::AudioSource>())
        source->PlayOneShot(bulletTimeActive ? enterBulletTimeFx : exitBulletTimeFx);
}

void FPSPlayer::EaseTimeScale() const {
    const float scale = eng::Time::timeScale();
    // Sounds of this source drop in pitch with slow motion; set before the return, so a pause
    // reaches it too.
    if (eng::AudioSource* source = GetComponent<eng::AudioSource>()) source->pitch = scale;
    // 0 means paused, and easing on from there would end the pause.
    if (scale <= 0.0f) return;
    // Real seconds: the easing must not slow down with the time it eases.
    const float step = kSlowMotionRate * eng::Time::unscaledDeltaTime();
    // Back from slow motion the scale eases until it is within 0.05 of 1 and then snaps: 0.9 takes
    // another step, 0.97 becomes 1.
    if (bulletTimeActive)
        eng::Time::SetTimeScale(MoveTowards(scale, bulletTimeSpeed, step));
    else if (std::fabs(scale - 1.0f) > 0.05f)
        eng::Time::SetTimeScale(MoveTowards(scale, 1.0f, step));
    else if (scale != 1.0f)
        eng::Time::SetTimeScale(1.0f);
}

void FPSPlayer::UpdateZoomDelay() {
    // The longest press, in seconds, that keeps the zoom after release: with 0 letting go ends it,
    // with 999 practically no release does, and with 0.4 a tap stays zoomed while a longer hold
    // ends with the key.
    static constexpr float kDelays[] = {0.0f, 999.0f, 0.4f};  // hold, toggle, both
    const Ironsights* sights = Sights();
    if (!sights) return;
    const int mode = sights->zoomMode;
    zoomDelay = mode >= 0 && mode < 3 ? kDelays[mode] : kDelays[zoomType::both];
}

// ---- Each physics step ---------------------------------------------------------------------------

void FPSPlayer::FixedUpdate() {
    RollCameraWhenDead();
    RestartKey();
    ZoomCommand();
    UseRay();
    // Last, since ZoomCommand reads bZoom earlier in the step.
    ClearButtonFlags();
}

void FPSPlayer::RollCameraWhenDead() const {
    if (IsAlive()) return;
    const eng::Transform* cam = mainCamTransform.Get();
    // The parent is turned, not the camera, whose own local rotation CameraKick keeps pulling back
    // to none.
    eng::Transform* pivot = cam ? cam->parent() : nullptr;
    if (!pivot) return;
    const glm::vec3 euler = pivot->eulerAngles();
    const glm::quat target = eng::EulerToQuat({euler.x, euler.y, 270.0f});
    // A step of 0.02 s covers 0.02 * 45 = 0.9 of the remaining roll; the clamp keeps longer steps
    // from turning past the target.
    const float t = std::clamp(eng::Time::deltaTime() * 45.0f, 0.0f, 1.0f);
    pivot->SetRotation(glm::slerp(pivot->rotation(), target, t));
}

void FPSPlayer::RestartKey() {
    // GetKey stays true while the key is held, so restarting lets a single fade through.
    if (restarting || !eng::Input::GetKey(restartScene)) return;
    eng::Time::SetTimeScale(1.0f);
    StartLevelFade(false);
    restarting = true;
    for (const eng::Ref<eng::GameObject>& child : children) {
        const eng::GameObject* object = child.Get();
        if (!object) continue;
        for (eng::Component* c : object->GetComponentsInChildren<eng::Component>(true)) c->enabled = false;
    }
}

// A refused zoom looks like a released button to ZoomCommand, so changing to a weapon that cannot
// zoom, or climbing with the gun lowered, runs its release branch.
bool FPSPlayer::ZoomHeld() const {
    if (!PlayUI::bZoom) return false;
    const PlayerWeapons* root = Root();
    const WeaponBehavior* weapon = root ? root->CurrentWeapon() : nullptr;
    if (!weapon || !weapon->canZoom) return false;
    const FPSRigidBodyWalker* walker = Walker();
    return !(walker && walker->climbing && walker->lowerGunForClimb);
}

void FPSPlayer::ZoomCommand() {
    const float now = eng::Time::time();
    // Time::time runs slower in slow motion, so the window shrinks with it: 0.4 real seconds at
    // half speed are 0.2 here.
    const float window = zoomDelay * eng::Time::timeScale();
    if (!ZoomHeld()) {
        zoomStartState = false;
        if (zoomEndState) return;
        zoomEndState = true;
        zoomEnd = now;
        // With a window of 0.4, a press at 10.0 released at 10.2 stays zoomed; released at 10.6 it
        // ends.
        if (now - zoomStart > window) zoomed = false;
        return;
    }
    zoomEndState = false;
    if (zoomStartState) return;
    zoomStartState = true;
    zoomStart = now;
    if (zoomEnd - now < window) zoomed = !zoomed;
}

void FPSPlayer::UseRay() {
    const bool useDown = eng::Input::GetKey(use);
    const bool wasUp = pickUpBtnState;
    // Stored ahead of the checks below, so a key held through a reload or a weapon switch does not
    // act when that ends; it needs a new press.
    pickUpBtnState = !useDown;
    FPSRigidBodyWalker* walker = Walker();
    const Ironsights* sights = Sights();
    const PlayerWeapons* root = Root();
    if (!walker || !useDown || !wasUp) return;
    if ((sights && sights->reloading) || (root && root->switching)) return;
    if (walker->canRun && walker->inputY != 0.0f) return;
    if (eng::Time::time() - walker->sprintStopTime < 0.4f) return;
    const eng::Transform* cam = mainCamTransform.Get();
    if (!cam) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->position(), cam->forward(), hit, walker->playerHeightMod + 2.0f, rayMask,
                               false, GetComponent<eng::Rigidbody>()))
        return;
    // The tag is checked on the object hit first, so something else within rayMask in front blocks
    // a usable one behind it.
    if (!hit.gameObject->CompareTag("Usable")) return;
    eng::GameObject* used = hit.gameObject;
    // Sent upwards because the collider may sit on a child of the item; both names go out, and an
    // object answers the one it knows.
    used->SendMessageUpwards("PickUpItem");
    used->SendMessageUpwards("ActivateObject");
    walker->cancelSprint = true;
}

void FPSPlayer::ClearButtonFlags() {
    PlayUI::bZoom = false;
    PlayUI::bCrouch = false;
    PlayUI::bJump = false;
}

void FPSPlayer::UpdateReticle(int reticleType) { pickUpReticle = reticleType == 0; }

// ---- Damage and death ------------------------------------------------------------------------------

void FPSPlayer::ApplyDamage(float damage) {
    // Also makes death happen once: after a fatal hit further damage ends here and cannot call
    // EndMission or Die again.
    if (GameR::tmpgameState != GameState::GAMEPLAY || !IsAlive()) return;
    PlayerR& profile = Profile();
    profile.blood -= damage;
    if (profile.blood <= 0.0f) {
        // A hit of 25 at 10 health would leave -15; the floor is set before the HUD reads the
        // value.
        profile.blood = 0.0f;
        if (GameR::gameManager) GameR::gameManager->EndMission(false, 0);
    }
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->updatePlayData();
    TintHealthLabel();
    if (painFadeObj) {
        eng::GameObject* flash = eng::Instantiate(painFadeObj);
        if (PainFade* fade = flash ? flash->GetComponent<PainFade>() : nullptr)
            fade->FadeIn(PainColor, kPainFlashSeconds);
        else
            eng::Destroy(flash);
    }
    PainSound(damage);
    if (!IsAlive()) Die();
}

void FPSPlayer::TintHealthLabel() const {
    const eng::GameObject* label = healthGuiObjInstance.Get();
    HealthText* text = label ? label->GetComponent<HealthText>() : nullptr;
    if (!text) return;
    const float blood = Profile().blood;
    // Up to 25 is red, above that up to 40 yellow; beyond 40 the label keeps the colour it has.
    if (blood <= 25.0f)
        text->SetTextColor(kRed);
    else if (blood <= 40.0f)
        text->SetTextColor(kYellow);
}

void FPSPlayer::PainSound(float damage) {
    const float now = eng::Time::time();
    if (now <= gotHitTimer) return;
    const FPSRigidBodyWalker* walker = Walker();
    eng::AudioClipPtr clip;
    // Holding the breath picks painDrown; otherwise both other clips must be set or nothing plays.
    // A hit of 10 that leaves 35 health still takes painBig, as 35 is below 40.
    if (walker && walker->holdingBreath)
        clip = painDrown;
    else if (painBig && painLittle)
        clip = (damage > 30.0f || Profile().blood < 40.0f) ? painBig : painLittle;
    if (clip) eng::AudioSource::PlayClipAtPoint(clip, CameraPosition(), 1.0f);
    // Hits in the next 0.5 to 0.75 s stay silent, so rapid damage does not pile up sounds.
    gotHitTimer = now + eng::Random::Range(0.5f, 0.75f);
}

void FPSPlayer::HealPlayer(float healAmt) {
    if (!IsAlive() || healAmt <= 0.0f) return;
    PlayerR& profile = Profile();
    // Without this return the min below would cut such health down to the ceiling.
    if (profile.blood >= kHealCeiling) return;  // armour may put health above what a heal gives
    profile.blood = std::min(kHealCeiling, profile.blood + healAmt);
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->updatePlayData();
}

void FPSPlayer::Die() {
    // Lets EaseTimeScale bring the time back to 1 when death comes in slow motion.
    bulletTimeActive = false;
    FPSRigidBodyWalker* walker = Walker();
    const eng::AudioClipPtr& clip = walker && walker->drowning ? dieDrown : die;
    if (clip) eng::AudioSource::PlayClipAtPoint(clip, CameraPosition(), 1.0f);
    if (!walker) return;
    // Input from the last moment would otherwise stay on the walker.
    walker->inputX = 0.0f;
    walker->inputY = 0.0f;
    walker->cancelSprint = true;
}
