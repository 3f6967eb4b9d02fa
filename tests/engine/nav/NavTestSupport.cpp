/*
 * Resets the engine before and after a test and installs the Recast backend in between, so no
 * scene carries over. Helpers then fill the scene with box colliders and agents, and the frame
 * runners advance it in steps of 1/60 s.
 */
#include "tests/engine/nav/NavTestSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/components/BoxCollider.h"

namespace navtest {

using namespace eng;

void NavTest::SetUp() {
    Engine::Reset();
    SetLogToStderr(false);
    ASSERT_TRUE(NavMesh::Install("recast"));
}

void NavTest::TearDown() {
    Engine::Reset();
    SetLogToStderr(true);
}

GameObject* NavTest::Slab(const std::string& name, const glm::vec3& topCenter, const glm::vec3& size,
                          int layer) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    // Half the height comes off so that the top face, not the centre, lies at the given point: the
    // floor, 1 m thick with its top at 0, is centred at y = -0.5.
    object->transform()->SetPosition(topCenter - glm::vec3{0.0f, size.y * 0.5f, 0.0f});
    object->AddComponent<BoxCollider>()->size = size;
    return object;
}

GameObject* NavTest::Floor() { return Slab("Floor", {0.0f, 0.0f, 0.0f}, {20.0f, 1.0f, 20.0f}); }

NavMeshAgent* NavTest::MakeAgent(const std::string& name, const glm::vec3& position) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object->AddComponent<NavMeshAgent>();
}

void NavTest::Frames(int count, const std::function<void()>& each) {
    for (int i = 0; i < count; ++i) {
        Engine::Frame(1.0 / 60.0);
        if (each) each();
    }
}

int NavTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    // Counting from 1 makes the result the number of frames run; `done` is first asked after a
    // frame, so 0 is never returned.
    for (int i = 1; i <= maxFrames; ++i) {
        Engine::Frame(1.0 / 60.0);
        if (done()) return i;
    }
    return -1;
}

int NavTest::LinesWith(const std::string& text) const {
    return static_cast<int>(
        std::count_if(log.Lines().begin(), log.Lines().end(),
                      [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace navtest
