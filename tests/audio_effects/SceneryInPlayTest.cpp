// The scenery of the real maps with the real player rig: water, ladders, mines, pickups and the
// fuse-barrel trap work as placed.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "audio_effects/DragRigidbody.h"
#include "audio_effects/MonsterTrigger.h"
#include "audio_effects/WaterZone.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "tests/audio_effects/MissionFixture.h"

namespace {

using audiotest::MissionFixture;

// Enters a real mission, puts the player rig next to a piece of scenery and lets the game run
// until the effect can be read from the walker, the blood, the audio sources or the object itself.
// EnterMission comes first, since the helpers look up the player, the camera and the scenery on
// each call. Teleport or simulated input starts an effect, and Run or Frame gives the scene time
// to react. Objects expected to go are watched through an eng::Ref, which tests false once they
// are gone.
class SceneryInPlayTest : public MissionFixture {
protected:
    static eng::GameObject* Player() { return eng::GameObject::Find("PlayerObj"); }
    static FPSRigidBodyWalker* Walker() { return Player()->GetComponent<FPSRigidBodyWalker>(); }
    static void Teleport(const glm::vec3& at) {
        eng::GameObject* p = Player();
        p->transform()->SetPosition(at);
        // The old velocity would carry over to the new place, so a player who was falling or
        // swimming would drift off the spot the test chose.
        if (auto* body = p->GetComponent<eng::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
    }
    /// The map's scenery object `name` (inactive ones included).
    static eng::GameObject* Scenery(int map, const std::string& name) {
        // The group is found by its path and the object through the group's transform, which is
        // how the still hidden FuseBarrel can be fetched. A missing group or child gives null, so
        // the tests assert on the result before using it.
        eng::GameObject* group = eng::GameObject::Find("Map" + std::to_string(map) + "/Scenery");
        const eng::Transform* t = group ? group->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static float Blood() { return PlayerRManager::GetPlayer()->blood; }
    static SmoothMouseLook* Look() {
        return eng::GameObject::FindWithTag("FPSCamera")->GetComponent<SmoothMouseLook>();
    }
    /// Moves the player so that `target` lies on the ray of the view, which keeps its direction.
    static void StandViewingPoint(const glm::vec3& target) {
        const eng::Transform* cam = PlayerWeapons::FindMainCamera()->transform();
        const glm::vec3 f = cam->forward();
        // Follows the view ray down to the target's height and shifts by what is left. With the
        // camera at height 1.6, the target at 0.4 and f.y = -0.6 the ray needs 1.2 / 0.6 = 2 m, so
        // the camera ends 1.6 m from the target horizontally. The view must already be tilted: a
        // level one has f.y = 0 and gives no usable distance.
        glm::vec3 shift = target - f * ((cam->position().y - target.y) / -f.y) - cam->position();
        // The heights already cancel out in the line above, so this only clears rounding and keeps
        // the player at his height.
        shift.y = 0.0f;
        Teleport(Player()->transform()->position() + shift);
    }
};

TEST_F(SceneryInPlayTest, TheDocksBasinIsWaterToSwimAndDiveIn) {
    EnterMission(4);
    ASSERT_NE(Player(), nullptr);
    // Copied before the dive, because the water changes the global fog and the sun's colour in
    // place and the later comparisons need the dry values.
    const glm::vec4 dryFog = eng::RenderSettings::fogColor;
    const eng::GameObject* sunObject = eng::GameObject::Find("Sun");
    ASSERT_NE(sunObject, nullptr);
    const eng::Light* sun = sunObject->GetComponent<eng::Light>();
    const glm::vec4 daylight = sun->color;
    eng::GameObject* lapping = eng::GameObject::Find("Map4/Water/Lapping");
    ASSERT_NE(lapping, nullptr);
    auto* above = lapping->GetComponent<eng::AudioSource>();
    auto* zone = eng::GameObject::FindWithTag("Water")->GetComponent<WaterZone>();
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->aboveWaterAudioSources.size(), 1u);
    EXPECT_EQ(zone->aboveWaterAudioSources[0].Get(), above);
    EXPECT_TRUE(above->isPlaying());
    Teleport({0.0f, -2.5f, 14.0f});  // well under the surface at -1
    Run(0.5);
    EXPECT_FALSE(above->isPlaying()) << "the sounds above water hold while under it";
    EXPECT_TRUE(zone->audioSource->isPlaying()) << "the underwater loop";
    EXPECT_TRUE(Walker()->inWater);
    EXPECT_TRUE(Walker()->swimming);
    EXPECT_TRUE(Walker()->holdingBreath) << "the camera is under the surface";
    EXPECT_NE(eng::RenderSettings::fogColor, dryFog) << "the underwater look";
    EXPECT_EQ(zone->SunlightObj.Get(), sun) << "the water found the scene's sun";
    EXPECT_EQ(sun->color, zone->underwaterSunightColor);
    EXPECT_NE(sun->color, daylight);
    Teleport({-20.0f, 1.2f, 0.0f});  // back on the quay, straight from under the surface
    Run(0.5);
    EXPECT_FALSE(Walker()->inWater || Walker()->swimming);
    EXPECT_EQ(sun->color, zone->underwaterSunightColor) << "leaving the water does not restore the sun";
}

TEST_F(SceneryInPlayTest, ALadderOutOfTheBasinHoldsTheClimber) {
    EnterMission(4);
    // Beside the ladder and under the surface at -1. No key or touch is given, so being there is
    // enough to set climbing, and moving away clears it.
    Teleport({-12.0f, -2.0f, 4.4f});
    Run(0.3);
    EXPECT_TRUE(Walker()->climbing);
    Teleport({-20.0f, 1.2f, 0.0f});
    Run(0.3);
    EXPECT_FALSE(Walker()->climbing);
}

TEST_F(SceneryInPlayTest, AMineOnThePathKillsThePlayerWhoStepsOnIt) {
    EnterMission(6);
    eng::GameObject* mine = Scenery(6, "Mine");
    ASSERT_NE(mine, nullptr);
    const eng::Ref<eng::GameObject> mineRef = mine;
    const glm::vec3 at = mine->transform()->position();
    Teleport(at + glm::vec3(0.0f, 1.1f, 0.0f));
    Run(1.0);
    EXPECT_LE(Blood(), 0.0f);
    Run(2.0);
    EXPECT_FALSE(mineRef) << "the mine goes once its blast has sounded";
}

TEST_F(SceneryInPlayTest, AHealthPickupHealsThroughTheRig) {
    EnterMission(1);
    eng::GameObject* pickup = Scenery(1, "HealthPickup");
    ASSERT_NE(pickup, nullptr);
    const eng::Ref<eng::GameObject> ref = pickup;
    PlayerRManager::GetPlayer()->blood = 50.0f;
    // Calls the pickup's handler directly, without a view ray or key; the way through the player's
    // view and the use key has its own test below. The pickup adds 25, so 50 becomes 75.
    pickup->SendMessage("PickUpItem");
    Run(0.1);
    EXPECT_FLOAT_EQ(Blood(), 75.0f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneryInPlayTest, TheTrapBringsOutTheBurningBarrelThatThenBlowsUp) {
    EnterMission(1);
    eng::GameObject* barrel = Scenery(1, "FuseBarrel");
    ASSERT_NE(barrel, nullptr);
    const eng::Ref<eng::GameObject> ref = barrel;
    EXPECT_FALSE(barrel->activeSelf()) << "hidden until the trap is sprung";
    const eng::Transform* markings = barrel->transform()->Find("Markings");
    ASSERT_NE(markings, nullptr);
    // The label has its own reference because it goes earlier than the barrel: with the surface at
    // the blast, while the barrel lives on until the sound is over.
    const eng::Ref<eng::GameObject> label = markings->gameObject();
    const auto* mesh = barrel->GetComponent<eng::MeshRenderer>();
    Teleport({20.0f, 1.1f, -19.5f});
    Run(0.5);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(barrel->activeSelf());
    const float before = Blood();
    // The blast switches the mesh off and leaves the barrel in place, so the disabled mesh marks
    // the moment. The limit of 300 frames is five seconds at 60 frames a second; the assertion
    // after the loop tells a blast from a timeout.
    for (int i = 0; i < 300 && mesh->enabled; ++i) Frame();
    ASSERT_FALSE(mesh->enabled) << "the barrel blew up";
    Run(0.1);
    EXPECT_TRUE(ref) << "the barrel stays while its blast sounds";
    EXPECT_FALSE(label) << "the hazard label goes with the barrel's surface";
    Run(0.5);
    EXPECT_LT(Blood(), before) << "the blast reached the player 3 m away";
    Run(3.0);
    EXPECT_FALSE(ref) << "the barrel goes once its blast has sounded";
}

TEST_F(SceneryInPlayTest, TheLiftShuttlesOverItsShaftWhoseBottomCrushes) {
    EnterMission(1);
    eng::GameObject* lift = Scenery(1, "Lift");
    ASSERT_NE(lift, nullptr);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 600; ++i) {  // ten seconds: more than one trip each way
        Frame();
        low = std::min(low, lift->transform()->position().y);
        high = std::max(high, lift->transform()->position().y);
    }
    // The ends come from the extremes over all frames, as the lift need not stand at an end when
    // the loop stops. The tolerances accept -0.2 to 0.0 and 7.1 to 7.3.
    EXPECT_NEAR(low, -0.1f, 0.1f) << "level with the yard at the bottom";
    EXPECT_NEAR(high, 7.2f, 0.1f) << "level with the warehouse roof at the top";
    Teleport({33.4f, -1.2f, 15.25f});  // fallen into the open shaft
    Run(0.3);
    EXPECT_LE(Blood(), 0.0f);
}

TEST_F(SceneryInPlayTest, ThePlayerLookingAtAPickupTakesItWithTheUseKey) {
    EnterMission(1);
    eng::GameObject* pickup = Scenery(1, "HealthPickup");
    ASSERT_NE(pickup, nullptr);
    const eng::Ref<eng::GameObject> ref = pickup;
    eng::GameObject* view = eng::GameObject::FindWithTag("FPSCamera");
    ASSERT_NE(view, nullptr);
    auto* look = view->GetComponent<SmoothMouseLook>();
    ASSERT_NE(look, nullptr);
    look->rotationY = -20.0f;   // looking down a little
    look->rotationX += 220.0f;  // towards the container behind the pickup (west)
    Run(0.3);
    // Stand so that the pickup lies 1.2 m ahead of the camera, on the floor where the player lands.
    const eng::Transform* cam = PlayerWeapons::FindMainCamera()->transform();
    glm::vec3 ahead = cam->forward();
    ahead.y = 0.0f;
    // Dropping y shortened the vector: at 20 degrees down it is about 0.94 long, and without this
    // the 1.2 m would come out as 1.13 m.
    ahead = glm::normalize(ahead);
    glm::vec3 shift = pickup->transform()->position() - ahead * 1.2f - cam->position();
    shift.y = 0.0f;
    Teleport(Player()->transform()->position() + shift);
    Run(0.6);
    eng::RaycastHit hit;
    // Checks the aim before the key is pressed, so that a wrong view fails here and not as a
    // pickup that did not heal.
    ASSERT_TRUE(eng::Physics::Raycast(cam->position(), cam->forward(), hit, 2.0f));
    ASSERT_EQ(hit.gameObject, pickup) << "the view rests on " << hit.gameObject->name;
    PlayerRManager::GetPlayer()->blood = 50.0f;
    eng::Input::state().KeyDown(eng::KeyCode::E);
    Run(0.1);
    eng::Input::state().KeyUp(eng::KeyCode::E);
    Run(0.1);
    EXPECT_FLOAT_EQ(Blood(), 75.0f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneryInPlayTest, AClimberComesUpTheBasinLadderOntoTheQuay) {
    EnterMission(4);
    auto* look = eng::GameObject::FindWithTag("FPSCamera")->GetComponent<SmoothMouseLook>();
    // Face the quay wall (south, -z) from the water.
    const glm::vec3 f = PlayerWeapons::FindMainCamera()->transform()->forward();
    // atan2 gives the present heading, 0 towards +z and 180 towards -z, and the missing part is
    // added to the yaw. A view along +x has heading 90 and turns by 90. Only x and z count, so the
    // tilt of the view does not matter.
    look->rotationX += 180.0f - glm::degrees(std::atan2(f.x, f.z));
    Teleport({-12.0f, -2.2f, 4.6f});
    Run(0.3);
    eng::Input::state().TouchDown(0, {200, 200});
    Run(0.1);
    eng::Input::state().TouchMove(0, {200, 330});  // the stick forward
    float highest = -10.0f;
    // Runs at most 240 frames, four seconds, and stops once the player has come 1.1 m towards the
    // quay, from z = 4.6 to 3.5.
    for (int i = 0; i < 240 && Player()->transform()->position().z > 3.5f; ++i) {
        Frame();
        highest = std::max(highest, Player()->transform()->position().y);
    }
    // Letting go ends the push, and the half second lets the player settle before his place is
    // read. The limit of 3.8 leaves 0.3 m of play over the loop's 3.5.
    eng::Input::state().TouchUp(0);
    Run(0.5);
    const glm::vec3 at = Player()->transform()->position();
    EXPECT_LT(at.z, 3.8f) << "up onto the quay (highest " << highest << ")";
    EXPECT_GT(at.y, 0.0f) << "standing on the quay";
}

TEST_F(SceneryInPlayTest, GlassAndCratesShatterAsThePlayerWalksIntoThemAndTheirPiecesThenGo) {
    EnterMission(2);
    for (const std::string kind : {"GlassPane", "BreakableCrate"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(eng::GameObject::Find(kind), nullptr) << "the template's root dissolved into its parts";
        eng::GameObject* trap = eng::GameObject::Find(kind + "Trap");
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->transform()->parent(), nullptr);
        ASSERT_EQ(trap->transform()->childCount(), 1u);
        // The parts are held separately because they go at different times: the trap and the
        // intact piece at the touch, the pieces within the 1.6 s after it.
        const eng::Ref<eng::GameObject> intact = trap->transform()->GetChild(0)->gameObject();
        const auto* trigger = trap->GetComponent<MonsterTrigger>();
        ASSERT_TRUE(trigger && !trigger->npcsToTrigger.empty());
        const eng::Ref<eng::GameObject> pieces = trigger->npcsToTrigger[0];
        ASSERT_TRUE(pieces);
        EXPECT_FALSE(pieces->activeSelf());
        const eng::Ref<eng::GameObject> trapRef = trap;
        Teleport(trap->transform()->position());
        Run(0.1);
        EXPECT_FALSE(trapRef || intact) << "the intact piece went";
        ASSERT_TRUE(pieces) << "the pieces were shown";
        EXPECT_TRUE(pieces->activeSelf());
        EXPECT_GT(pieces->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
        EXPECT_TRUE(pieces->GetComponent<eng::AudioSource>()->isPlaying());
        Run(1.5);
        EXPECT_FALSE(pieces) << "the pieces go once they have fallen";
    }
}

TEST_F(SceneryInPlayTest, ThePlayerCarriesALooseCrateWithTheMoveKeyAndThrowsItWithTheThrowKey) {
    EnterMission(1);
    eng::GameObject* crate = Scenery(1, "LooseCrate");
    ASSERT_NE(crate, nullptr);
    auto* body = crate->GetComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    const float ownDrag = body->drag;
    // StandViewingPoint divides by the downward part of the view, so the tilt must be set, and
    // taken up by the camera, before it is called.
    Look()->rotationY = -35.0f;  // looking down at the crate
    Run(0.3);
    StandViewingPoint(crate->transform()->position());
    Run(0.6);
    const eng::Transform* cam = PlayerWeapons::FindMainCamera()->transform();
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast(cam->position(), cam->forward(), hit, 2.5f));
    ASSERT_EQ(hit.gameObject, crate) << "the view rests on " << hit.gameObject->name;

    eng::Input::state().KeyDown(eng::KeyCode::C);
    Run(0.1);
    const auto* drag = Player()->GetComponent<DragRigidbody>();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->springJoint.Get(), nullptr);
    EXPECT_EQ(drag->springJoint->connectedBody.Get(), body);
    const glm::vec3 from = crate->transform()->position();
    Look()->rotationY = 0.0f;  // looking up level and to the side: the crate comes up and round
    Look()->rotationX += 60.0f;
    Run(2.0);
    const glm::vec3 to = crate->transform()->position();
    EXPECT_GT(glm::distance(to, from), 1.0f) << "carried round with the view";
    EXPECT_GT(to.y, from.y + 0.15f) << "held up off the ground";
    EXPECT_EQ(drag->springJoint->connectedBody.Get(), body);

    // The throw key goes down while the move key is still held, and the move key is released last.
    // The crate thus leaves the joint by the throw, not by being let go.
    eng::Input::state().KeyDown(eng::KeyCode::X);
    Run(0.05);
    eng::Input::state().KeyUp(eng::KeyCode::X);
    eng::Input::state().KeyUp(eng::KeyCode::C);
    // Only the connected body is cleared; the joint itself stays and can still be read.
    EXPECT_EQ(drag->springJoint->connectedBody.Get(), nullptr);
    EXPECT_FLOAT_EQ(body->drag, ownDrag);
    EXPECT_GT(glm::length(body->velocity()), 4.0f) << "thrown";
}

}  // namespace
