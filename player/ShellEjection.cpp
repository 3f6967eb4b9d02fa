#include "player/ShellEjection.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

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
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return a + delta * t;
}
}  // namespace

FPSRigidBodyWalker* ShellEjection::Walker() const {
    eng::GameObject* p = playerObj.Get();
    return p ? p->GetComponent<FPSRigidBodyWalker>() : nullptr;
}

PlayerWeapons* ShellEjection::Root() const {
    eng::GameObject* gun = gunObj.Get();
    return gun ? gun->GetComponentInParent<PlayerWeapons>(true) : nullptr;
}

void ShellEjection::Start() {
    const float now = eng::Time::time();
    myTransform = transform();
    if (eng::GameObject* p = playerObj.Get()) playerObjTransform = p->transform();
    if (eng::Camera* cam = PlayerWeapons::FindMainCamera()) FPSMainTransform = cam->transform();
    eng::GameObject* gun = gunObj.Get();
    if (const WeaponBehavior* w = gun ? gun->GetComponent<WeaponBehavior>() : nullptr) {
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
    shellRemovalTime = now + static_cast<float>(shellDuration);
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) body->maxAngularVelocity = kMaxSpin;
    if (eng::Random::value() < 0.5f) shellRotateUp = -shellRotateUp;
    tempPos = transform()->position();
    tempRot = transform()->eulerAngles();
    if (eng::Transform* drawn = lerpShell.Get()) drawn->SetPosition(tempPos);
}

void ShellEjection::Update() {
    const float t = std::clamp(eng::Time::smoothDeltaTime() * kFollowRate, 0.0f, 1.0f);
    tempPos = glm::mix(tempPos, transform()->position(), t);
    const glm::vec3 angles = transform()->eulerAngles();
    tempRot = glm::vec3(LerpAngle(tempRot.x, angles.x, t), LerpAngle(tempRot.y, angles.y, t),
                        LerpAngle(tempRot.z, angles.z, t));
    if (eng::Transform* drawn = lerpShell.Get()) {
        drawn->SetPosition(tempPos);
        drawn->SetEulerAngles(tempRot);
    }
}

void ShellEjection::FixedUpdate() {
    const float now = eng::Time::time();
    if (now > shellRemovalTime) {
        DestroyBoth();
        return;
    }
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    if (!spun) {
        spun = true;
        rotateAmt = 0.1f;
        if (body) {
            body->AddRelativeTorque(glm::vec3(0.0f, 1.0f, 0.0f) * eng::Random::Range(0.1f, 0.175f) *
                                    shellRotateSide);
            body->AddRelativeTorque(glm::vec3(1.0f, 0.0f, 0.0f) * eng::Random::Range(0.4f, 0.6f) *
                                    shellRotateUp);
        }
    }
    const FPSRigidBodyWalker* walker = Walker();
    if (!walker || !parentState) return;
    if (walker->parentState) {
        if (now - startTime > kPlatformDetachSeconds) Detach(true);
        return;
    }
    const PlayerWeapons* root = Root();
    const bool due = now - startTime > kDetachSeconds || (root && root->switching) ||
                     (walker->sprintActive && !walker->cancelSprint);
    if (due && walker->grounded) Detach(false);
}

void ShellEjection::Detach(bool fullVelocity) {
    transform()->SetParent(nullptr);
    if (eng::Transform* drawn = lerpShell.Get()) drawn->SetParent(nullptr);
    parentState = false;
    const FPSRigidBodyWalker* walker = Walker();
    const eng::Rigidbody* playerBody = walker ? walker->GetComponent<eng::Rigidbody>() : nullptr;
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    if (!playerBody || !body) return;
    glm::vec3 v = playerBody->velocity();
    if (!fullVelocity) {
        // On foot the shell keeps up with a walking player; a running one leaves it behind.
        if (walker->sprintActive || walker->canRun) return;
        v.y = 0.0f;
    }
    body->AddForce(v, eng::ForceMode::VelocityChange);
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
    const FPSRigidBodyWalker* walker = Walker();
    const bool onPlatform = collision.gameObject && collision.gameObject->layer() == kPlatformLayer;
    if (onPlatform || (walker && walker->parentState)) DestroyBoth();
}

void ShellEjection::DestroyBoth() {
    if (eng::Transform* drawn = lerpShell.Get()) eng::Destroy(drawn->gameObject());
    eng::Destroy(gameObject());
}
