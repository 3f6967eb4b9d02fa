/*
 * Carries a loose body on a spring joint attached to a hidden kinematic object. Update looks for a
 * body on the key press, sets up the joint and starts the DragObject routine, which moves the
 * joint with the camera frame by frame. Release, a throw, too great a distance or a collision with
 * this object ends the drag through Drop. The joint's `connectedBody` is the shared state: it says
 * what is held, and null means nothing is.
 */
#include "audio_effects/DragRigidbody.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/physics/components/SpringJoint.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"

ENG_DESCRIBE(DragRigidbody) {
    d.Field("spring", &DragRigidbody::spring);
    d.Field("damper", &DragRigidbody::damper);
    d.Field("drag", &DragRigidbody::drag);
    d.Field("angularDrag", &DragRigidbody::angularDrag);
    d.Field("distance", &DragRigidbody::distance);
    d.Field("reachDistance", &DragRigidbody::reachDistance);
    d.Field("throwForce", &DragRigidbody::throwForce);
    d.Field("attachToCenterOfMass", &DragRigidbody::attachToCenterOfMass);
    d.Field("layersToDrag", &DragRigidbody::layersToDrag);
    d.Routine("DragObject", &DragRigidbody::DragObject);
}

namespace {
constexpr float kLetGoFactor = 1.4f;  // a body this many reaches away slips out of the grip
constexpr float kLightMass = 0.5f;    // throw mass of bodies lighter than 1
}  // namespace

void DragRigidbody::Start() {
    FPSWalkerComponent = gameObject()->GetComponent<FPSRigidBodyWalker>();
    IronsightsComponent = gameObject()->GetComponentInChildren<Ironsights>();
    FPSPlayerComponent = gameObject()->GetComponent<FPSPlayer>();
    if (eng::Camera* cam = PlayerWeapons::FindMainCamera())
        mainCamTransform = cam->transform();
    else
        eng::LogWarning("DragRigidbody on \"" + gameObject()->name +
                        "\": no main camera, nothing can be dragged");
    const FPSRigidBodyWalker* w = FPSWalkerComponent.Get();
    const auto* capsule = gameObject()->GetComponent<eng::CapsuleCollider>();
    const float height = capsule ? capsule->height : 0.0f;
    // Lengthens the reach by the share of the capsule that `playerHeightMod` makes up: with a
    // height of 2 and a modifier of 0.5 the denominator is 0.75, and a reach of 2.5 becomes about
    // 3.33. Without a walker or a capsule, or with a zero denominator, the reach stays unscaled.
    const float denominator = w && height > 0.0f ? 1.0f - w->playerHeightMod / height : 1.0f;
    reachDistanceAmt = denominator != 0.0f ? reachDistance / denominator : reachDistance;
}

void DragRigidbody::Update() {
    const FPSPlayer* player = FPSPlayerComponent.Get();
    const eng::Transform* cam = mainCamTransform.Get();
    if (!player || !cam || !eng::Input::GetKeyDown(player->moveObject)) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->position(), cam->forward(), hit, reachDistanceAmt, layersToDrag)) return;
    eng::Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic) return;
    // The dragger is made on the first grab and reused. It is kinematic so that the spring pulls
    // the body and not the dragger.
    if (!springJoint) {
        eng::GameObject* dragger = eng::GameObject::Create("Rigidbody dragger");
        dragger->AddComponent<eng::Rigidbody>()->isKinematic = true;
        springJoint = dragger->AddComponent<eng::SpringJoint>();
    }
    eng::SpringJoint* joint = springJoint.Get();
    joint->transform()->SetPosition(hit.point);
    joint->anchor = glm::vec3(0.0f);
    // The joint has to stand at the hit point already, because the centre of mass is converted
    // into its local space.
    if (attachToCenterOfMass)
        joint->anchor = joint->transform()->InverseTransformPoint(body->worldCenterOfMass());
    joint->spring = spring;
    joint->damper = damper;
    joint->maxDistance = distance;
    joint->connectedBody = body;
    // The hit distance goes along so that the grip stays as far from the camera as it was when
    // grabbed.
    StartCoroutine("DragObject", eng::MessageArg(hit.distance));
}

eng::Routine DragRigidbody::DragObject(float d) {
    eng::SpringJoint* joint = springJoint.Get();
    eng::Rigidbody* body = joint ? joint->connectedBody.Get() : nullptr;
    if (!body) co_return;
    // Saving again while `dragState` is set would take the raised drags below for the body's own,
    // and Drop would then restore the wrong values.
    if (!dragState) {
        oldDrag = body->drag;
        oldAngularDrag = body->angularDrag;
        dragState = true;
    }
    body->drag = drag;
    body->angularDrag = angularDrag;
    for (;;) {
        // Everything is fetched again after each wait, since a collision may have called Drop, or
        // an object may have gone, in the meantime.
        joint = springJoint.Get();
        body = joint ? joint->connectedBody.Get() : nullptr;
        const FPSPlayer* player = FPSPlayerComponent.Get();
        const eng::Transform* cam = mainCamTransform.Get();
        if (!body || !player || !cam || !eng::Input::GetKey(player->moveObject)) break;
        joint->transform()->SetPosition(cam->position() + cam->forward() * d);
        if (eng::Input::GetKey(player->throwObject)) {
            // With a throw force of 7, a body of mass 4 gets an impulse of 28 and one of mass 0.2
            // gets 3.5, as if it weighed 0.5.
            const float mass = body->mass < 1.0f ? kLightMass : body->mass;
            body->AddForceAtPosition(cam->forward() * throwForce * mass, joint->transform()->position(),
                                     eng::ForceMode::Impulse);
            break;
        }
        // Measured to the body's position, not to the grip, so a body stuck behind an obstacle is
        // released as the player walks away: at a scaled reach of 2.5 the limit is 3.5.
        if (glm::distance(body->position(), cam->position()) >= kLetGoFactor * reachDistanceAmt) break;
        co_await eng::NextFrame{};
    }
    Drop();
}

void DragRigidbody::Drop() {
    eng::SpringJoint* joint = springJoint.Get();
    eng::Rigidbody* body = joint ? joint->connectedBody.Get() : nullptr;
    // Makes a second call harmless, as when a collision has dropped the body before the routine
    // reaches its own Drop.
    if (!body) return;
    if (dragState) {
        body->drag = oldDrag;
        body->angularDrag = oldAngularDrag;
    }
    // Clearing the connection also ends a DragObject loop that is still waiting, at its next
    // resume.
    joint->connectedBody = nullptr;
    dragState = false;
}

// Touching the carried body makes the player let go of it, so it cannot be pushed against or stood
// on while held.
void DragRigidbody::OnCollisionStay(const eng::Collision& collision) {
    const eng::SpringJoint* joint = springJoint.Get();
    if (joint && collision.rigidbody && collision.rigidbody == joint->connectedBody.Get()) Drop();
}
