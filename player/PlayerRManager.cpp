/*
 * Drives the player in a mission: walking, jumping, crouching, the scope, shots, reloads,
 * grenades, knife blows and damage. InitPlayer binds the scene objects and must run before Update
 * can move anything, since it sets the controller. Shots go from shoot through ReloadGun to
 * doShoot, and then to a raycast or a grenade. The flags enableShoot, bReload, bSight and
 * bTmpSight link these steps: a shot or reload may block firing and leave the scope, and setShoot
 * later ends that pause. Health, speed and the selected gun live in the shared PlayerR profile,
 * not here.
 */
#include "player/PlayerRManager.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/GameStringR.h"
#include "core/ModeTable.h"
#include "engine/log/Log.h"
#include "engine/physics/components/CharacterController.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ClassFields.h"
#include "player/ArmR.h"
#include "player/FPSPlayer.h"
#include "player/Joystick.h"
#include "player/MoveR.h"
#include "player/PlayerWeapons.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"

ENG_DESCRIBE(PlayerRManager) {
    d.Field("effectsManager", &PlayerRManager::effectsManager);
    d.Field("arm", &PlayerRManager::arm);
    d.Field("gunObject", &PlayerRManager::gunObject);
    d.Field("playerController", &PlayerRManager::playerController);
    d.Field("normalMoveSpeed", &PlayerRManager::normalMoveSpeed);
    d.Field("squatMoveSpeed", &PlayerRManager::squatMoveSpeed);
    d.Field("shootPos", &PlayerRManager::shootPos);
    d.Field("layerMask", &PlayerRManager::layerMask);
    d.Field("stepD", &PlayerRManager::stepD);
    d.Field("bomb", &PlayerRManager::bomb);
    d.Method("Jump", &PlayerRManager::Jump);
    d.Method("DoHide", &PlayerRManager::DoHide);
    d.Method("DoNoHide", &PlayerRManager::DoNoHide);
    d.Method("DoSniper", &PlayerRManager::DoSniper);
    d.Method("shoot", &PlayerRManager::shoot);
    d.Method("DoKnifeShoot", &PlayerRManager::DoKnifeShoot);
    // SetShoot and setShoot are two separate entries that differ only in the case of the first
    // letter.
    d.Message("SetShoot", &PlayerRManager::SetShoot);
    d.Message("setShoot", &PlayerRManager::setShoot);
    d.Method("ThrowBomb", &PlayerRManager::ThrowBomb);
    d.Message("ApplyDamage", &PlayerRManager::ApplyDamage);
}

namespace {
// The stick offset is pixels times 0.01, so this is 15 pixels of travel on an axis.
constexpr float kStickDeadZone = 0.15f;
constexpr float kSpeedRamp = 10.0f;  // units per second per second
constexpr float kFallSpeed = 4.0f;   // a constant fall, units per second
// The constant fall also applies in the air, so the net rise is about 7 - 4 = 3 units per second,
// or roughly 0.9 units over the 0.3 seconds of rise.
constexpr float kJumpRise = 7.0f;
constexpr float kJumpRiseSeconds = 0.3f;
constexpr float kJumpSeconds = 0.6f;
constexpr float kCrouchDrop = 0.5f;
constexpr float kSwayLimit = 0.016f;
constexpr float kSwayClamp = 0.015f;
constexpr float kSwayReach = 0.015f;
constexpr float kHipFov = 60.0f;
constexpr float kSetupFarPlane = 1000.0f;
constexpr int kGameOverFail = 0;

bool IsGangsterPart(const eng::GameObject& object) {
    return object.CompareTag("GangsterHead") || object.CompareTag("GangsterBody");
}
}  // namespace

// ---- Profile holder -----------------------------------------------------------------------------

PlayerR* PlayerRManager::GetPlayer() {
    // The profile is made on first use, so callers get a valid pointer without any set-up order.
    if (!player) player = std::make_unique<PlayerR>();
    return player.get();
}

PlayerRManager* PlayerRManager::CurrentManager() {
    // The manager bound last by InitPlayer wins; the one held by the profile is the fallback once
    // that reference is empty.
    if (PlayerRManager* bound = boundManager.Get()) return bound;
    return GetPlayer()->playerManager.get();
}

// ---- Start and frame ----------------------------------------------------------------------------

void PlayerRManager::Start() {
    // These two assignments replace whatever the content had set in the fields of the same names.
    effectsManager = GamePlayR::effectsManager;
    arm = GamePlayR::arm;
    eng::Log("cur select gun:" + std::to_string(GetPlayer()->curSelectedGun));
    eng::Transform* muzzle = FindShootPos();
    const GameResR* res = GamePlayR::gameRes.Get();
    if (res && res->fireEffect && muzzle) {
        eng::GameObject* fire =
            eng::Instantiate(res->fireEffect.Get(), muzzle->position(), muzzle->rotation(), muzzle);
        fireEffect = fire;
        // The effect hangs on the muzzle for the whole mission and is stopped here, so that it
        // shows only when PlayMuzzleFire starts it.
        if (eng::ParticleSystem* particles = fire ? fire->GetComponent<eng::ParticleSystem>() : nullptr)
            particles->Stop();
    }
    eng::GameObject* gun = gunObject.Get();
    eng::Transform* gunParent = gun ? gun->transform()->parent() : nullptr;
    // The camera is looked for on the gun's direct parent; with any other hierarchy the far plane
    // is left alone.
    if (eng::Camera* cam = gunParent ? gunParent->gameObject()->GetComponent<eng::Camera>() : nullptr)
        cam->farClipPlane = kSetupFarPlane;
}

void PlayerRManager::Update() {
    if (GameR::tmpgameState != GameState::GAMEPLAY) return;
    eng::CharacterController* cc = controller.Get();
    if (!cc) return;
    if (bJump) DoJump();
    // Runs after DoJump in the same frame, so a rising player is also pulled down.
    if (!cc->isGrounded()) cc->Move(glm::vec3(0.0f, -kFallSpeed * eng::Time::deltaTime(), 0.0f));
    MovePlayer();
}

void PlayerRManager::DoJump() {
    const float elapsed = eng::Time::time() - beginDoJump;
    eng::CharacterController* cc = controller.Get();
    if (cc && elapsed < kJumpRiseSeconds) cc->Move(glm::vec3(0.0f, eng::Time::deltaTime() * kJumpRise, 0.0f));
    // Between 0.3 and 0.6 seconds the flag no longer lifts the player; it only keeps Jump from
    // starting again.
    if (elapsed > kJumpSeconds) bJump = false;
}

void PlayerRManager::MovePlayer() {
    const MoveR* move = GamePlayR::move.Get();
    const Joystick* stick = move ? move->leftJoystick.Get() : nullptr;
    const glm::vec2 input = stick ? stick->position : glm::vec2(0.0f);
    // Both axes must be inside the dead zone to stop: (0.1, 0.2) still walks. This test also keeps
    // a zero vector away from the normalize below.
    if (std::abs(input.x) < kStickDeadZone && std::abs(input.y) < kStickDeadZone) {
        GetPlayer()->moveSpeed = 0.0f;
        huiFuMoveGuns();
        return;
    }
    MoveGuns();
    SpeedUp();
    // Normalizing drops the amount of deflection, so a stick at 0.2 walks as fast as one at 1.2;
    // the speed comes from SpeedUp alone.
    const glm::vec3 local = glm::normalize(glm::vec3(input.x, 0.0f, input.y));
    const eng::GameObject* view = playerController.Get();
    glm::vec3 direction = view ? view->transform()->TransformDirection(local) : local;
    // The vertical part is removed after the turn into the view's direction and the rest is not
    // normalized again, so a view pitched by 60 degrees halves the forward step.
    direction.y = 0.0f;
    if (eng::CharacterController* cc = controller.Get())
        cc->Move(direction * eng::Time::deltaTime() * GetPlayer()->moveSpeed);
    if (!bSquat)
        if (GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get()) bank->footStep();
}

void PlayerRManager::SpeedUp() {
    PlayerR& p = *GetPlayer();
    const float target = bSquat ? squatMoveSpeed : normalMoveSpeed;
    // The limit is tested before adding, so the speed can pass the target by one step and is set
    // back on the next frame. A player who was faster than the target drops to it at once.
    if (p.moveSpeed >= target)
        p.moveSpeed = target;
    else
        p.moveSpeed += kSpeedRamp * eng::Time::deltaTime();
}

void PlayerRManager::MoveGuns() {
    float d = eng::Time::deltaTime() * stepD;
    // Long frames are cut to a step of 0.015, so the gun cannot jump far. At that step
    // moveArmDistance goes 0, 0.015, 0, and so on, with stepD changing sign at each end.
    if (std::abs(d) > kSwayLimit) d = d > 0.0f ? kSwayClamp : -kSwayClamp;
    moveArmDistance += d;
    if (eng::GameObject* gun = gunObject.Get()) gun->transform()->Translate(glm::vec3(0.0f, 0.0f, d));
    if (moveArmDistance >= kSwayReach)
        stepD = -std::abs(stepD);
    else if (moveArmDistance <= 0.0f)
        stepD = std::abs(stepD);
}

void PlayerRManager::huiFuMoveGuns() {
    // Called on every idle frame; the gun is moved back by its summed offset once, and later calls
    // return here.
    if (moveArmDistance == 0.0f) return;
    if (eng::GameObject* gun = gunObject.Get())
        gun->transform()->Translate(glm::vec3(0.0f, 0.0f, -moveArmDistance));
    moveArmDistance = 0.0f;
}

// ---- Binding, jump, crouch ----------------------------------------------------------------------

void PlayerRManager::ShowTree(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

void PlayerRManager::InitPlayer(const glm::quat& pr) {
    eng::GameObject* view = playerController.Get();
    if (view) view->transform()->SetRotation(pr);
    eng::GameObject* body = eng::GameObject::FindWithTag("PlayerObj");
    controller = body ? body->GetComponent<eng::CharacterController>() : nullptr;
    if (!controller)
        eng::LogError("PlayerRManager: no object tagged \"PlayerObj\" with a CharacterController");
    GetPlayer()->playerController = view;
    // Stores the height of the view above the body, which DoNoHide uses to stand up again. It must
    // be measured while standing: a view at 2.6 over a body at 1.0 gives 1.6.
    if (view && body) ccHeight = view->transform()->position().y - body->transform()->position().y;
    if (!sightObject) {
        sightObject = eng::GameObject::FindWithTag("Sight");
        ShowTree(sightObject.Get(), false);
    }
    if (!armObj) {
        armObj = eng::GameObject::FindWithTag("Arms");
        ShowTree(armObj.Get(), true);
    }
    weaponIndex = GetPlayer()->curSelectedGun;
    // Firing stays blocked after binding until setShoot or entering the scope allows it.
    enableShoot = false;
    bDraw = true;
    bSight = false;
    // Set before the broadcasts, so a receiver that asks for CurrentManager already gets this one.
    boundManager = this;
    BroadcastMessage("draw");
    BroadcastMessage("BoltpullSound", {}, eng::SendMessageOptions::RequireReceiver);
    if (PlayUI* ui = PlayUI::playUIScript.Get()) ui->updatePlayData();
}

void PlayerRManager::Jump() {
    if (bSquat || bJump) return;
    bJump = true;
    beginDoJump = eng::Time::time();
}

void PlayerRManager::DoHide() {
    // Lowers the view from wherever it is now, so a second call without DoNoHide in between would
    // lower it again.
    if (eng::GameObject* view = playerController.Get())
        view->transform()->Translate(glm::vec3(0.0f, -kCrouchDrop, 0.0f), eng::Space::World);
    GetPlayer()->moveSpeed = squatMoveSpeed;
    bSquat = true;
}

void PlayerRManager::DoNoHide() {
    eng::GameObject* view = playerController.Get();
    const eng::CharacterController* cc = controller.Get();
    if (view && cc) {
        glm::vec3 p = view->transform()->position();
        // The height is computed from the body and not by adding the drop back, so it is right
        // even if the body moved up or down while crouched.
        p.y = cc->transform()->position().y + ccHeight;
        view->transform()->SetPosition(p);
    }
    GetPlayer()->moveSpeed = normalMoveSpeed;
    bSquat = false;
}

// ---- Scope --------------------------------------------------------------------------------------

void PlayerRManager::ShowSight(bool on) {
    eng::Camera* cam = PlayerWeapons::FindMainCamera();
    // The camera takes the rotation of a named pose object; if the pose is not found, the rotation
    // stays and the field of view still changes.
    if (const eng::GameObject* pose = eng::GameObject::Find(on ? "CameraSight" : "CameraMain"); pose && cam)
        cam->transform()->SetRotation(pose->transform()->rotation());
    if (cam) cam->fieldOfView = on ? GameR::fov : kHipFov;
    ShowTree(sightObject.Get(), on);
    ShowTree(gunObject.Get(), !on);
    ShowTree(armObj.Get(), !on);
    if (on) enableShoot = true;
}

void PlayerRManager::switchSightOrNo() { ShowSight(bSight); }

void PlayerRManager::DoSniper() {
    if (GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get()) bank->SwitchShotSound();
    const WeaponManagerR* catalogue = weaponManager();
    // The scope cannot be toggled while it is suspended by a shot or reload, because setShoot is
    // going to restore it.
    if (!catalogue || !catalogue->isJujiCurSelectGun() || bTmpSight) return;
    bSight = !bSight;
    switchSightOrNo();
}

void PlayerRManager::DoTmpNoSight(bool) {
    // Leaves the scope for the length of a shot or reload. bTmpSight records that it was open, so
    // setShoot can open it again; for guns that fail isJuji nothing changes, not even enableShoot.
    if (!isJuji()) return;
    if (bSight) {
        bSight = false;
        switchSightOrNo();
        bTmpSight = true;
    }
    enableShoot = false;
}

void PlayerRManager::setShoot(bool b) {
    enableShoot = b;
    if (bTmpSight) {
        bSight = true;
        switchSightOrNo();
        bTmpSight = false;
    }
    if (!bReload) return;
    if (WeaponR* w = SelectedWeapon()) {
        // A reload takes effect here, not in ReloadGun. With 12 of 30 bullets and 3 clips, the
        // result is 30 bullets and 2 clips; the 12 left over are not kept.
        w->setBullets(w->bulletsPerClip, false);
        w->setClips(w->clips - 1, false);
    }
    bReload = false;
}

bool PlayerRManager::isJuji() const { return WeaponManagerR::isJuji(GetPlayer()->curSelectedGun); }

bool PlayerRManager::isKnife() const { return WeaponManagerR::isKnife(GetPlayer()->curSelectedGun); }

WeaponManagerR* PlayerRManager::weaponManager() const { return GameR::weaponManager.get(); }

WeaponR* PlayerRManager::weapon() const {
    WeaponManagerR* catalogue = weaponManager();
    // Looks up the slot stored by InitPlayer, while SelectedWeapon asks the catalogue for its
    // current choice.
    if (!catalogue || weaponIndex < 0) return nullptr;  // unbound
    return catalogue->GetWeapon(weaponIndex);
}

WeaponR* PlayerRManager::SelectedWeapon() const {
    return GameR::weaponManager ? GameR::weaponManager->GetCurSelectWeapon() : nullptr;
}

// ---- Shots --------------------------------------------------------------------------------------

bool PlayerRManager::ReloadGun(bool qz) {
    // For shoot, a result of true means that the shot must not go ahead. With qz false a reload
    // starts only on an empty clip; with qz true it also starts on a partly used one, but not on a
    // full one.
    if (isKnife()) return false;
    GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get();
    if (bReload || GetPlayer()->curSelectedGun == kGrenadeSlot) {
        const PropR* grenades = GameR::propManager ? GameR::propManager->getCurSelectedGrenades() : nullptr;
        if (grenades && grenades->count > 0) return false;
        if (bank) bank->DryFire();
        ShowMessage::showMsg(GameStringR::noBombs);
        return true;
    }
    const WeaponR* w = SelectedWeapon();
    if (!w) return true;
    if (!qz && w->bullets > 0) return false;
    if (qz && w->bullets >= w->bulletsPerClip) return false;
    // Within the wait after a shot the answer is still true but no reload has begun, so the caller
    // has to ask again.
    if (w->clips > 0) {
        // A reload straight after a shot waits for the shot's animation.
        if (eng::Time::time() - beginShootTime < kReloadAfterShotSeconds) return true;
        DoTmpNoSight(true);
        bReload = true;
        BroadcastMessage("reload");
        BroadcastMessage("ClipSound");
        enableShoot = false;
        return true;
    }
    if (bank) bank->DryFire();
    ShowMessage::showMsg(GameStringR::noBullets);
    return true;
}

void PlayerRManager::shoot() {
    // The ammunition check comes before the interval check, so pulling the trigger on an empty
    // clip starts the reload or gives the dry click.
    if (!enableShoot || ReloadGun(false)) return;
    const WeaponR* w = SelectedWeapon();
    const float now = eng::Time::time();
    if (!w || now - beginShootTime < w->shootingInterval) return;
    // The time is stored only for shots that are really fired; refused attempts do not lengthen
    // the interval.
    beginShootTime = now;
    doShoot();
}

eng::Transform* PlayerRManager::FindShootPos() {
    // The search by name runs only while the link is empty, and a found muzzle is kept for later
    // shots.
    if (!shootPos)
        if (eng::GameObject* found = eng::GameObject::Find("shootPos")) shootPos = found->transform();
    return shootPos.Get();
}

void PlayerRManager::PlayMuzzleFire() {
    if (eng::GameObject* fire = fireEffect.Get())
        if (eng::ParticleSystem* particles = fire->GetComponent<eng::ParticleSystem>()) particles->Play();
}

bool PlayerRManager::ShotThroughCrosshair(eng::RaycastHit& hit) const {
    const eng::Camera* cam = PlayerWeapons::FindMainCamera();
    if (!cam) return false;
    // Hip shots go through the screen centre like scoped ones: the crosshair is drawn there.
    const glm::vec3 centre(static_cast<float>(eng::Screen::width()) * 0.5f,
                           static_cast<float>(eng::Screen::height()) * 0.5f, 0.0f);
    const ArmR* crosshair = arm.Get();
    const glm::vec3 point = bSight && crosshair ? crosshair->armSightVec3 : centre;
    const eng::Ray ray = cam->ScreenPointToRay(point);
    return eng::Physics::Raycast(ray.origin, ray.direction, hit, eng::Physics::kInfinity, layerMask);
}

void PlayerRManager::ReportHit(const eng::RaycastHit& hit, bool headShot) {
    // The caller must have checked that hit.gameObject is set, as doShoot and DoKnifeShoot both
    // do.
    if (EffectsManagerR* effects = effectsManager.Get()) effects->PlayBloodOutEffect(hit.point);
    // The enemy's damage handler counts the hit; counting it here as well would count it twice.
    hit.gameObject->SendMessageUpwards("ApplyDamage", headShot, eng::SendMessageOptions::RequireReceiver);
}

void PlayerRManager::doShoot() {
    SendMessage("ShootSound");
    PlayerR& p = *GetPlayer();
    p.shootCount += 1;
    if (WeaponR* w = SelectedWeapon()) w->bullets -= 1;
    if (p.curSelectedGun == kGrenadeSlot) {
        GrenadeShot();
        return;
    }
    if (!bSight) {
        FindShootPos();
        PlayMuzzleFire();
    }
    eng::RaycastHit hit;
    if (ShotThroughCrosshair(hit) && hit.gameObject) {
        // Gangster parts get blood and damage, any other object gets the wall effect, and a miss
        // gets neither.
        if (IsGangsterPart(*hit.gameObject))
            ReportHit(hit, hit.gameObject->CompareTag("GangsterHead"));
        else if (EffectsManagerR* effects = effectsManager.Get())
            effects->PlayHitWallEffect(hit.point);
    }
    // Must come after the raycast: it can close the scope and clear bSight, which
    // ShotThroughCrosshair reads to choose the aiming point.
    ShootSoundAndAnim();
}

void PlayerRManager::GrenadeShot() {
    const float now = eng::Time::time();
    // With a cooling time of 5 and a throw at second 10, a try at second 15 is still refused and
    // one just after it passes.
    if (now - PlayUI::gStartCoolTime <= PlayUI::gCoolTime) {
        ShowMessage::showMsg(GameStringR::gCooling);
        return;
    }
    PlayUI::gStartCoolTime = now;
    Invoke("ThrowBomb", 1.0f);
    enableShoot = false;
    // The stock goes down at the press, one second before ThrowBomb creates the grenade.
    if (PropR* grenades = GameR::propManager ? GameR::propManager->getCurSelectedGrenades() : nullptr)
        grenades->setCount(grenades->count - 1, false);
    BroadcastMessage("shoot1");
}

void PlayerRManager::ShootSoundAndAnim() {
    // Leaving the scope shows the gun again, so this comes before the gun is sent its message.
    DoTmpNoSight(false);
    if (eng::GameObject* gun = gunObject.Get()) gun->SendMessage("shoot1");
}

void PlayerRManager::ThrowBomb() {
    const eng::Transform* muzzle = FindShootPos();
    if (!bomb || !muzzle) return;  // content without a grenade template or muzzle: nothing is thrown
    eng::GameObject* thrown = eng::Instantiate(bomb, muzzle->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    eng::Rigidbody* body = thrown ? thrown->GetComponent<eng::Rigidbody>() : nullptr;
    const eng::GameObject* view = playerController.Get();
    // The direction is read at the moment of the throw, so turning during the one-second delay
    // changes where the grenade goes.
    if (body && view) body->AddForce(view->transform()->forward() * kThrowForce);
}

void PlayerRManager::DoKnifeShoot() {
    eng::RaycastHit hit;
    bool struck = false;
    if (ShotThroughCrosshair(hit) && hit.gameObject && IsGangsterPart(*hit.gameObject)) {
        glm::vec3 gap = hit.gameObject->transform()->position() - transform()->position();
        // Reach is measured on the ground plane: a part 3 units away and 4 units up counts as 3,
        // not 5. The ray itself has no length limit, so this test alone makes the knife a close
        // weapon.
        gap.y = 0.0f;
        struck = glm::length(gap) <= kKnifeReach;
    }
    if (struck) {
        ReportHit(hit, hit.gameObject->CompareTag("GangsterHead"));
        SendMessage("ShootSound");
    } else {
        SendMessage("ShootEmptySound");
    }
    ShootSoundAndAnim();
}

// ---- Damage -------------------------------------------------------------------------------------

void PlayerRManager::ApplyDamage(float lv) {
    if (GameR::tmpgameState != GameState::GAMEPLAY) return;
    // Beside the live player the damage is FPSPlayer's to take; taking it here too would count it twice.
    if (GetComponent<FPSPlayer>()) return;
    PlayerR& p = *GetPlayer();
    const ModeRow* mode = ModeTable::Current();
    // In a mode where the player takes no damage the health stays as it is, but the zero check and
    // the display update still run.
    if (mode && mode->playerTakesDamage) p.blood -= lv;
    if (p.blood <= 0.0f) {
        // With 5 health left, a hit of 8 gives -3, which is raised to 0 before the mission ends
        // and the display is refreshed.
        p.blood = 0.0f;
        if (GameR::gameManager) GameR::gameManager->EndMission(false, kGameOverFail);
    }
    if (PlayUI* ui = PlayUI::playUIScript.Get()) ui->updatePlayData();
}

// These four belong to the class, not to one instance, so every manager shares the same profile,
// arms, sight and binding.
void PlayerRManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("player", &player);
    f.Field("armObj", &armObj);
    f.Field("sightObject", &sightObject);
    f.Field("boundManager", &boundManager);
}
