#pragma once
// Whole-game set-up of the mission tests: a first-start process over an in-memory store, the real
// content, the menu booted and a mission scene entered in a chosen mode and level. The scene's notices
// (QDT, with the defuse and rescue bars) come with the mission's HUD.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "missions/WaveRules.h"
#include "tests/support/LogCapture.h"

class AutoPlayer;
class QDT;

namespace missiontest {

/// Every gangster of the mission dead, as after the last kill: the wave's living ones put in Die and
/// the kill count at the mission's count.
template <class Manager>
void EveryGangsterDead(Manager& manager) {
    for (const auto& entry : manager.gangstersList)
        if (IRoleStateHolder* enemy = WaveRules::EnemyOf(entry)) enemy->ChangeRoleState(RoleState::Die);
    Manager::killedCount = Manager::gangstersCount;
}

class MissionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames on the runner's fixed 60 Hz clock; the driver (when given) queues each frame's input
    /// first.
    void Frames(int count, AutoPlayer* driver = nullptr);
    /// Frames until `done` holds or `limit` frames have run; whether it holds.
    template <class F>
    bool FramesUntil(int limit, F done, AutoPlayer* driver = nullptr) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1, driver);
        return done();
    }
    /// From the menu, the test map in `mode` at `level`, with the mission started.
    void EnterTestMap(int mode, int level) { EnterMap("testmap", mode, level); }
    /// The same for a mission scene ("map1" ...), whose number becomes the current map.
    void EnterMap(const std::string& scene, int mode, int level);
    /// The player's body (tagged "Player").
    static eng::Transform* Player();
    /// Puts the player at `position` at once (feet height kept).
    static void PlacePlayer(const glm::vec3& position);

    eng::Ref<QDT> notices;  // the scene's notices
};

}  // namespace missiontest
