/*
 * Small helper functions turn a few arguments into collider and body descriptions, and the
 * PhysicsScene fixture hands them to the world it owns. Its shape builders all go through Add,
 * which creates the body, attaches the one collider and returns both handles for the test to use
 * later. Run then advances that world by whole fixed steps. LogCapture works apart from the scene:
 * while it lives it takes over the log sink, so a test can provoke a refusal and search for its
 * message.
 */
#pragma once
// Builders and log capture shared by the physics tests: a Bullet world with a few lines per body.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng::physics::test {

constexpr float kStep = 0.02f;  // the game's fixed step

inline ColliderDesc Box(glm::vec3 halfExtents, int layer = 0, bool trigger = false, uint64_t userId = 0) {
    ColliderDesc desc;
    desc.shape = BoxShape{halfExtents};
    desc.layer = layer;
    desc.isTrigger = trigger;
    desc.userId = userId;
    return desc;
}

inline ColliderDesc Sphere(float radius, int layer = 0, bool trigger = false, uint64_t userId = 0) {
    ColliderDesc desc;
    desc.shape = SphereShape{radius};
    desc.layer = layer;
    desc.isTrigger = trigger;
    desc.userId = userId;
    return desc;
}

inline BodyDesc At(BodyType type, glm::vec3 position, float mass = 1.0f) {
    BodyDesc desc;
    desc.type = type;
    desc.position = position;
    desc.mass = mass;
    return desc;
}

/// A Bullet world plus one-line builders for bodies with a single collider.
class PhysicsScene : public ::testing::Test {
protected:
    struct Made {
        BodyId body;
        ColliderId collider;
    };

    Made Add(const BodyDesc& body, const ColliderDesc& collider) {
        const BodyId id = world->CreateBody(body);
        return {id, world->AddCollider(id, collider)};
    }
    Made StaticBox(glm::vec3 center, glm::vec3 halfExtents, int layer = 0, bool trigger = false,
                   uint64_t userId = 0) {
        return Add(At(BodyType::Static, center), Box(halfExtents, layer, trigger, userId));
    }
    /// A 100 x 100 floor whose top is at height `top`.
    Made Ground(float top = 0.0f, int layer = 0) {
        // The box is 1 m thick, so its centre sits half a metre below the requested top: top 2
        // gives a centre at y 1.5 and a box from 1 to 2.
        return StaticBox({0, top - 0.5f, 0}, {50, 0.5f, 50}, layer);
    }
    Made DynamicSphere(glm::vec3 center, float radius, int layer = 0, uint64_t userId = 0) {
        return Add(At(BodyType::Dynamic, center), Sphere(radius, layer, false, userId));
    }
    Made DynamicBox(glm::vec3 center, glm::vec3 halfExtents, int layer = 0, float mass = 1.0f) {
        return Add(At(BodyType::Dynamic, center, mass), Box(halfExtents, layer));
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) world->Step(kStep);
    }

    // GoogleTest constructs a new fixture object for each test, so bodies and handles never carry
    // over between tests.
    std::unique_ptr<IPhysicsWorld> world = CreatePhysicsWorld("bullet");
};

/// Collects error and warning lines while alive.
class LogCapture {
public:
    LogCapture() {
        // The sink holds a pointer to this object, so the object must stay where it is until the
        // destructor puts the previous sink back.
        previous = SetLogSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) lines.emplace_back(line);
        });
        SetLogToStderr(false);
    }
    ~LogCapture() {
        SetLogSink(previous);
        SetLogToStderr(true);
    }
    // Matches any part of any line kept so far; lines are not cleared between checks, so an
    // earlier message can satisfy a later search.
    bool Contains(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    LogSink previous;
};

}  // namespace eng::physics::test
