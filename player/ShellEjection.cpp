/*
 * Moves one spent shell from the gun to the floor, as a physics body with a separate drawn object,
 * lerpShell, that follows it smoothly. Start hangs both on the gun and reads the weapon's shell
 * settings. FixedUpdate then spins the body once, detaches the pair from the gun, lays the shell
 * to rest after it has landed and removes both objects when their time is up. Update moves the
 * drawn copy until it has caught up with a resting body. The flags parentState, landed, resting
 * and caughtUp record how far the shell has come.
 */
#include "player/ShellEjection.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(ShellEjection) {
    d.Field("playerObj", &ShellEjection::playerObj);
    d.Field("gunObj", &ShellEjection::gunObj);
    d.Field("lerpShell", &ShellEjection::lerpShell);
    d.Field("shellSounds", &ShellEjection::shellSounds);
    d.Field("shellDuration", &ShellEjection::shellDuration);
}

namespace {
constexpr float kMaxSpin = 100.0f;  // rad/s
constexpr float kFollowRate = 64.0f;
constexpr float kClinkVolume = 0.75f;

/// Angle moved from `a` towards `b` by `t` along the shorter way round (degrees).
float LerpAngle(float a, float b, float t) {
    // fmod keeps the sign of the difference, so both corrections are needed. From 350 to 10 it
    // gives -340, which becomes +20; with t 0.5 the result is 360, as the sum is not wrapped.
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return a + delta * t;
}
}  // namespace

void ShellEjection::Start() {
    const float now = eng::Time::time();
    myTransform = transform();
    body = GetComponent<eng::Rigidbody>();
    if (eng::GameObject* p = playerObj.Get()) {
        playerObjTransform = p->transform();
        walker = p->GetComponent<FPSRigidBodyWalker>();
    }
    if (eng::Camera* cam = PlayerWeapons::FindMainCamera()) FPSMainTransform = cam->transform();
    eng::GameObject* gun = gunObj.Get();
    if (gun) root = gun->GetComponentInParent<PlayerWeapons>(true);
    if (const WeaponBehavior* w = gun ? gun->GetComponent<WeaponBehavior>() : nullptr) {
        // Scales the spin by the physics step: a step of 0.02 s gives 2 and halves the weapon's
        // values, while 0.01 s leaves them as they are.
        const float perStep = eng::Time::fixedDeltaTime() * 100.0f;
        shellRotateUp = w->shellRotateUp / perStep;
        shellRotateSide = w->shellRotateSide / perStep;
        shellDuration = w->shellDuration;
    }
    startTime = now;
    if (gun) {
        transform()->SetParent(gun->transform());
        if (eng::Transform* drawn = lerpShell.Get()) drawn->SetParent(gun->transform());
    }
    // Comes after the weapon's settings are read, since shellDuration may have been replaced by
    // the weapon's value.
    shellRemovalTime = now + static_cast<float>(shellDuration);
    if (eng::Rigidbody* rb = body.Get()) rb->maxAngularVelocity = kMaxSpin;
    if (eng::Random::value() < 0.5f) shellRotateUp = -shellRotateUp;
    tempPos = transform()->position();
    tempRot = transform()->eulerAngles();
    if (eng::Transform* drawn = lerpShell.Get()) drawn->SetPosition(tempPos);
}

void ShellEjection::Update() {
    // A resting shell that its drawn copy has caught up with has nothing left to show.
    if (caughtUp) return;
    // The clamp keeps the copy from overshooting the body: a frame of 1/60 s gives about 1.07, cut
    // to 1, so the copy lands on the body, while 1/120 s gives about 0.53, roughly half the way.
    const float t = std::clamp(eng::Time::smoothDeltaTime() * kFollowRate, 0.0f, 1.0f);
    tempPos = glm::mix(tempPos, transform()->position(), t);
    const glm::vec3 angles = transform()->eulerAngles();
    tempRot = glm::vec3(LerpAngle(tempRot.x, angles.x, t), LerpAngle(tempRot.y, angles.y, t),
                        LerpAngle(tempRot.z, angles.z, t));
    if (eng::Transform* drawn = lerpShell.Get()) {
        drawn->SetPosition(tempPos);
        drawn->SetEulerAngles(tempRot);
    }
    caughtUp = resting && glm::distance(tempPos, transform()->position()) < kCaughtUpDistance;
}

void ShellEjection::FixedUpdate() {
    const float now = eng::Time::time();
    if (now > shellRemovalTime) {
        DestroyBoth();
        return;
    }
    eng::Rigidbody* rb = body.Get();
    if (!spun) {
        spun = true;
        rotateAmt = 0.1f;
        if (rb) {
            rb->AddRelativeTorque(glm::vec3(0.0f, 1.0f, 0.0f) * eng::Random::Range(0.1f, 0.175f) *
                                  shellRotateSide);
            rb->AddRelativeTorque(glm::vec3(1.0f, 0.0f, 0.0f) * eng::Random::Range(0.4f, 0.6f) *
                                  shellRotateUp);
        }
    }
    SettleOnTheGround();
    const FPSRigidBodyWalker* w = walker.Get();
    if (!w || !parentState) return;
    // While the walker itself has a parent, time alone decides, and the shell leaves with the
    // player's full velocity.
    if (w->parentState) {
        if (now - startTime > kPlatformDetachSeconds) Detach(true);
        return;
    }
    const PlayerWeapons* weapons = root.Get();
    // On foot any one of these reasons is enough, but the shell also waits until the player is
    // grounded, so it stays on the gun during a jump.
    const bool due = now - startTime > kDetachSeconds || (weapons && weapons->switching) ||
                     (w->sprintActive && !w->cancelSprint);
    if (due && w->grounded) Detach(false);
}

void ShellEjection::SettleOnTheGround() {
    eng::Rigidbody* rb = body.Get();
    if (!rb || !landed || resting || parentState) return;
    // A shell this small never quite comes to rest in the solver (it trembles on the floor), so one that
    // has lain a while and is no longer sliding is laid to rest.
    if (eng::Time::time() - landTime < kSettleSeconds || glm::length(rb->velocity()) > kRestSpeed) return;
    // At rest it leaves the physics altogether: dozens of spent shells lie on the floor of a fire fight,
    // and none of them needs a body again before it is removed.
    for (eng::Collider* collider : GetComponents<eng::Collider>()) collider->enabled = false;
    // FixedUpdate of this component goes on without the body, so the shell is still removed on
    // time.
    rb->enabled = false;
    resting = true;
}

void ShellEjection::Detach(bool fullVelocity) {
    transform()->SetParent(nullptr);
    if (eng::Transform* drawn = lerpShell.Get()) drawn->SetParent(nullptr);
    parentState = false;
    const FPSRigidBodyWalker* w = walker.Get();
    const eng::Rigidbody* playerBody = w ? w->GetComponent<eng::Rigidbody>() : nullptr;
    eng::Rigidbody* rb = body.Get();
    if (!playerBody || !rb) return;
    glm::vec3 v = playerBody->velocity();
    if (!fullVelocity) {
        // On foot the shell keeps up with a walking player; a running one leaves it behind.
        if (w->sprintActive || w->canRun) return;
        // Only the horizontal part is passed on: (3, -2, 1) becomes (3, 0, 1).
        v.y = 0.0f;
    }
    rb->AddForce(v, eng::ForceMode::VelocityChange);
}

void ShellEjection::OnCollisionEnter(const eng::Collision& collision) {
    if (soundState) {
        soundState = false;
        if (!shellSounds.empty()) {
            const auto pick =
                static_cast<size_t>(eng::Random::Range(0, static_cast<int>(shellSounds.size())));
            eng::AudioSource::PlayClipAtPoint(shellSounds[pick], transform()->position(), kClinkVolume);
        }
    }
    // The settling time runs from the first contact; later bounces do not restart it. The drag is
    // raised if it is lower, never reduced.
    if (!landed) {
        landed = true;
        landTime = eng::Time::time();
        if (eng::Rigidbody* rb = body.Get()) rb->angularDrag = std::max(rb->angularDrag, kLandedAngularDrag);
    }
    const FPSRigidBodyWalker* w = walker.Get();
    const bool onPlatform = collision.gameObject && collision.gameObject->layer() == kPlatformLayer;
    if (onPlatform || (w && w->parentState)) DestroyBoth();
}

void ShellEjection::DestroyBoth() {
    // The drawn copy hangs on the gun or on nothing, not on the shell, so it has to be destroyed
    // separately or it would stay behind.
    if (eng::Transform* drawn = lerpShell.Get()) eng::Destroy(drawn->gameObject());
    eng::Destroy(gameObject());
}
