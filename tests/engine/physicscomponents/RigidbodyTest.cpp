// Rigid bodies against their transforms: falling, teleports by game code, kinematic platforms that push
// and carry, bodies carried by their parents, compound bodies and field changes at run time.

#include "PhysicsComponentsFixture.h"

namespace physicstest {
namespace {

using namespace eng;

using RigidbodyComponentTest = PhysicsComponentsTest;

// The floor is 1 thick and centred at y -0.5, so its top lies at y 0, and the crate must come to
// rest with its centre at 0.5. One step must already show movement. 150 more steps, 3 s at 0.02 s
// each, leave time for the 2.5 m fall and for settling.
TEST_F(RigidbodyComponentTest, ABoxFallsOntoAStaticFloorAndItsTransformFollows) {
    StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = DynamicBox("Crate", {0, 3, 0});
    Steps(1);
    EXPECT_LT(crate->transform()->position().y, 3.0f);
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyComponentTest, GameCodeMovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* ball = DynamicBox("Ball", {0, 10, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    // Without gravity the set velocity is the one thing that moves the ball, so the numbers below
    // can be exact.
    body->useGravity = false;
    body->SetVelocity({1, 0, 0});
    Steps(5);
    ball->transform()->SetPosition({50, 10, 0});
    Steps(1);
    // The teleport is taken over first and the step then adds 1 m/s * 0.02 s, giving 50.02.
    // Exactly 50 would mean the velocity was lost, and about 0.12 that the body overwrote the new
    // position.
    EXPECT_NEAR(ball->transform()->position().x, 50.02f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->position().x, ball->transform()->position().x, 1e-5f);
}

TEST_F(RigidbodyComponentTest, AKinematicPlatformPushesWhatIsInItsWayAndCarriesWhatStandsOnIt) {
    StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 100});
    GameObject* platform = GameObject::Create("Platform");
    // With a thickness of 0.2 the platform spans y 0 to 0.2. The rider, 0.5 high and centred at
    // 0.45, starts exactly on top of it, so no drop or overlap disturbs the start.
    platform->transform()->SetPosition({0, 0.1f, 0});
    platform->AddComponent<BoxCollider>()->size = {4, 0.2f, 4};
    platform->AddComponent<Rigidbody>()->isKinematic = true;
    platform->AddComponent<Mover>()->velocity = {1, 0, 0};
    GameObject* rider = DynamicBox("Rider", {0, 0.45f, 0}, glm::vec3{0.5f});
    // The blocker's near face is at 2.6 - 0.25 = 2.35 and the platform's edge at 2, so contact
    // comes after 0.35 m. The edge ends at 4, well past where the blocker began.
    GameObject* blocker = DynamicBox("Blocker", {2.6f, 0.25f, 0}, glm::vec3{0.5f});
    Steps(100);  // 2 s: the platform moved 2 m
    EXPECT_NEAR(platform->transform()->position().x, 2.0f, 0.03f);
    EXPECT_NEAR(rider->transform()->position().x, 2.0f, 0.1f) << "carried by friction";
    EXPECT_GT(blocker->transform()->position().x, 3.5f) << "pushed out of the way";
}

TEST_F(RigidbodyComponentTest, ABodyParentedToAMovingPlatformIsCarriedEvenWithoutFriction) {
    GameObject* platform = GameObject::Create("Platform");
    platform->transform()->SetPosition({0, 0.1f, 0});
    auto* deck = platform->AddComponent<BoxCollider>();
    deck->size = {4, 0.2f, 4};
    // Friction is set to zero on the deck and on both boxes, so the outcome does not depend on how
    // two surfaces' values are combined. Parenting is then the one difference between slider and
    // rider.
    deck->friction = 0;
    platform->AddComponent<Rigidbody>()->isKinematic = true;
    platform->AddComponent<Mover>()->velocity = {1, 0, 0};
    GameObject* slider = DynamicBox("Slider", {-1, 0.45f, 0}, glm::vec3{0.5f});
    GameObject* rider = DynamicBox("Rider", {1, 0.45f, 0}, glm::vec3{0.5f});
    slider->GetComponent<BoxCollider>()->friction = 0;
    rider->GetComponent<BoxCollider>()->friction = 0;
    rider->transform()->SetParent(platform->transform());
    // The step count matters: the deck's trailing edge moves from -2 to -1 and ends right under
    // the slider's centre. A longer run would let the slider tip off and spoil the check on its x.
    Steps(50);  // 1 s
    EXPECT_NEAR(slider->transform()->position().x, -1.0f, 0.05f) << "slips: nothing holds it";
    EXPECT_NEAR(rider->transform()->position().x, 2.0f, 0.05f) << "rides its parent";
    EXPECT_NEAR(rider->transform()->localPosition.x, 1.0f, 0.05f);
    // The rider moves at 1 m/s in the world yet reports about 0, because carrying by the parent is
    // not counted in the body's velocity. That is also why it stays put once it is unparented
    // below.
    EXPECT_NEAR(rider->GetComponent<Rigidbody>()->velocity().x, 0.0f, 0.05f) << "velocity stays relative";

    rider->transform()->SetParent(nullptr);  // steps off: keeps its place, no longer carried
    // The platform goes on to x 2, so the deck now spans 0 to 4 and the rider at 2 still has it
    // underneath. Its unchanged x therefore comes from the missing parent, not from having fallen
    // off.
    Steps(50);
    EXPECT_NEAR(rider->transform()->position().x, 2.0f, 0.05f);
}

// Guards the case where a rotation written by game code and a move inherited from the parent fall
// in the same step. If that write made the body take the parent's move a second time, the rider
// would end near x 2 instead of 1.
TEST_F(RigidbodyComponentTest, ARiderThatTurnsItselfEveryStepIsStillCarriedOnlyOnce) {
    GameObject* platform = GameObject::Create("Platform");
    platform->AddComponent<BoxCollider>()->size = {4, 0.2f, 4};
    platform->AddComponent<Rigidbody>()->isKinematic = true;
    platform->AddComponent<Mover>()->velocity = {1, 0, 0};
    // The deck's top is at 0.1 and the rider's underside at 0.35. With gravity off they never
    // touch, so friction cannot help to carry it.
    GameObject* rider = DynamicBox("Rider", {0, 0.6f, 0}, glm::vec3{0.5f});
    auto* body = rider->GetComponent<Rigidbody>();
    body->useGravity = false;
    body->freezeRotation = true;
    rider->AddComponent<Turner>();  // game code writes its rotation each step, as the walker's facing does
    rider->transform()->SetParent(platform->transform());
    Steps(50);
    EXPECT_NEAR(rider->transform()->position().x, 1.0f, 0.03f) << "with its platform, not twice as far";
    EXPECT_NEAR(rider->transform()->position().y, 0.6f, 1e-3f);
    // 150 degrees over 50 steps is 3 degrees a step. Rotation is frozen for the physics, so this
    // turn comes from the game code's writes and shows that they survive the simulation.
    EXPECT_NEAR(rider->transform()->localEulerAngles().y, 150.0f, 0.5f);
}

// The gun has neither collider nor rigidbody, so the shell has to follow a plain transform. At 2
// m/s for 1 s both reach z 2, while the shell keeps its sideways offset of 0.2.
TEST_F(RigidbodyComponentTest, ABodyUnderAParentThatThePhysicsDoesNotMoveGoesWithIt) {
    GameObject* gun = GameObject::Create("Gun");
    gun->AddComponent<Mover>()->velocity = {0, 0, 2};
    GameObject* shell = DynamicBox("Shell", {0.2f, 0, 0}, glm::vec3{0.05f}, 0.01f);
    shell->GetComponent<Rigidbody>()->useGravity = false;
    shell->transform()->SetParent(gun->transform());
    Steps(50);
    EXPECT_NEAR(shell->transform()->position().z, 2.0f, 0.05f);
    EXPECT_NEAR(shell->transform()->localPosition.x, 0.2f, 1e-3f);
    shell->transform()->SetParent(nullptr);  // ejected: stays where it was let go
    Steps(10);
    // In the 10 steps after the release the gun moves on by 2 m/s * 0.2 s = 0.4 m. The shell lags
    // by just that much, so it did not take the gun's speed with it.
    EXPECT_NEAR(shell->transform()->position().z, gun->transform()->position().z - 0.4f, 0.05f);
}

TEST_F(RigidbodyComponentTest, CollidersBelowABodyArePartOfItAndMoveWithIt) {
    StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 2, 0});
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    for (GameObject* wheel : {left, right}) {
        wheel->transform()->SetParent(cart->transform());
        wheel->AddComponent<SphereCollider>()->radius = 0.25f;
    }
    // Written after parenting, so these are offsets in the cart's frame: the wheels hang at world
    // (-1, 2, 0) and (1, 2, 0).
    left->transform()->localPosition = {-1, 0, 0};
    right->transform()->localPosition = {1, 0, 0};
    EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), nullptr) << "static until a body comes";
    auto* body = cart->AddComponent<Rigidbody>();
    // Keeps the axle level and straight, so the wheels' x positions can be checked to a millimetre
    // after the landing.
    body->freezeRotation = true;
    EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), body);
    EXPECT_EQ(right->GetComponent<Collider>()->attachedRigidbody(), body);

    RaycastHit hit;
    // No step has run since the body was added, so the query must already see the new attachment.
    // The hit names the child that owns the collider as gameObject, but the parent's body as
    // rigidbody.
    ASSERT_TRUE(Physics::Raycast({1, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, right);
    EXPECT_EQ(hit.rigidbody, body);

    Steps(100);
    EXPECT_NEAR(cart->transform()->position().y, 0.25f, 0.03f) << "rests on both wheels";
    EXPECT_NEAR(right->transform()->position().x, 1.0f, 1e-3f);

    // Disabling the component must release the child colliders at once, without a step, and they
    // must stay in the world so that rays still hit them.
    cart->GetComponent<Rigidbody>()->enabled = false;  // without its body the wheels are scenery again
    EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    ASSERT_TRUE(Physics::Raycast({-1, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, left);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RigidbodyComponentTest, FieldChangesAtRunTimeTakeEffect) {
    GameObject* box = DynamicBox("Box", {0, 10, 0});
    auto* body = box->GetComponent<Rigidbody>();
    body->useGravity = false;
    Steps(20);
    EXPECT_FLOAT_EQ(box->transform()->position().y, 10.0f);
    body->useGravity = true;
    // 20 steps are 0.4 s, in which a free fall covers roughly 0.8 m. That is clearly below the 9.5
    // limit.
    Steps(20);
    EXPECT_LT(box->transform()->position().y, 9.5f);

    body->isKinematic = true;  // held by its transform now
    box->transform()->SetPosition({0, 20, 0});
    // The body was falling when it became kinematic. Staying at exactly 20 shows that neither
    // gravity nor the leftover speed acts on it any more.
    Steps(20);
    EXPECT_FLOAT_EQ(box->transform()->position().y, 20.0f);

    body->isKinematic = false;
    // Clears any earlier speed, so the velocity read below is that of the AddForce call alone. No
    // step runs in between, so velocity changes must show up immediately.
    body->SetVelocity({0, 0, 0});
    body->freezeRotation = true;
    body->AddTorque({0, 50, 0}, ForceMode::VelocityChange);
    body->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().y, 5.0f, 1e-4f);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, 1e-4f) << "frozen rotation takes no spin";
}

TEST_F(RigidbodyComponentTest, ForcesExplosionsAndTheAngularSpeedLimitActOnTheBody) {
    GameObject* box = DynamicBox("Box", {0, 0, 0}, glm::vec3{1.0f}, 2.0f);
    auto* body = box->GetComponent<Rigidbody>();
    body->useGravity = false;
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f) << "impulse / mass";
    body->SetVelocity({0, 0, 0});
    // The blast is centred 3 m straight below the box and within its reach of 5, so the push must
    // go up with no sideways part.
    body->AddExplosionForce(10, {0, -3, 0}, 5, 0, ForceMode::Impulse);
    EXPECT_GT(body->velocity().y, 0.0f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);

    body->SetVelocity({0, 0, 0});
    body->maxAngularVelocity = 3;
    // Asks for a spin of 100, far above the limit of 3, so the speed measured after the step is
    // the limit itself.
    body->AddRelativeTorque({0, 100, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 3.0f, 0.05f);
}

TEST_F(RigidbodyComponentTest, MovePositionOfAKinematicBodyLeadsItsTransform) {
    GameObject* lift = GameObject::Create("Lift");
    lift->AddComponent<BoxCollider>();
    auto* body = lift->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->MovePosition({0, 3, 0});
    EXPECT_FLOAT_EQ(lift->transform()->position().y, 0.0f) << "the transform follows after the step";
    Steps(1);
    EXPECT_NEAR(lift->transform()->position().y, 3.0f, 1e-5f);
    // The first step covers 3 m in 0.02 s, a speed of 150 m/s. If that speed outlived the move,
    // the lift would be far away after three more steps.
    Steps(3);
    EXPECT_NEAR(lift->transform()->position().y, 3.0f, 1e-5f) << "and stays";
}

TEST_F(RigidbodyComponentTest, AnInvalidMassIsReportedAndReplaced) {
    GameObject* box = GameObject::Create("Heavy");
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Rigidbody>();
    EXPECT_TRUE(body->isInWorld());
    // The mass is changed while the object is inactive, so the bad value is met when activation
    // brings the body back into the world. The body must still be created, and the field itself
    // rewritten to 1, so later readers see the mass in use.
    box->SetActive(false);
    body->mass = -3;
    box->SetActive(true);
    EXPECT_TRUE(Logged("Rigidbody on 'Heavy': mass"));
    EXPECT_TRUE(body->isInWorld());
    EXPECT_FLOAT_EQ(body->mass, 1.0f);
}

}  // namespace
}  // namespace physicstest
