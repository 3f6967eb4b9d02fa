#pragma once
// Shared fixture for the physics component tests: a fresh engine with the Bullet world installed, a log
// capture, builders for common objects, and small components that move things or record callbacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/scene/Scene.h"

namespace physicstest {

class PhysicsComponentsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames of one fixed step each.
    void Steps(int count);
    bool Logged(const std::string& part) const;
    const std::vector<std::string>& Problems() const { return problems; }

    static eng::GameObject* StaticBox(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                                      int layer = 0);
    static eng::GameObject* DynamicBox(const std::string& name, const glm::vec3& center,
                                       const glm::vec3& size = glm::vec3{1.0f}, float mass = 1.0f);

private:
    std::vector<std::string> problems;
    eng::LogSink previousSink;
};

/// Moves its transform at a constant velocity each fixed step (a platform, a gun carried by the player).
class Mover : public eng::Component {
    ENG_COMPONENT(Mover);
    glm::vec3 velocity{0.0f};

protected:
    void FixedUpdate() override;
};

/// Turns its transform about its own up axis each fixed step, as the walker turns the player to its view.
class Turner : public eng::Component {
    ENG_COMPONENT(Turner);
    float degreesPerStep = 3.0f;

protected:
    void FixedUpdate() override;
};

/// Records every trigger and collision callback as "<callback> <other object>".
class Sensor : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(Sensor);
    std::vector<std::string> calls;
    eng::Collision lastCollision;
    bool disableOwnColliderOnEnter = false;

    int Count(const std::string& call) const;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionStay(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;
};

}  // namespace physicstest
