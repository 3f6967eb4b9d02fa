/*
 * One component plays two roles, chosen by isRadiusCollider: the child trigger watches for
 * entries, and the body on its parent explodes. An accepted entry marks the body as triggered and
 * starts its Detonate coroutine, which beeps, waits, shows the effect and deals the damage.
 * Detonate sets audioPlayed once the blast sound has begun, and FixedUpdate then removes the body
 * when its source falls silent. Started without triggered, Detonate skips the beep and waits
 * between the effect and the damage instead.
 */
#include "audio_effects/MineExplosion.h"

#include "audio_effects/Blast.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/CameraKick.h"
#include "player/WorldRecenter.h"

ENG_DESCRIBE(MineExplosion) {
    d.Field("explosionDamage", &MineExplosion::explosionDamage);
    d.Field("damageDelay", &MineExplosion::damageDelay);
    d.Field("blastForce", &MineExplosion::blastForce);
    d.Field("explosionEffect", &MineExplosion::explosionEffect);
    d.Field("explosionFX", &MineExplosion::explosionFX);
    d.Field("beepFx", &MineExplosion::beepFx);
    d.Field("radius", &MineExplosion::radius);
    d.Field("isRadiusCollider", &MineExplosion::isRadiusCollider);
    d.Field("blastMask", &MineExplosion::blastMask);
    d.Field("initPosMask", &MineExplosion::initPosMask);
    d.Routine("Detonate", &MineExplosion::Detonate);
}

namespace {
constexpr float kRecenterGrace = 0.2f;  // s after a world shift in which entries are ignored
constexpr float kGroundRay = 2.0f;
constexpr float kRangeFactor = 1.5f;
}  // namespace

void MineExplosion::Start() {
    if (eng::Camera* cam = eng::Camera::main())
        if (auto* kick = cam->gameObject()->GetComponent<CameraKick>())
            if (eng::GameObject* player = kick->playerObj.Get())
                WorldRecenterComponent = player->GetComponent<WorldRecenter>();
    // The rest seats the body on the ground and takes its radius from the sphere; a trigger needs
    // only the recenter lookup above.
    if (isRadiusCollider) return;
    if (auto* sphere = gameObject()->GetComponentInChildren<eng::SphereCollider>(true))
        radius = sphere->radius;
    else
        eng::LogError("MineExplosion on \"" + gameObject()->name +
                      "\": no sphere collider among its children");
    eng::RaycastHit hit;
    // Down follows the mine's own up axis, so a mine tilted towards a wall looks for that wall,
    // not the floor.
    const glm::vec3 down = -transform()->up();
    if (eng::Physics::Raycast(transform()->position(), down, hit, kGroundRay, initPosMask, false,
                              gameObject()->GetComponent<eng::Collider>())) {
        // The shortest turn from the mine's up axis to the surface normal, applied on top of its
        // present rotation so that its heading is kept as far as the slope allows.
        const glm::quat turn = glm::quat(transform()->up(), hit.normal);
        transform()->SetRotation(turn * transform()->rotation());
        transform()->SetPosition(hit.point);
        inPosition = true;
    }
}

void MineExplosion::OnTriggerEnter(eng::Collider& other) {
    if (!isRadiusCollider) return;
    const float recentered = WorldRecenterComponent ? WorldRecenterComponent->worldRecenterTime : 0.0f;
    // With a shift at 10 s and time scale 1, entries up to 10.2 s are ignored. Without a shift
    // time the base is 0, so the first 0.2 s of game time are ignored as well.
    if (!(eng::Time::time() > recentered + kRecenterGrace * eng::Time::timeScale())) return;
    const int layer = other.gameObject()->layer();
    const bool armingLayer = layer == kArmLayerA || layer == kArmLayerB;
    // Objects on the two arming layers pass outright; others need a rigidbody and a trigger that
    // has not fired yet.
    if (!armingLayer && !(other.attachedRigidbody() && !detonated)) return;
    detonated = true;
    if (auto* sphere = gameObject()->GetComponent<eng::SphereCollider>()) sphere->enabled = false;
    eng::Transform* parent = transform()->parent();
    MineExplosion* body = parent ? parent->gameObject()->GetComponent<MineExplosion>() : nullptr;
    if (!body) {
        eng::LogError("MineExplosion trigger \"" + gameObject()->name + "\": its parent is not a mine");
        return;
    }
    // Set before the coroutine starts, because Detonate reads it first to choose where its delay
    // falls.
    body->triggered = true;
    body->detonated = true;
    body->StartCoroutine("Detonate");
}

eng::Routine MineExplosion::Detonate() {
    auto* source = gameObject()->GetComponent<eng::AudioSource>();
    if (triggered) {
        if (beepFx && source) {
            source->clip = beepFx;
            source->Play();
        }
        co_await eng::WaitForSeconds(damageDelay);
    }
    const glm::vec3 pos = transform()->position();
    explodePos = pos + glm::vec3(0.0f, 0.1f, 0.0f);
    blast::SpawnEffect(explosionEffect, pos, glm::quat(glm::vec3(0, 1, 0), transform()->up()), 0.1f, -0.15f,
                       "MineExplosion");
    // Only the mesh is hidden; the object has to live on to finish its sound and deal the damage.
    if (auto* mesh = gameObject()->GetComponent<eng::MeshRenderer>()) mesh->enabled = false;
    if (source) {
        source->clip = explosionFX;
        // Scaling by the time scale deepens the blast in slow motion: at 0.5 the pitch lies
        // between 0.375 and 0.5.
        source->pitch = eng::Random::Range(0.75f * eng::Time::timeScale(), eng::Time::timeScale());
        source->Play();
    }
    // Must follow Play: FixedUpdate destroys the mine as soon as this is set and the source is not
    // playing.
    audioPlayed = true;
    if (!triggered) co_await eng::WaitForSeconds(damageDelay);

    blast::Blast b;
    b.center = transform()->position();
    // A radius of 2 gives a damage range of 3, while forceRadius below stays at 2.
    b.range = kRangeFactor * radius;
    b.mask = blastMask;
    b.own = transform();
    b.force = blastForce;
    b.forceRadius = radius;
    const int amount = explosionDamage;
    // The argument is ignored, so damage does not fall off. The amount is captured by value, so
    // the callback does not reach back into the mine.
    b.damage = [amount](float) { return eng::MessageArg(amount); };
    blast::Explode(b);
    if (auto* box = gameObject()->GetComponent<eng::BoxCollider>()) box->enabled = false;
}

void MineExplosion::FixedUpdate() {
    if (isRadiusCollider || !audioPlayed) return;
    auto* source = gameObject()->GetComponent<eng::AudioSource>();
    if (!source || !source->isPlaying()) eng::Destroy(gameObject());
}
