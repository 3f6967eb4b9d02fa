// Ladders and ledges on the real physics world: the walker's flags while inside and on leaving, the
// crouch command read in the trigger callbacks, and a ledge that pulls once until re-armed.

#include "audio_effects/EdgeClimbTrigger.h"
#include "audio_effects/Ladder.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "player/FPSRigidBodyWalker.h"
#include "screens/PlayUI.h"
#include "tests/audio_effects/AudioEffectsTest.h"

namespace {

using audiotest::AudioEffectsTest;

// Keeps the player at z = 10 while the tests put their trigger volumes at the origin. A test
// enters or leaves a volume by setting the player's position and then running frames, which give
// the physics world time to deliver the trigger callbacks.
class ClimbTest : public AudioEffectsTest {
protected:
    void SetUp() override {
        // The base set-up resets the engine, so it has to come before the physics world and the
        // objects are made.
        AudioEffectsTest::SetUp();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        // Without gravity a simulated body stays where it is put, and any upward speed must come
        // from the code under test.
        eng::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        player = eng::GameObject::Create("Player");
        player->tag = "Player";
        player->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        player->AddComponent<eng::CapsuleCollider>()->height = 2.0f;
        body = player->AddComponent<eng::Rigidbody>();
        // A kinematic body is not pushed by the simulation, so only MoveTo changes its place.
        body->isKinematic = true;
        walker = player->AddComponent<FPSRigidBodyWalker>();
        walker->enabled = false;  // only its flags are read and written here
    }
    // Builds a trigger box 2 units deep around z and attaches the component V to it. At z = 0 it
    // spans -1 to 1, well clear of the player's resting place at 10.
    template <class V>
    V* Volume(const char* name, float z) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition({0.0f, 0.0f, z});
        auto* box = o->AddComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {2.0f, 3.0f, 2.0f};
        auto* v = o->AddComponent<V>();
        v->playerObj = player;
        return v;
    }
    // A simulated body also loses its speed, or the pull from a ledge would carry it away from the
    // place just set.
    void MoveTo(float z) {
        player->transform()->SetPosition({0.0f, 0.0f, z});
        if (!body->isKinematic) body->SetVelocity(glm::vec3(0.0f));
    }

    eng::GameObject* player = nullptr;
    eng::Rigidbody* body = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
};

TEST_F(ClimbTest, ALadderHoldsTheWalkerClimbingAndLetsGoOnLeaving) {
    auto* ladder = Volume<Ladder>("Ladder", 0.0f);
    ladder->playClimbingAudio = false;
    Frames(1);
    MoveTo(0.0f);
    Frames(2);
    EXPECT_TRUE(walker->climbing);
    EXPECT_TRUE(walker->noClimbingSfx);
    // Set by hand so that the check after leaving shows the ladder clearing it.
    walker->jumpBtn = true;
    MoveTo(10.0f);
    Frames(2);
    EXPECT_FALSE(walker->climbing || walker->jumpBtn || walker->noClimbingSfx);
    EXPECT_GT(walker->landStartTime, eng::Time::time()) << "the landing is held off 0.25 s";
}

TEST_F(ClimbTest, TheCrouchCommandOfTheStepLetsGoOfTheLadderWhenTheStickIsIdle) {
    // The player clears the HUD's command before the step's trigger callbacks run; the walker keeps
    // what the step began with, and that is what the ladder reads.
    Volume<Ladder>("Ladder", 0.0f);
    MoveTo(0.0f);
    Frames(1);
    // Only a crouch command with the stick at zero lets go: a stick at 0.5 holds on despite the
    // command, and an idle stick alone changes nothing.
    struct Case {
        bool command;
        float stick;
        bool released;
    } cases[] = {{true, 0.0f, true}, {true, 0.5f, false}, {false, 0.0f, false}};
    for (const Case& c : cases) {
        // Set again for each case because a release clears it. The player stays inside the volume
        // throughout, so no case depends on entering anew.
        walker->crouchState = true;
        walker->crouchCommand = c.command;
        walker->inputY = c.stick;
        PlayUI::bCrouch = false;
        Frames(2);
        EXPECT_EQ(!walker->crouchState, c.released) << c.command << " " << c.stick;
    }
}

TEST_F(ClimbTest, TheWalkerKeepsTheCrouchCommandItsStepBeganWith) {
    // Unlike in the other tests the walker itself must run here, since its own copying of the HUD
    // command is what is checked.
    walker->enabled = true;
    Frames(1);
    PlayUI::bCrouch = true;
    Frames(2);
    EXPECT_TRUE(walker->crouchCommand);
    PlayUI::bCrouch = false;
    Frames(2);
    EXPECT_FALSE(walker->crouchCommand);
}

TEST_F(ClimbTest, ALedgePullsOnceUntilItsActivatorIsEntered) {
    body->isKinematic = false;  // the pull is a velocity change on a simulated body
    auto* ledge = Volume<EdgeClimbTrigger>("Ledge", 0.0f);
    eng::GameObject* activator = eng::GameObject::Create("Activator");
    // This box spans z from -11 to -9, so the player is never in the ledge and the activator at
    // once.
    activator->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* box = activator->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {2.0f, 3.0f, 2.0f};
    activator->AddComponent<EdgeClimbTriggerActivate>()->triggerToActivate =
        ledge->GetComponent<eng::BoxCollider>();
    Frames(1);
    MoveTo(0.0f);
    Frames(2);
    EXPECT_TRUE(walker->climbing && walker->noClimbingSfx && walker->grounded);
    EXPECT_FLOAT_EQ(walker->inputY, 1.0f);
    EXPECT_GT(body->velocity().y, 0.0f);
    MoveTo(10.0f);
    Frames(2);
    EXPECT_FALSE(walker->climbing);
    auto* ledgeBox = ledge->GetComponent<eng::BoxCollider>();
    // A spent ledge is one whose box is disabled, which is why entering it again has no effect.
    EXPECT_FALSE(ledgeBox->enabled);
    // Clears the forward input that the pull had set to 1.
    walker->inputY = 0.0f;
    MoveTo(0.0f);
    Frames(2);
    EXPECT_FALSE(walker->climbing) << "spent until re-armed";
    // Entering the activator enables the ledge's box again, and the next entry pulls a second
    // time.
    MoveTo(-10.0f);
    Frames(2);
    EXPECT_TRUE(ledgeBox->enabled);
    MoveTo(0.0f);
    Frames(2);
    EXPECT_TRUE(walker->climbing);
}

}  // namespace
