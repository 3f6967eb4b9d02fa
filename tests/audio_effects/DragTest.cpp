// Dragging loose bodies with the desktop keys: the grab within reach, the drags it lends and gives
// back, the throw, and the let-go when the body is carried out of reach.

#include <glm/geometric.hpp>

#include "audio_effects/DragRigidbody.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/physics/components/SpringJoint.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "tests/audio_effects/AudioEffectsTest.h"

namespace {

using audiotest::AudioEffectsTest;

// Places a crate straight ahead of the camera at the same height, so that pressing the move key
// grabs it without any aiming. Input is written into the engine's key state, and the tests read
// the outcome from the spring joint and the crate's body.
class DragTest : public AudioEffectsTest {
protected:
    void SetUp() override {
        AudioEffectsTest::SetUp();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        eng::Input::Install();
        // With no gravity the crate hangs at eye height until the dragger or a throw moves it.
        eng::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        eng::GameObject* player = eng::GameObject::Create("Player");
        player->AddComponent<eng::CapsuleCollider>()->height = 2.0f;
        auto* fps = player->AddComponent<FPSPlayer>();
        fps->enabled = false;  // only its key names are read
        fps->moveObject = "f";
        fps->throwObject = "x";
        camera = eng::GameObject::Create("MainCamera");
        camera->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        camera->AddComponent<eng::Camera>();
        drag = player->AddComponent<DragRigidbody>();
        // All layer bits are set, so the mask excludes nothing unless a test narrows it.
        drag->layersToDrag = ~0;
        crate = eng::GameObject::Create("Crate");
        crate->transform()->SetPosition({0.0f, 1.0f, 2.0f});
        crate->AddComponent<eng::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        body = crate->AddComponent<eng::Rigidbody>();
        body->mass = 4.0f;
        // These drags differ from the 10 and 5 lent during a grab, so the tests can tell whether
        // the body's own values came back.
        body->drag = 0.5f;
        body->angularDrag = 0.2f;
        Frames(1);
    }
    // A key stays down over the following frames until it is released by a second call.
    static void Key(eng::KeyCode key, bool down) {
        if (down)
            eng::Input::state().KeyDown(key);
        else
            eng::Input::state().KeyUp(key);
    }
    // Null until the first grab. After a release the joint still exists, with no connected body,
    // so tests check both.
    eng::SpringJoint* Joint() const { return drag->springJoint.Get(); }

    eng::GameObject* camera = nullptr;
    eng::GameObject* crate = nullptr;
    eng::Rigidbody* body = nullptr;
    DragRigidbody* drag = nullptr;
};

TEST_F(DragTest, AGrabbedBodyTakesTheDragsAndGivesThemBackWhenLetGo) {
    EXPECT_FLOAT_EQ(drag->reachDistanceAmt, 2.5f);
    Key(eng::KeyCode::F, true);
    Frames(2);
    ASSERT_NE(Joint(), nullptr);
    EXPECT_EQ(Joint()->gameObject()->name, "Rigidbody dragger");
    EXPECT_EQ(Joint()->connectedBody.Get(), body);
    EXPECT_FLOAT_EQ(body->drag, 10.0f);
    EXPECT_FLOAT_EQ(body->angularDrag, 5.0f);
    camera->transform()->SetPosition({1.0f, 1.0f, 0.0f});  // the view moves: the dragger follows it
    // Half a second at 60 Hz. The spring lags behind the camera's shift of 1 unit, so the crate
    // only has to cover 0.3 of it.
    Frames(30);
    EXPECT_GT(crate->transform()->position().x, 0.3f);
    Key(eng::KeyCode::F, false);
    Frames(2);
    EXPECT_EQ(Joint()->connectedBody.Get(), nullptr);
    EXPECT_FLOAT_EQ(body->drag, 0.5f);
    EXPECT_FLOAT_EQ(body->angularDrag, 0.2f);
    EXPECT_FALSE(drag->dragState);
}

TEST_F(DragTest, TheThrowKeyPushesTheBodyAlongTheViewAndLetsGo) {
    Key(eng::KeyCode::F, true);
    Frames(2);
    ASSERT_NE(Joint(), nullptr);
    Key(eng::KeyCode::X, true);
    Frames(2);
    // The move key is still held here, so this also shows that holding it does not grab the crate
    // again straight after the throw.
    EXPECT_EQ(Joint()->connectedBody.Get(), nullptr);
    // The impulse is 7 x 4 = 28, which gives a 4 kg body a speed of 7; the bound of 5 leaves room
    // for drag.
    EXPECT_GT(body->velocity().z, 5.0f) << "7 x mass of impulse on a 4 kg body";
    EXPECT_FLOAT_EQ(body->drag, 0.5f);
}

TEST_F(DragTest, NothingIsGrabbedOutOfReachOrOffTheDragLayers) {
    // The crate is 0.5 deep, so its near face is at 2.75, still past the reach of 2.5. At its
    // usual place the face is at 1.75.
    crate->transform()->SetPosition({0.0f, 1.0f, 3.0f});
    Frames(1);
    Key(eng::KeyCode::F, true);
    Frames(2);
    EXPECT_EQ(Joint(), nullptr) << "3 m is beyond the 2.5 m reach";
    // Released so that the second half begins with a fresh press.
    Key(eng::KeyCode::F, false);
    crate->transform()->SetPosition({0.0f, 1.0f, 2.0f});
    // The crate is back within reach, so only the empty mask can prevent the grab.
    drag->layersToDrag = 0;
    Frames(2);
    Key(eng::KeyCode::F, true);
    Frames(2);
    EXPECT_EQ(Joint(), nullptr);
}

}  // namespace
