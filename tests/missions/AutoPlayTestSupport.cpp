/*
 * Boots the game to its menu for each test and then drives it frame by frame on a fixed clock,
 * with or without an automatic player. Entering a map goes through the game's own asynchronous
 * loading, so it depends on the frame loop to make progress. Engine and store are process-wide,
 * which is why both ends of a test reset them.
 */
#include "AutoPlayTestSupport.h"

#include "app/GameSetup.h"
#include "app/runner/AutoPlay.h"
#include "app/runner/RunnerOptions.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeManagerR.h"
#include "core/ModeTable.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "screens/QDT.h"

namespace missiontest {

void MissionTest::SetUp() {
    eng::SetLogToStderr(false);
    RegisterGame();
    eng::SetDataDir(GAME_DATA_DIR);
    eng::Engine::Reset();
    eng::Store().Close();
    eng::SceneManager::LoadBuildList();
    ASSERT_TRUE(InstallPlatform("null"));
    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
    Frames(1);
}

void MissionTest::TearDown() {
    eng::Engine::Reset();
    eng::Store().Close();
    eng::SetLogToStderr(true);
}

void MissionTest::Frames(int count, AutoPlayer* driver) {
    constexpr double kFrame = 1.0 / 60.0;
    for (int i = 0; i < count; ++i) {
        // Input is queued before the frame that consumes it; the other way round it would act one
        // frame late.
        if (driver) driver->Tick();
        eng::Engine::Frame(kFrame);
        if (GameR::gameState() == GameState::PROGRESS) AsyncSceneLoad::Poll();
    }
}

void MissionTest::EnterMap(const std::string& scene, int mode, int level) {
    ASSERT_TRUE(GameR::modeManager);
    if (const int map = MissionNumber(scene); map > 0) GameR::mapManager->SetCurMapIndex(map);
    GameR::modeManager->setCurMode(mode);
    // The level goes to the variable the mode's table row points at; a mode without one ignores
    // it. Map, mode and level are all set before loading begins.
    if (const ModeRow* row = ModeTable::Of(mode); row && row->selectedLevel) *row->selectedLevel = level;
    ASSERT_TRUE(AsyncSceneLoad::Begin(scene));
    // Loading gets at most 120 frames; the assertion after the loop reports a scene that never
    // became active.
    for (int i = 0; i < 120 && eng::SceneManager::ActiveSceneName() != scene; ++i) Frames(1);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
    Frames(3);  // the gameplay root is made in the loader's start and starts the mission after
    notices = QDT::qdt;
    ASSERT_NE(notices.Get(), nullptr) << "the mission's HUD brings the notices";
}

eng::Transform* MissionTest::Player() {
    eng::GameObject* body = eng::GameObject::FindWithTag("Player");
    return body ? body->transform() : nullptr;
}

void MissionTest::PlacePlayer(const glm::vec3& position) {
    eng::Transform* body = Player();
    ASSERT_NE(body, nullptr);
    // Moving the transform teleports the body.
    body->SetPosition({position.x, body->position().y, position.z});
}

}  // namespace missiontest
