// The scenery of the six mission maps: every kind of it stands somewhere in them, and the volumes
// that kill or remove what enters stay off the navigation mesh (an enemy removed by one would never
// report its death to its mode).

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "audio_effects/ExplosiveObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace eng;

// Loads the mission maps one after another and inspects the components found in each scene. The
// fixture installs the navigation and physics backends before any map is loaded, because loading
// is what builds the mesh and the volumes need bounds to be compared with it. Both tests flatten
// the scene with AllComponents after each load; one probes volume bounds against the mesh through
// MeshInside, the other gathers type names across maps.
class SceneryContentTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs and restores logging to
    // stderr.
    void SetUp() override {
        Engine::Reset();
        SetLogToStderr(false);
        ASSERT_TRUE(NavMesh::Install("recast"));
        ASSERT_TRUE(Physics::Install("bullet"));  // the volumes' bounds
        RegisterGame();
        SceneManager::LoadBuildList();
    }
    void TearDown() override {
        Engine::Reset();
        SetLogToStderr(true);
    }
    // Walks depth first and, with no check for active objects, takes in components on inactive
    // ones too.
    static void Collect(const Transform* t, std::vector<Component*>& out) {
        for (const auto& c : t->gameObject()->components()) out.push_back(c.get());
        for (size_t i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
    }
    // The pointers do not own their components, so the tests take a new list after each scene load
    // instead of keeping one.
    static std::vector<Component*> AllComponents() {
        std::vector<Component*> out;
        for (GameObject* root : SceneManager::RootObjects()) Collect(root->transform(), out);
        return out;
    }
    /// A mesh point inside `b`: the grid of its floor plan, sampled at its middle height.
    static bool MeshInside(const Bounds& b, glm::vec3& found) {
        const glm::vec3 size = b.max - b.min;
        // At most about 40 steps span the longer side, and samples are never closer than 0.5 m. A
        // 100 m by 20 m volume gets a 2.5 m step, roughly 41 by 9 samples; a 10 m one stays at 0.5
        // m.
        const float step = std::max(0.5f, std::max(size.x, size.z) / 40.0f);
        // Half the height lets a sample at the middle reach the top and bottom: 2 m for a volume 4
        // m high. Flat volumes still search 0.25 m.
        const float reach = std::max(0.5f * size.y, 0.25f);
        for (float x = b.min.x; x <= b.max.x; x += step)
            for (float z = b.min.z; z <= b.max.z; z += step) {
                glm::vec3 onMesh;
                if (!NavMesh::SamplePosition({x, b.center().y, z}, onMesh, reach)) continue;
                // The nearest mesh point can lie beside, above or below the volume, so only one
                // within the box on all three axes counts.
                if (onMesh.x >= b.min.x && onMesh.x <= b.max.x && onMesh.y >= b.min.y &&
                    onMesh.y <= b.max.y && onMesh.z >= b.min.z && onMesh.z <= b.max.z) {
                    // Written only on a hit; on a false return the caller's value is untouched.
                    found = onMesh;
                    return true;
                }
            }
        return false;
    }
    // Built with the fixture, before SetUp runs, so the messages of a failed load can be printed
    // by the tests.
    testsupport::LogCapture log;
};

TEST_F(SceneryContentTest, KillAndCrushVolumesStandOffTheNavigationMesh) {
    int volumes = 0;
    for (int n = 1; n <= 6; ++n) {
        const std::string scene = "map" + std::to_string(n);
        ASSERT_TRUE(SceneManager::LoadScene(scene)) << log.All();
        // Without a mesh the check below could pass while testing nothing.
        ASSERT_TRUE(NavMesh::HasMesh()) << scene;
        for (Component* c : AllComponents()) {
            if (!dynamic_cast<InstantDeathCollider*>(c) && !dynamic_cast<ElevatorCrushCollider*>(c)) continue;
            const Collider* volume = c->gameObject()->GetComponent<Collider>();
            ASSERT_NE(volume, nullptr) << scene << ": " << c->gameObject()->name;
            // A volume with empty or nearly flat bounds would give MeshInside too little to
            // search, so its height is checked first.
            ASSERT_GT(volume->bounds().max.y - volume->bounds().min.y, 0.5f)
                << scene << ": " << c->gameObject()->name;
            EXPECT_TRUE(volume->isTrigger) << scene << ": " << c->gameObject()->name;
            // Left unset until MeshInside finds a point; the message that prints it appears only
            // in that case.
            glm::vec3 at;
            EXPECT_FALSE(MeshInside(volume->bounds(), at))
                << scene << ": the mesh reaches into " << c->gameObject()->name << " at (" << at.x << ", "
                << at.y << ", " << at.z << ")";
            ++volumes;
        }
    }
    // Counted over all six maps together, so the loop cannot pass by finding no volumes.
    EXPECT_GE(volumes, 7) << "a kill volume under each map and the lift's crushing zone";
}

TEST_F(SceneryContentTest, EveryKindOfSceneryStandsInSomeMap) {
    // Compared as exact strings with the registered type names; types found in the maps but not
    // listed here are ignored.
    const std::set<std::string> kinds = {"WaterZone",
                                         "WaterSimple",
                                         "Ladder",
                                         "EdgeClimbTrigger",
                                         "EdgeClimbTriggerActivate",
                                         "HealthPickup",
                                         "AmmoPickup",
                                         "WeaponPickup",
                                         "MonsterTrigger",
                                         "MonsterItemTrap",
                                         "MineExplosion",
                                         "ExplosiveObject",
                                         "InstantDeathCollider",
                                         "ElevatorCrushCollider",
                                         "MovingPlatform",
                                         "MovingElevator",
                                         "FanRotate1",
                                         "FanRotate2",
                                         "FanRotate3",
                                         "Rotate",
                                         "Move",
                                         "KeepPos",
                                         "AutoRotateObject",
                                         "MaterialMotion",
                                         "ShiftUV",
                                         "EffectSound",
                                         "BreakableObject",
                                         "FadeOutDecals"};
    // Holds copies of the names and keeps them from map to map, so one map containing a kind is
    // enough.
    std::set<std::string> seen;
    for (int n = 1; n <= 6; ++n) {
        ASSERT_TRUE(SceneManager::LoadScene("map" + std::to_string(n))) << log.All();
        for (Component* c : AllComponents()) seen.insert(c->type().name());
    }
    for (const std::string& kind : kinds) EXPECT_TRUE(seen.contains(kind)) << kind << " stands in no map";
}

}  // namespace
