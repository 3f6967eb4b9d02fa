#pragma once
// Shared fixture for the navigation tests: a fresh engine with the Recast backend, a log capture, a
// flat floor builder and a frame runner that records where agents went.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace navtest {

class NavTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A static box collider whose top face is at `top`, centred on (x, z) with the given full size.
    static eng::GameObject* Slab(const std::string& name, const glm::vec3& topCenter, const glm::vec3& size,
                                 int layer = 0);
    /// A 20 x 20 m floor with its top at y = 0, centred on the origin.
    static eng::GameObject* Floor();
    static eng::NavMeshAgent* MakeAgent(const std::string& name, const glm::vec3& position);

    /// Runs frames of 1/60 s; `each` runs after every frame.
    static void Frames(int count, const std::function<void()>& each = {});
    /// Runs frames until `done` holds or `maxFrames` have run; the frames it took, or -1.
    static int FramesUntil(const std::function<bool()>& done, int maxFrames = 600);

    int LinesWith(const std::string& text) const;

    testsupport::LogCapture log;
};

/// Horizontal distance.
float Flat(const glm::vec3& a, const glm::vec3& b);

}  // namespace navtest
