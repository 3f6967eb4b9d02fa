/*
 * Runs one first-person weapon from trigger to impact, together with its magazine, reload, kick
 * and sprint pose. Update reads the trigger and calls Fire, which tests whether a shot is allowed
 * and then starts the routines for the shot and the ejected shell. FixedUpdate starts or cancels
 * reloads and decides canShoot, which Fire reads on later frames. Rounds and spare magazines are
 * held here and written through to the weapon's WeaponR record, so changes go through bulletsLeft
 * and ammo. The reload flag sits in Ironsights when the player has one.
 */
#include "player/WeaponBehavior.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/ModeTable.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "missions/Hostage.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FireBtnClick.h"
#include "player/Ironsights.h"
#include "player/MoveR.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/ShellEjection.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponEffects.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"

ENG_DESCRIBE(WeaponBehavior) {
    d.Field("playerObj", &WeaponBehavior::playerObj);
    d.Field("weaponObj", &WeaponBehavior::weaponObj);
    d.Field("weaponMesh", &WeaponBehavior::weaponMesh);
    d.Field("MuzzleFlash", &WeaponBehavior::MuzzleFlash);
    d.Field("muzzleFlash", &WeaponBehavior::muzzleFlash);
    d.Field("muzzleLightObj", &WeaponBehavior::muzzleLightObj);
    d.Field("barrelSmokeParticles", &WeaponBehavior::barrelSmokeParticles);
    d.Field("barrelSmokePos", &WeaponBehavior::barrelSmokePos);
    d.Field("shellEjectPosition", &WeaponBehavior::shellEjectPosition);
    d.Field("shellTemplateRB", &WeaponBehavior::shellTemplateRB);
    d.Field("shellTemplateMesh", &WeaponBehavior::shellTemplateMesh);
    d.Field("fireSnd", &WeaponBehavior::fireSnd);
    d.Field("reloadSnd", &WeaponBehavior::reloadSnd);
    d.Field("noammoSnd", &WeaponBehavior::noammoSnd);
    d.Field("readySnd", &WeaponBehavior::readySnd);
    d.Field("range", &WeaponBehavior::range);
    d.Field("fireRate", &WeaponBehavior::fireRate);
    d.Field("force", &WeaponBehavior::force);
    d.Field("damage", &WeaponBehavior::damage);
    d.Field("bulletMask", &WeaponBehavior::bulletMask);
    d.Field("projectileCount", &WeaponBehavior::projectileCount);
    d.Field("semiAuto", &WeaponBehavior::semiAuto);
    d.Field("fireModeSelectable", &WeaponBehavior::fireModeSelectable);
    d.Field("fireableUnderwater", &WeaponBehavior::fireableUnderwater);
    d.Field("unarmed", &WeaponBehavior::unarmed);
    d.Field("meleeSwingDelay", &WeaponBehavior::meleeSwingDelay);
    d.Field("PistolSprintAnim", &WeaponBehavior::PistolSprintAnim);
    d.Field("bulletsPerClip", &WeaponBehavior::bulletsPerClip);
    d.Field("bulletsToReload", &WeaponBehavior::bulletsToReload);
    d.Field("maxAmmo", &WeaponBehavior::maxAmmo);
    d.Field("reloadTime", &WeaponBehavior::reloadTime);
    d.Field("reloadAnimSpeed", &WeaponBehavior::reloadAnimSpeed);
    d.Field("readyTime", &WeaponBehavior::readyTime);
    d.Field("readyAnimSpeed", &WeaponBehavior::readyAnimSpeed);
    d.Field("fireAnimSpeed", &WeaponBehavior::fireAnimSpeed);
    d.Field("kickUp", &WeaponBehavior::kickUp);
    d.Field("kickSide", &WeaponBehavior::kickSide);
    d.Field("useViewClimb", &WeaponBehavior::useViewClimb);
    d.Field("viewClimbUp", &WeaponBehavior::viewClimbUp);
    d.Field("useRecoilIncrease", &WeaponBehavior::useRecoilIncrease);
    d.Field("shotsBeforeRecoil", &WeaponBehavior::shotsBeforeRecoil);
    d.Field("viewKickIncrease", &WeaponBehavior::viewKickIncrease);
    d.Field("barrelSmokeShots", &WeaponBehavior::barrelSmokeShots);
    d.Field("muzzleLightDelay", &WeaponBehavior::muzzleLightDelay);
    d.Field("muzzleLightReduction", &WeaponBehavior::muzzleLightReduction);
    d.Field("shellEjectDelay", &WeaponBehavior::shellEjectDelay);
    d.Field("shellForce", &WeaponBehavior::shellForce);
    d.Field("shellUp", &WeaponBehavior::shellUp);
    d.Field("shellSide", &WeaponBehavior::shellSide);
    d.Field("shellForward", &WeaponBehavior::shellForward);
    d.Field("shellScale", &WeaponBehavior::shellScale);
    d.Field("shellRotateUp", &WeaponBehavior::shellRotateUp);
    d.Field("shellRotateSide", &WeaponBehavior::shellRotateSide);
    d.Field("shellDuration", &WeaponBehavior::shellDuration);
    d.Field("zoomFOV", &WeaponBehavior::zoomFOV);
    d.Field("canZoom", &WeaponBehavior::canZoom);
    d.Field("weaponUnzoomXPosition", &WeaponBehavior::weaponUnzoomXPosition);
    d.Field("weaponUnzoomYPosition", &WeaponBehavior::weaponUnzoomYPosition);
    d.Field("weaponUnzoomXPositionSprint", &WeaponBehavior::weaponUnzoomXPositionSprint);
    d.Field("weaponUnzoomYPositionSprint", &WeaponBehavior::weaponUnzoomYPositionSprint);
    d.Field("weaponZoomXPosition", &WeaponBehavior::weaponZoomXPosition);
    d.Field("weaponZoomYPosition", &WeaponBehavior::weaponZoomYPosition);
    d.Field("swayAmountUnzoomed", &WeaponBehavior::swayAmountUnzoomed);
    d.Field("swayAmountZoomed", &WeaponBehavior::swayAmountZoomed);
    d.Field("sprintBobAmountX", &WeaponBehavior::sprintBobAmountX);
    d.Field("sprintBobAmountY", &WeaponBehavior::sprintBobAmountY);
    d.Field("showAimingCrosshair", &WeaponBehavior::showAimingCrosshair);
    d.Field("haveWeapon", &WeaponBehavior::haveWeapon);
    d.Field("weaponNumber", &WeaponBehavior::weaponNumber);
    d.Field("droppable", &WeaponBehavior::droppable);
    d.Field("addsToTotalWeaps", &WeaponBehavior::addsToTotalWeaps);
    d.Field("dropWillDupe", &WeaponBehavior::dropWillDupe);
    d.Field("weaponDropObj", &WeaponBehavior::weaponDropObj);
    d.Method("SetAmmo", &WeaponBehavior::SetAmmo);
    d.Message("AddAmmo", &WeaponBehavior::AddAmmo);
    d.Method("WeaponKick", &WeaponBehavior::WeaponKick);
    d.Method("MuzzFlash", &WeaponBehavior::MuzzFlash);
    d.Method("HideWp", &WeaponBehavior::HideWp);
    // StartCoroutine and StopCoroutine find these routines by name, so a rename here needs the
    // same change in Fire, AutoReload, HudReload, FixedUpdate, PlayReadyDraw and
    // CancelReloadIfSprinting.
    d.Routine("FireOneShot", &WeaponBehavior::FireOneShot);
    d.Routine("SpawnShell", &WeaponBehavior::SpawnShell);
    d.Routine("Reload", &WeaponBehavior::Reload);
}

namespace {
constexpr float kReadyFade = 0.35f;
constexpr float kReloadFade = 0.35f;
constexpr float kSprintFade = 0.35f;
constexpr float kMeleeModelFade = 0.1f;
constexpr float kSprintPoseLimit = 0.35f;  // dry clicks and the fire-mode key wait for a lowered pose
constexpr float kSmokeWindow = 0.25f;      // seconds after the last shot that end a burst
constexpr float kSprintClipSpeedAtStart = -1.5f;
constexpr float kBackwardReloadSpeed = -1.5f;
constexpr float kFireVolume = 0.9f;
constexpr float kSmallestFireTimeStep = 20.0f;  // the shot is dated a twentieth of a frame early
constexpr const char* kCameraReloadClips[] = {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol",
                                              "CameraReloadSingle", "CameraSwitch"};

void SetClipSpeed(eng::Animation* anim, std::string_view clip, float speed) {
    if (!anim) return;
    if (eng::AnimationState* s = anim->GetState(clip)) s->speed = speed;
}

void RewindSpeedFade(eng::Animation* anim, std::string_view clip, float speed, float fade) {
    if (!anim || !anim->GetState(clip)) return;
    anim->Rewind(clip);
    anim->GetState(clip)->speed = speed;
    anim->CrossFade(clip, fade);
}

// Makes the clip the source's own, so Fire or a cancelled reload can cut it off by stopping the
// source and clearing its clip. PlayOneShotOn leaves the source's clip in place and suits short
// clicks.
void PlayOn(eng::AudioSource* source, const eng::AudioClipPtr& clip, float pitch) {
    if (!source || !clip) return;  // no clip set: the sound is skipped
    source->clip = clip;
    source->volume = 1.0f;
    source->pitch = pitch;
    source->Play();
}

void PlayOneShotOn(eng::AudioSource* source, const eng::AudioClipPtr& clip) {
    if (!source || !clip) return;
    source->volume = 1.0f;
    source->pitch = 1.0f;
    source->PlayOneShot(clip, 1.0f);
}
}  // namespace

// ---- Links ------------------------------------------------------------------------------------

FPSRigidBodyWalker* WeaponBehavior::Walker() const { return walkerCache.Get(playerObj.Get()); }

FPSPlayer* WeaponBehavior::Player() const { return playerCache.Get(playerObj.Get()); }

Ironsights* WeaponBehavior::Sights() const { return sightsCache.Get(playerObj.Get()); }

PlayerWeapons* WeaponBehavior::Root() const {
    if (eng::GameObject* root = weaponObj.Get()) return root->GetComponent<PlayerWeapons>();
    return GetComponentInParent<PlayerWeapons>(true);
}

// Sources are told apart by their order on the root object: 0 plays shots, 1 plays draw, reload
// and dry-click sounds. Reordering or inserting one changes which sound cuts off which. Too few
// sources give null, which the callers test.
eng::AudioSource* WeaponBehavior::RootSource(size_t index) const {
    eng::GameObject* root = weaponObj.Get();
    if (!root) return nullptr;
    // Asked several times a frame: count along the components instead of collecting them.
    for (const auto& c : root->components()) {
        if (!eng::ResolveHandle(c->handle())) continue;  // destroyed, awaiting the end of the frame
        if (eng::AudioSource* source = eng::detail::ComponentAs<eng::AudioSource>(c.get()))
            if (index-- == 0) return source;
    }
    return nullptr;
}

eng::Animation* WeaponBehavior::Model() const {
    eng::GameObject* mesh = weaponMesh.Get();
    return mesh ? mesh->GetComponent<eng::Animation>() : nullptr;
}

eng::Animation* WeaponBehavior::CameraClips() const {
    eng::Transform* cam = mainCamTransform.Get();
    return cam ? cam->gameObject()->GetComponent<eng::Animation>() : nullptr;
}

// Weapon numbers start at 1 and the manager's index at 0, so weapon 5 uses index 4. Without a
// manager this is null, and the counts are then kept only in this object.
WeaponR* WeaponBehavior::Record() const {
    if (!GameR::weaponManager) return nullptr;
    return GameR::weaponManager->GetWeapon(weaponNumber - 1);
}

// ---- Small queries ----------------------------------------------------------------------------

bool WeaponBehavior::FireButtonHeld() const { return FireBtnClick::bPressedFireBtn; }

// The flag has two homes, so it must be read through here and written through SetReloading; a
// direct write to reloadingWithoutSights would go unseen while Ironsights exists.
bool WeaponBehavior::Reloading() const {
    const Ironsights* sights = Sights();
    return sights ? sights->reloading : reloadingWithoutSights;
}

void WeaponBehavior::SetReloading(bool on) {
    if (Ironsights* sights = Sights())
        sights->reloading = on;
    else
        reloadingWithoutSights = on;
}

bool WeaponBehavior::RootSwitching() const {
    const PlayerWeapons* root = Root();
    return root && root->switching;
}

float WeaponBehavior::SinceSceneLoad() const { return eng::Time::timeSinceLevelLoad(); }

const char* WeaponBehavior::SprintClipName() const {
    return PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
}

// A missing pose or clip counts as 0, a lowered pose, so weapons without sprint clips can still
// dry-click and change fire mode.
float WeaponBehavior::SprintClipTime() const {
    const eng::Animation* pose = GetComponent<eng::Animation>();
    const eng::AnimationState* s = pose ? pose->GetState(SprintClipName()) : nullptr;
    return s ? s->normalizedTime() : 0.0f;
}

// Alpha lost per second. From full alpha the flash is gone after 0.5 s for several projectiles,
// about 0.29 s for semi-automatic and 0.15 s for automatic fire. The projectile count wins over
// the fire mode.
float WeaponBehavior::MuzzleReductionForMode() const {
    if (projectileCount > 1) return 2.0f;
    return semiAuto ? 3.5f : 6.5f;
}

glm::vec3 WeaponBehavior::SprayDirection() const {
    if (const eng::Transform* cam = mainCamTransform.Get()) return cam->forward();
    return transform()->forward();
}

// ---- Ammunition ---------------------------------------------------------------------------------

void WeaponBehavior::bulletsLeft(int value) {
    bulletsLeftValue = value;
    if (WeaponR* record = Record()) record->bullets = value;
}

void WeaponBehavior::ammo(int value) {
    ammoValue = value;
    if (WeaponR* record = Record()) record->clips = value;
}

void WeaponBehavior::SetAmmo() {
    if (const WeaponR* record = Record()) ammo(record->clips);
}

void WeaponBehavior::AddAmmo(int magazines) {
    // The setter has already put the new total in the record, so setClips is handed the final
    // count; called first, it would get the old one.
    ammo(ammo() + magazines);
    if (WeaponR* record = Record()) record->setClips(record->clips, false);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void WeaponBehavior::OnEnable() {
    // The record wins over the values set in the content and is read again on each enabling, so a
    // weapon that was switched away continues with its stored counts.
    if (const WeaponR* record = Record()) {
        bulletsPerClip = record->bulletsPerClip;
        bulletsToReload = record->bulletsPerClip;
        // A magazine stored empty comes back full: the reload that emptied it was never seen.
        bulletsLeft(record->bullets == 0 ? bulletsPerClip : record->bullets);
        ammo(record->clips);
        fireRate = record->FRATES;
    }
    if (unarmed) return;
    if (SinceSceneLoad() > PlayerWeapons::kSceneSettleSeconds && RootSwitching()) PlayReadyDraw();
}

// A reload left over from before the switch must not finish during the draw, so it is stopped
// first. startTime then holds Fire and AutoReload back until readyTime has passed, counted from
// one frame earlier.
void WeaponBehavior::PlayReadyDraw() {
    StopCoroutine("Reload");
    SetReloading(false);
    PlayOn(RootSource(1), readySnd, eng::Time::timeScale());
    startTime = eng::Time::time() - eng::Time::deltaTime();
    eng::Animation* model = Model();
    if (model && model->GetState("Ready")) {
        model->GetState("Ready")->speed = readyAnimSpeed;
        model->CrossFade("Ready", kReadyFade);
    }
}

void WeaponBehavior::Start() {
    if (const PlayerWeapons* root = Root()) ammoGuiObj = root->ammoGuiObjInstance;
    if (unarmed) {
        canZoom = false;
        return;
    }
    myTransform = transform();
    if (!mainCamTransform) {
        if (eng::Camera* cam = PlayerWeapons::FindMainCamera()) mainCamTransform = cam->transform();
    }
    if (!IsMelee()) {
        if (eng::GameObject* flash = muzzleFlash.Get()) {
            if (eng::Renderer* r = flash->GetComponent<eng::Renderer>()) {
                r->enabled = false;
                eng::Material* m = r->material();
                if (m && m->HasProperty("_TintColor")) muzzleFlashColor = m->GetColor("_TintColor");
            }
        }
        if (eng::GameObject* light = muzzleLightObj.Get())
            if (eng::Light* l = light->GetComponent<eng::Light>()) l->enabled = false;
        bulletsLeft(std::clamp(bulletsLeft(), 0, bulletsPerClip));
    } else {
        // Melee never spends a round, so one filled magazine keeps passing Fire's test for an
        // empty one.
        bulletsLeft(bulletsPerClip);
    }
    // Puts the last shot before time 0, so that fire rates up to 1 s hold nothing back at the
    // start.
    shootStartTime = -1.0f;
    muzzleFlashReduction = MuzzleReductionForMode();
    eng::Animation* pose = GetComponent<eng::Animation>();
    SetClipSpeed(pose, "RifleSprinting", kSprintClipSpeedAtStart);
    if (PistolSprintAnim) SetClipSpeed(pose, "PistolSprinting", kSprintClipSpeedAtStart);
    eng::Animation* model = Model();
    SetClipSpeed(model, "Fire", fireAnimSpeed);
    SetClipSpeed(model, "Reload", reloadAnimSpeed);
    SetClipSpeed(model, "Ready", readyAnimSpeed);
    ammo(std::clamp(ammo(), 0, maxAmmo));
    bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
    if (IsMelee()) canZoom = false;
}

void WeaponBehavior::Update() {
    // Sounds follow slow motion. The test skips a stopped clock, which would otherwise set the
    // pitch to 0.
    if (eng::Time::timeScale() > 0.0f) {
        for (size_t i = 0; i < 2; ++i)
            if (eng::AudioSource* s = RootSource(i)) s->pitch = eng::Time::timeScale();
    }
    if (unarmed || !FPSPlayer::IsAlive()) return;
    FadeMuzzleFlash();
    FadeMuzzleLight();
    PullTrigger();
}

void WeaponBehavior::FadeMuzzleFlash() {
    eng::GameObject* flash = muzzleFlash.Get();
    eng::Renderer* r = flash ? flash->GetComponent<eng::Renderer>() : nullptr;
    if (!r || !r->enabled) return;
    eng::Material* m = r->material();
    if (!m || !m->HasProperty("_TintColor")) return;
    glm::vec4 c = m->GetColor("_TintColor");
    c.a -= muzzleFlashReduction * eng::Time::deltaTime();
    m->SetColor("_TintColor", c);
    if (c.a <= 0.0f) r->enabled = false;
}

void WeaponBehavior::FadeMuzzleLight() {
    eng::GameObject* light = muzzleLightObj.Get();
    eng::Light* l = light ? light->GetComponent<eng::Light>() : nullptr;
    if (!l || !l->enabled) return;
    // The light keeps its strength for muzzleLightDelay after the shot and only then fades. With a
    // delay of 0.1 s, an intensity of 2 and a reduction of 10 it is off about 0.3 s after the
    // shot.
    if (eng::Time::time() - shootStartTime <= muzzleLightDelay) return;
    l->intensity -= muzzleLightReduction * eng::Time::deltaTime();
    if (l->intensity <= 0.0f) l->enabled = false;
}

// waterFireState is set by a refusal under water and cleared in FixedUpdate once the button is up,
// so a held button does not try again.
void WeaponBehavior::PullTrigger() {
    if (!FireButtonHeld() || waterFireState) {
        semiState = false;
        return;
    }
    if (!semiAuto) {
        Fire();
    } else if (!semiState) {
        Fire();
        // Set after Fire, which refuses semi-automatic shots while it is on. It is set even if
        // Fire refused, so one press makes one attempt.
        semiState = true;
    }
}

// ---- Fire gate and shots --------------------------------------------------------------------------

bool WeaponBehavior::UnderwaterRefusal() {
    const FPSRigidBodyWalker* walker = Walker();
    if (!walker || !walker->holdingBreath || fireableUnderwater) return false;
    if (cantFireState) PlayOneShotOn(RootSource(1), noammoSnd);
    waterFireState = true;
    cantFireState = false;
    return true;
}

// The water refusal has effects of its own, a click and a block on the held button. It comes after
// the magazine and fire-rate tests, so an empty weapon gets no click from it, but before the
// reload and sprint tests, so it can click even while those would refuse.
void WeaponBehavior::Fire() {
    const float now = eng::Time::time();
    if (bulletsLeft() < 1) return;
    if (semiAuto && semiState) return;
    if (now < shootStartTime + fireRate) return;
    if (UnderwaterRefusal()) return;
    if (Reloading()) return;
    if (!canShoot || RootSwitching()) return;
    // Time for the weapon to come back up after a sprint, counted from recoveryTime, which Recover
    // stamps: 0.3 s with the pistol pose, 0.6 s otherwise.
    recoveryTimeAmt = PistolSprintAnim ? 0.3f : 0.6f;
    if (!(now > recoveryTime + recoveryTimeAmt)) return;
    if (!(now > startTime + readyTime)) return;

    // The shot's own kick already counts it in the burst.
    if (!IsMelee()) ++bulletsJustFired;
    StartCoroutine("FireOneShot");
    StopCoroutine("Reload");
    SetReloading(false);
    if (eng::AudioSource* second = RootSource(1)) {
        second->Stop();
        second->clip = nullptr;
    }
    if (!IsMelee()) {
        MuzzFlash();
        StartCoroutine("SpawnShell");
    }
    // Dated slightly early, at 60 frames a second by 0.8 ms. A frame landing exactly one fireRate
    // later then passes the test in spite of rounding.
    shootStartTime = now - eng::Time::deltaTime() / kSmallestFireTimeStep;
    PlayerRManager::GetPlayer()->shootCount += 1;
}

// MuzzleFlash and muzzleFlash are two different fields: the message goes to the first, while the
// fading in FadeMuzzleFlash works on the second. No message is sent while the weapon model is
// inactive.
void WeaponBehavior::MuzzFlash() {
    eng::GameObject* mesh = weaponMesh.Get();
    eng::GameObject* flash = MuzzleFlash.Get();
    if (mesh && mesh->activeSelf() && flash) flash->SendMessage("Shoot");
}

eng::Routine WeaponBehavior::FireOneShot() {
    const WeaponR* record = Record();
    PlayUI* ui = PlayUI::playUIScript.Get();
    // The record still counts the round being fired, so more than 1 means at least one stays in
    // the magazine after this shot.
    if (ui && ui->bSight && record && record->bullets > 1) ui->ShowWpFromSniper();
    if (!canShoot) co_return;
    if (eng::AudioSource* first = RootSource(0); first && fireSnd) {
        const float ts = eng::Time::timeScale();
        first->pitch = eng::Random::Range(0.96f * ts, ts);
        first->PlayOneShot(fireSnd, kFireVolume);
    }
    const glm::vec3 origin = mainCamTransform ? mainCamTransform->position() : transform()->position();
    for (int i = 0; i < projectileCount; ++i) CastShot(origin, SprayDirection());
    if (IsMelee()) {
        // A melee hit was already cast above, at the start of the swing. Leaving here skips
        // AfterGunShot, so a swing costs no round and gives no kick.
        co_await MeleeSwing();
        co_return;
    }
    AfterGunShot();
}

void WeaponBehavior::CastShot(const glm::vec3& origin, const glm::vec3& direction) {
    const FPSRigidBodyWalker* walker = Walker();
    const eng::Component* self =
        walker ? static_cast<const eng::Component*>(walker->GetComponent<eng::Rigidbody>()) : nullptr;
    eng::RaycastHit hit;
    if (!IsMelee()) {
        if (eng::Physics::Raycast(origin, direction, hit, range, bulletMask, false, self))
            HitObject(hit, direction);
        return;
    }
    const eng::CapsuleCollider* capsule = walker ? walker->capsule.Get() : nullptr;
    const float radius = (capsule ? capsule->radius : 0.5f) / 3.0f;
    const float heightMod = walker ? walker->playerHeightMod : 0.0f;
    // playerHeightMod lengthens the reach: range 2 with a value of 1 gives 2 + 2 * 1 * 0.5 = 3.
    // The ray tried after a missed sweep keeps the plain range.
    const float reach = range + range * heightMod * 0.5f;
    if (eng::Physics::SphereCast(origin, radius, direction, hit, reach, bulletMask, false, self) ||
        eng::Physics::Raycast(origin, direction, hit, range, bulletMask, false, self))
        HitObject(hit, direction);
}

// Guns only. A model without a Fire clip still kicks and uses up its round. WeaponKick reads
// bulletsJustFired, which Fire has raised, and not the magazine, so taking the round off
// afterwards does not alter the kick.
void WeaponBehavior::AfterGunShot() {
    if (eng::Animation* model = Model(); model && model->GetState("Fire")) {
        model->Rewind("Fire");
        model->GetState("Fire")->speed = fireAnimSpeed;
        model->Stop();
        model->Play("Fire");
    }
    WeaponKick();
    bulletsLeft(bulletsLeft() - 1);
    eng::Log("Fire");
}

eng::Routine WeaponBehavior::MeleeSwing() {
    const char* cameraClip = swingSide ? "CameraMeleeSwingRight" : "CameraMeleeSwingLeft";
    const char* modelClip = swingSide ? "MeleeSwingRight" : "MeleeSwingLeft";
    RewindSpeedFade(CameraClips(), cameraClip, swingSide ? 1.7f : 1.6f, kReadyFade);
    RewindSpeedFade(Model(), modelClip, fireAnimSpeed, kMeleeModelFade);
    // Flipped after both clips are chosen, so that camera and model swing to the same side; the
    // next swing takes the other.
    swingSide = !swingSide;
    co_await eng::WaitForSeconds(meleeSwingDelay);
}

void WeaponBehavior::HitObject(const eng::RaycastHit& hit, const glm::vec3& direction) {
    if (!hit.gameObject) return;
    // With a physics step of 0.02 s the divisor is 2, so force 50 pushes with 25. A shorter step
    // pushes harder, to make up for the shorter time a force acts.
    if (hit.rigidbody)
        hit.rigidbody->AddForceAtPosition(
            direction * static_cast<float>(force) / (eng::Time::fixedDeltaTime() * 100.0f), hit.point);
    // Only the enemy knows what a hit costs it; scenery simply has no receiver.
    hit.gameObject->SendMessageUpwards("ApplyDamage", hit.gameObject->CompareTag("GangsterHead"));
    eng::Log("Hit: " + hit.gameObject->name);
    // Damage is sent before this point, so a root without effects loses only the impact and the
    // bullet mark. Melee hits leave an impact but no mark.
    eng::GameObject* root = weaponObj.Get();
    WeaponEffects* effects = root ? root->GetComponent<WeaponEffects>() : nullptr;
    if (!effects) return;
    effects->ImpactEffects(hit);
    if (!IsMelee()) effects->BulletMarks(hit);
}

// Flat up to shotsBeforeRecoil, then rising with the burst. With 4 shots before and
// viewKickIncrease 2, the 5th shot gives 2^1.2 / 2, about 1.15, and the 10th 7^1.2 / 2, about 5.2.
float WeaponBehavior::ViewClimbGrowth() const {
    if (bulletsJustFired > shotsBeforeRecoil)
        return std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1), 1.2f) /
               viewKickIncrease;
    return 1.2f;
}

void WeaponBehavior::WeaponKick() {
    const FPSPlayer* player = Player();
    const FPSRigidBodyWalker* walker = Walker();
    // Aiming wins over stance: an aimed gun gets the smallest factor even while crouched and
    // moving. A crouched, moving player without aim gets the largest, everything else 1.75.
    float factor = 1.75f;
    if (player && player->zoomed && !IsMelee())
        factor = 1.0f;
    else if (walker && walker->crouched && (horizontal != 0.0f || vertical != 0.0f))
        factor = 2.75f;
    kickUpAmt = kickUp * factor;
    kickSideAmt = kickSide * factor;
    const float side = eng::Random::Range(-2.0f * kickSideAmt, 2.0f * kickSideAmt);
    // With kickUp 2 and factor 1.75 kickUpAmt is 3.5, so up lies between 5.25 and 7 degrees, while
    // the side kick may go either way.
    const float up = eng::Random::Range(1.5f * kickUpAmt, 2.0f * kickUpAmt);
    eng::Transform* cam = mainCamTransform.Get();
    if (!cam) return;
    kickRotation = eng::EulerToQuat(cam->localEulerAngles() - glm::vec3(up, side, 0.0f));
    if (useViewClimb && viewClimbUp > 0.0f) {
        SmoothMouseLook* look =
            cam->parent() ? cam->parent()->gameObject()->GetComponent<SmoothMouseLook>() : nullptr;
        if (!look) look = SmoothMouseLook::smoothMouseLook.Get();
        // With up 6 and viewClimbUp 1 the climb is 0.75 degrees a shot. Under useRecoilIncrease it
        // starts at 1.2 / 6, a fifth of that or 0.15, and reaches the full 0.75 when the growth is
        // 6.
        const float climb = up * 0.125f * viewClimbUp;
        if (look) look->recoilY += useRecoilIncrease ? ViewClimbGrowth() / 6.0f * climb : climb;
    }
    cam->localRotation = glm::slerp(transform()->localRotation, kickRotation, 0.1f);
}

// ---- Physics step -------------------------------------------------------------------------------

void WeaponBehavior::FixedUpdate() {
    if (eng::Time::timeScale() <= 0.0f || eng::Time::deltaTime() <= 0.0f || unarmed) return;
    const FPSRigidBodyWalker* walker = Walker();
    // IsSprinting, UpdateCanShoot, SprintPose and CancelReloadIfSprinting use the walker without a
    // test of their own, so this return has to come before them. The error is logged once, not on
    // every step.
    if (!walker) {
        if (!reportedMissingWalker)
            eng::LogError("WeaponBehavior on \"" + gameObject()->name +
                          "\": playerObj has no FPSRigidBodyWalker; the weapon stays idle");
        reportedMissingWalker = true;
        return;
    }
    horizontal = walker->inputX;
    vertical = walker->inputY;
    if (!FPSPlayer::IsAlive()) {
        SprintPose();
        return;
    }
    // The order matters: a sprint cancels a reload before AutoReload could start one, and canShoot
    // is settled before the dry click and SprintPose read it. AutoReload itself goes by canShoot
    // from the previous step.
    if (!CancelReloadIfSprinting()) AutoReload();
    if (walker->canRun) StopCoroutine("SpawnShell");
    HudReload();
    UpdateCanShoot();
    DryClickAndFireMode();
    BarrelSmoke();
    SprintPose();
}

// True means the weapon is lowered by a sprint or a climb, whether or not a reload was running,
// which keeps AutoReload from starting. A sprint with the fire button held does not count and
// leaves the reload going.
bool WeaponBehavior::CancelReloadIfSprinting() {
    const FPSRigidBodyWalker& walker = *Walker();
    const bool sprinting = walker.sprintActive && !walker.cancelSprint &&
                           (walker.inputX != 0.0f || walker.inputY != 0.0f) && !FireButtonHeld();
    const bool climbingLowered = walker.climbing && walker.lowerGunForClimb;
    if (!sprinting && !climbingLowered) return false;
    if (!Reloading()) return true;
    SetReloading(false);
    StopCoroutine("Reload");
    if (eng::Animation* clips = CameraClips())
        for (const char* name : kCameraReloadClips)
            if (eng::AnimationState* s = clips->GetState(name)) s->SetNormalizedTime(1.0f);
    // Past half its time the reload counts as done: with reloadTime 3 s a sprint after 1.6 s gives
    // the full magazine, while after 1.4 s the model clip runs backwards and no magazine is spent.
    // sprintReloadState allows this once until the sprint ends.
    if (eng::Time::time() - reloadStartTime > reloadTime * 0.5f && !sprintReloadState) {
        CompleteReloadEarly();
        return true;
    }
    if (eng::AudioSource* second = RootSource(1)) {
        second->Stop();
        second->clip = nullptr;
    }
    if (eng::Animation* model = Model(); model && model->GetState("Reload")) {
        model->GetState("Reload")->speed = kBackwardReloadSpeed * reloadAnimSpeed;
        model->CrossFade("Reload", kReloadFade);
    }
    return true;
}

// Does what the end of Reload does. The waiting routine has to be stopped before this call, or it
// would take a second magazine.
void WeaponBehavior::CompleteReloadEarly() {
    bulletsNeeded = bulletsPerClip - bulletsLeft();
    ammo(ammo() - 1);
    bulletsLeft(bulletsPerClip);
    sprintReloadState = true;
    // The spare magazine it used is stored at once, like a finished reload's.
    if (WeaponR* record = Record()) record->setClips(record->clips, false);
}

void WeaponBehavior::AutoReload() {
    const float now = eng::Time::time();
    if (bulletsLeft() > 0 || now < shootStartTime + fireRate || !canShoot || ammo() < 1) return;
    if (Reloading() || RootSwitching() || !(now > startTime + readyTime)) return;
    StartCoroutine("Reload");
    eng::Animation* model = Model();
    // A reload broken off by a sprint leaves the clip with a negative speed; this sets it forward
    // again even if Reload returned early.
    SetClipSpeed(model, "Reload", reloadAnimSpeed);
    SetClipSpeed(model, "Ready", readyAnimSpeed);
}

void WeaponBehavior::HudReload() {
    if (!PlayUI::bReload) return;
    // In the first seconds of a scene a reload would end at once; the press waits until it can run.
    if (SinceSceneLoad() <= PlayerWeapons::kSceneSettleSeconds) return;
    // A press that is refused here stays set and is tried again on the next step; only the start
    // of a reload clears it.
    if (Reloading() || ammo() < 1 || bulletsLeft() >= bulletsPerClip) return;
    if (eng::Time::time() < shootStartTime + fireRate || FireButtonHeld()) return;
    PlayUI::bReload = false;
    StartCoroutine("Reload");
}

// Narrower than the walker's sprintActive: aiming a gun, crouching, jumping, falling, firing or
// moving sideways without full forward or backward input all keep the weapon up. Uses horizontal
// and vertical, which FixedUpdate has refreshed just before.
bool WeaponBehavior::IsSprinting() const {
    const FPSRigidBodyWalker& walker = *Walker();
    const FPSPlayer* player = Player();
    const bool aimedGun = player && player->zoomed && !IsMelee();
    const bool strafing = horizontal != 0.0f && std::abs(vertical) < 1.0f;
    if (!walker.sprintActive || walker.crouched || aimedGun || strafing || walker.cancelSprint) return false;
    if (walker.jumping || walker.fallingDistance > 0.75f || FireButtonHeld()) return false;
    if (player && player->useAxisInput) return std::abs(walker.inputY) > 0.1f;
    const MoveR* move = GamePlayR::move.Get();
    return move && (move->bForward() || move->bBack());
}

// sprintState true means the recovery is already being counted. Stamping the time only at the
// change is what lets it pass: stamped on each step, recoveryTime would keep moving on and Fire
// would go on refusing.
void WeaponBehavior::Recover() {
    if (sprintState) return;
    recoveryTime = eng::Time::time();
    sprintState = true;
}

void WeaponBehavior::UpdateCanShoot() {
    const FPSRigidBodyWalker& walker = *Walker();
    Ironsights* sights = Sights();
    if (walker.climbing && walker.lowerGunForClimb) {
        if (sights) sights->climbMove = IsMelee() ? -1.4f : -0.4f;
        sprintState = false;
        canShoot = false;
        return;
    }
    if (walker.climbing) {
        Recover();
        canShoot = true;
        return;
    }
    if (sights) sights->climbMove = 0.0f;
    if (IsSprinting()) {
        sprintState = false;
        canShoot = false;
        return;
    }
    Recover();
    sprintReloadState = false;
    canShoot = true;
}

void WeaponBehavior::DryClickAndFireMode() {
    const bool poseLowered = SprintClipTime() < kSprintPoseLimit;
    if (FireButtonHeld()) {
        // The click needs both the magazine and the spares to be empty, as an empty magazine with
        // a spare reloads instead. It sounds once per press.
        if (cantFireState && canShoot && bulletsLeft() <= 0 && ammo() <= 0 && poseLowered) {
            PlayOneShotOn(RootSource(1), noammoSnd);
            cantFireState = false;
        }
    } else {
        cantFireState = true;
        waterFireState = false;
    }
    const FPSPlayer* player = Player();
    if (!player || !fireModeSelectable) return;
    // The key has to come up between two switches, or holding it would change the mode on each
    // step.
    if (!eng::Input::GetKey(player->fireMode)) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || Reloading() || !poseLowered) return;
    semiAuto = !semiAuto;
    // Must follow the change of semiAuto, which it reads.
    muzzleFlashReduction = MuzzleReductionForMode();
    fireModeState = false;
    PlayOneShotOn(RootSource(1), noammoSnd);
}

void WeaponBehavior::BarrelSmoke() {
    const float sinceShot = eng::Time::time() - shootStartTime;
    // The burst ends 0.25 s after its last shot, with or without a smoke point.
    if (sinceShot >= kSmokeWindow) {
        // Also ends the growth of the view climb, which counts the same burst.
        bulletsJustFired = 0;
        return;
    }
    eng::Transform* smokePos = barrelSmokePos.Get();
    eng::GameObject* smoke = barrelSmokeParticles.Get();
    if (!smokePos || !smoke || bulletsJustFired < barrelSmokeShots) return;
    // Smoke waits for a pause in the fire. With fireRate 0.1 and the button held, it can start
    // between 0.1 and 0.25 s after the last shot; with the button released it can start at once.
    // At a fireRate of 0.25 or more only a release or a reload lets it show.
    const bool stillFiring =
        FireButtonHeld() && !Reloading() && eng::Time::time() < shootStartTime + fireRate;
    if (stillFiring) return;
    eng::ParticleSystem* particles = smoke->GetComponent<eng::ParticleSystem>();
    if (!particles || particles->isPlaying()) return;
    smoke->transform()->SetPosition(smokePos->position());
    particles->Play();
}

// Acts only when the wanted pose changes, so the clip is faded once and not restarted on each
// step. sprintSwitchTime is stamped both when the pose is taken up and when it is given up.
void WeaponBehavior::SprintPose() {
    const FPSRigidBodyWalker& walker = *Walker();
    const bool wanted = !canShoot && !(walker.climbing && walker.lowerGunForClimb) && !walker.crouched &&
                        !(walker.midPos < walker.standingCamHeight) && !Reloading() && !walker.cancelSprint;
    if (wanted == sprintAnimState) return;
    if (PlayerWeapons* root = Root()) root->sprintSwitchTime = eng::Time::time();
    sprintAnimState = wanted;
    eng::Animation* pose = GetComponent<eng::Animation>();
    eng::AnimationState* s = pose ? pose->GetState(SprintClipName()) : nullptr;
    if (!s) return;
    const float speed = PistolSprintAnim ? 1.75f : 1.4f;
    if (wanted) {
        // The clip's time may lie past either end. Without this, a clip at -0.4 would first have
        // to run 0.4 of its length before the pose moved; the same holds above 1 for the way back.
        if (s->normalizedTime() < 0.0f) s->SetNormalizedTime(0.0f);
        s->speed = speed;
    } else {
        if (s->normalizedTime() > 1.0f) s->SetNormalizedTime(1.0f);
        s->speed = -speed;
    }
    pose->CrossFade(SprintClipName(), kSprintFade);
}

// ---- Reload and shells --------------------------------------------------------------------------

void WeaponBehavior::PlayReloadCameraClip() {
    // The pistol pose is asked first, so a weapon 5 or 6 that has it still gets the pistol clip.
    const char* clip = "CameraReloadMP5";
    if (PistolSprintAnim)
        clip = "CameraReloadPistol";
    else if (weaponNumber == 5 || weaponNumber == 6)
        clip = "CameraReloadAK47";
    RewindSpeedFade(CameraClips(), clip, 1.0f, kReloadFade);
}

// The counts change only after the wait, so stopping the routine before then costs nothing.
// CancelReloadIfSprinting, Fire and PlayReadyDraw clear the reload flag themselves when they stop
// it, because the lines after the wait then never run.
eng::Routine WeaponBehavior::Reload() {
    if (SinceSceneLoad() <= PlayerWeapons::kSceneSettleSeconds) co_return;
    WeaponR* record = Record();
    // A hide still pending would take the weapon away in the middle of the reload.
    CancelInvoke("HideWp");
    if (PlayUI* ui = PlayUI::playUIScript.Get()) ui->ShowWp();
    const FPSRigidBodyWalker* walker = Walker();
    if (walker) {
        horizontal = walker->inputX;
        vertical = walker->inputY;
    }
    const bool sprintsAway = walker && walker->sprintActive && !walker->cancelSprint &&
                             (std::abs(walker->inputX) > 0.75f || std::abs(walker->inputY) > 0.75f);
    const bool climbs = walker && walker->climbing && walker->lowerGunForClimb;
    if (sprintsAway || climbs || ammo() == 0) {
        if (record) record->setClips(record->clips, false);
        co_return;
    }
    if (FPSPlayer* player = Player()) player->zoomed = false;
    PlayOn(RootSource(1), reloadSnd, eng::Time::timeScale());
    PlayReloadCameraClip();
    RewindSpeedFade(Model(), "Reload", reloadAnimSpeed, kReloadFade);
    // Set before the wait: from here on Fire, AutoReload and HudReload refuse.
    SetReloading(true);
    reloadStartTime = eng::Time::time();
    co_await eng::WaitForSeconds(reloadTime);
    // Taken before the magazine is filled. With 30 rounds a clip, 12 left and 3 spares,
    // bulletsNeeded is 18, the spares drop to 2 and the magazine holds 30; the 12 are not kept.
    bulletsNeeded = bulletsPerClip - bulletsLeft();
    SetReloading(false);
    // A reload always costs a whole spare magazine, whatever the magazine still held.
    ammo(ammo() - 1);
    bulletsLeft(bulletsPerClip);
    if (WeaponR* r = Record()) r->setClips(r->clips, false);
}

eng::Routine WeaponBehavior::SpawnShell() {
    if (shellEjectDelay > 0.0f) co_await eng::WaitForSeconds(shellEjectDelay);
    eng::Transform* eject = shellEjectPosition.Get();
    // Content without shells: the shot ejects nothing.
    if (!eject || !shellTemplateRB || !shellTemplateMesh) co_return;
    // Read after the delay, so the shell leaves from where the weapon is now and not from where it
    // fired.
    const glm::vec3 pos = eject->position();
    const glm::quat rot = eject->rotation();
    eng::GameObject* shell = eng::Instantiate(shellTemplateRB, pos, rot);
    eng::GameObject* drawn = eng::Instantiate(shellTemplateMesh, pos, rot);
    if (!shell || !drawn) co_return;
    drawn->transform()->localScale = shellScale;
    // Each part varies on its own: with shellSide, shellUp and shellForward at 1, sideways 0.7 to
    // 1.1, up 0.6 to 1.1, forward 0.4 to 0.6. The result is in the weapon's axes and is turned
    // into world space for the impulse.
    shellEjectDirection = glm::vec3(shellSide * (0.7f + 0.4f * eng::Random::value()),
                                    shellUp * (0.6f + 0.5f * eng::Random::value()),
                                    shellForward * (0.4f + 0.2f * eng::Random::value()));
    if (eng::Rigidbody* body = shell->GetComponent<eng::Rigidbody>())
        body->AddForce(transform()->TransformDirection(shellEjectDirection) * shellForce,
                       eng::ForceMode::Impulse);
    if (ShellEjection* ejection = shell->GetComponent<ShellEjection>()) {
        ejection->playerObj = playerObj;
        ejection->lerpShell = drawn->transform();
        ejection->gunObj = gameObject();
    }
    // Both shells ride along with the weapon at first; ShellEjection's detach times are 0.35 s on
    // foot and 0.5 s on a platform.
    shell->transform()->SetParent(transform());
    drawn->transform()->SetParent(transform());
}

// ---- HUD and mission hooks ------------------------------------------------------------------------

void WeaponBehavior::HideWp() {
    if (PlayUI* ui = PlayUI::playUIScript.Get()) ui->HideWp();
}

// Returns true while the view rests on a bomb or an unrescued hostage, in the mode that has them.
// Other modes return before the ray is cast or the bar is touched.
bool WeaponBehavior::BreakBombAndRescueHostage() {
    const int mode = GameR::modeManager ? GameR::modeManager->getCurMode() : -1;
    const bool bombs = mode == GameMode::BreakBomb;
    if (!bombs && mode != GameMode::HostageRescue) return false;
    bool& barFlag = bombs ? BreakBombModeManager::breakingBomb : HostageRescueModeManager::rescueingHostag;
    const auto showBar = [bombs](bool show, eng::Transform* target) {
        QDT* q = QDT::qdt.Get();
        if (!q) return;
        if (bombs)
            q->ShowBreakBomb(show, target);
        else
            q->ShowRescueHostage(show, target);
    };
    eng::RaycastHit hit;
    const glm::vec3 origin = mainCamTransform ? mainCamTransform->position() : transform()->position();
    bool onTarget = eng::Physics::Raycast(origin, SprayDirection(), hit, range, bulletMask) &&
                    hit.gameObject && hit.gameObject->CompareTag(bombs ? "BombBreak" : "Hostage");
    if (onTarget && !bombs) {
        // A hostage already freed takes no second rescue.
        const Hostage* h = hit.gameObject->GetComponentInParent<Hostage>();
        // The tag alone is not enough: a target for which no Hostage component is found is
        // refused.
        onTarget = h && !h->bRescued;
    }
    aimingAtMissionTarget = onTarget;
    if (onTarget) {
        showBar(true, hit.transform);
        barFlag = true;
        return true;
    }
    // The flag lives in the mode manager class and doubles as the record that the bar is shown, so
    // looking away hides the bar once and not on every call.
    if (barFlag) {
        showBar(false, nullptr);
        barFlag = false;
    }
    return false;
}
