/*
 * Gives each test a freshly reset engine with a physics world, and keeps the log lines that are
 * not Info so that a test can search them. SetUp installs the capturing sink and TearDown hands
 * the earlier one back. In between, tests build objects with StaticBox and DynamicBox, advance
 * time through Steps and read what Sensor recorded. Mover and Turner change transforms from the
 * fixed update, as game code would.
 */
#include "PhysicsComponentsFixture.h"

#include <algorithm>

namespace physicstest {

using namespace eng;

void PhysicsComponentsTest::SetUp() {
    Engine::Reset();
    RegisterPhysics();
    SetLogToStderr(false);
    // Set before Install, so that problems during installation are kept too. The sink holds this
    // and must be removed before the fixture is gone; the line is only a view, so problems stores
    // a copy.
    previousSink = SetLogSink([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) problems.emplace_back(line);
    });
    ASSERT_TRUE(Physics::Install("bullet"));
}

void PhysicsComponentsTest::TearDown() {
    // Reset comes first, while the sink is still in place, so whatever it logs still goes to this
    // fixture.
    Engine::Reset();
    SetLogSink(previousSink);
    SetLogToStderr(true);
}

void PhysicsComponentsTest::Steps(int count) {
    for (int i = 0; i < count; ++i) Engine::Frame(Time::fixedDeltaTime());
}

bool PhysicsComponentsTest::Logged(const std::string& part) const {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

GameObject* PhysicsComponentsTest::StaticBox(const std::string& name, const glm::vec3& center,
                                             const glm::vec3& size, int layer) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(center);
    object->AddComponent<BoxCollider>()->size = size;
    return object;
}

GameObject* PhysicsComponentsTest::DynamicBox(const std::string& name, const glm::vec3& center,
                                              const glm::vec3& size, float mass) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(center);
    object->AddComponent<BoxCollider>()->size = size;
    object->AddComponent<Rigidbody>()->mass = mass;
    return object;
}

ENG_DESCRIBE(Mover) { d.Field("velocity", &Mover::velocity); }

void Mover::FixedUpdate() {
    transform()->SetPosition(transform()->position() + velocity * Time::fixedDeltaTime());
}

ENG_DESCRIBE(Turner) { d.Field("degreesPerStep", &Turner::degreesPerStep); }

void Turner::FixedUpdate() { transform()->Rotate({0, degreesPerStep, 0}); }

ENG_DESCRIBE(Sensor) {}

int Sensor::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void Sensor::OnTriggerEnter(Collider& other) {
    calls.push_back("TriggerEnter " + other.gameObject()->name);
    // Needs a collider on the sensor's own object. The call is recorded before this, so the enter
    // still counts.
    if (disableOwnColliderOnEnter) GetComponent<Collider>()->enabled = false;
}
void Sensor::OnTriggerStay(Collider& other) { calls.push_back("TriggerStay " + other.gameObject()->name); }
void Sensor::OnTriggerExit(Collider& other) { calls.push_back("TriggerExit " + other.gameObject()->name); }
void Sensor::OnCollisionEnter(const Collision& collision) {
    calls.push_back("CollisionEnter " + collision.gameObject->name);
    // Kept as a copy, because tests read it after the callback has returned.
    lastCollision = collision;
}
void Sensor::OnCollisionStay(const Collision& collision) {
    calls.push_back("CollisionStay " + collision.gameObject->name);
    lastCollision = collision;
}
void Sensor::OnCollisionExit(const Collision& collision) {
    // lastCollision is left alone here and keeps the contacts of the last enter or stay.
    calls.push_back("CollisionExit " + collision.gameObject->name);
}

}  // namespace physicstest
