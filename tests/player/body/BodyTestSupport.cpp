/*
 * Puts the process into a known state before a body test and hands the test small scenes written
 * as JSON text. The engine, the store, the screen size, the play state and the profile are shared
 * by the whole process, so set-up writes them anew and tear-down puts some of them back. The scene
 * helpers all go through Build, which turns load errors into test failures and returns the root
 * objects. Game time moves when a helper runs engine frames, so a touch or a field written between
 * frames is seen by the frames that follow.
 */
#include "BodyTestSupport.h"

#include "core/GameR.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysicsComponents.h"
#include "engine/platform/Screen.h"
#include "engine/render/RegisterRender.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RegisterUi.h"
#include "game/GameSetup.h"
#include "player/PlayerRManager.h"
#include "player/RegisterPlayerBody.h"
#include "player/RegisterWeapons.h"
#include "screens/AdjustGui.h"

namespace bodytest {

// The component types are registered here because the JSON scenes name them by type string.
// Physics and input are installed after the engine reset; a test that resets the engine again has
// to install physics again as well.
void BodyTest::SetUp() {
    eng::SetLogToStderr(false);
    RegisterGame();
    eng::RegisterPhysicsComponents();
    eng::RegisterAudioComponents();
    eng::RegisterRenderComponents();
    eng::RegisterUiComponents();
    eng::RegisterAnimComponents();
    RegisterPlayerBodyComponents();
    RegisterWeaponComponents();
    eng::SetDataDir(GAME_DATA_DIR);
    eng::Screen::SetSize(800, 480);
    eng::Engine::Reset();
    eng::Store().Close();
    eng::Physics::Install("bullet");
    eng::Input::Install();
    // Hits are dropped outside play, so without this state the damage tests would see unchanged
    // health.
    GameR::tmpgameState = GameState::GAMEPLAY;
    // The scales are static and CrosshairTest changes xScale, so they start from 1 again here.
    AdjustGui::xScale = 1.0f;
    AdjustGui::yScale = 1.0f;
    PlayerRManager::GetPlayer()->blood = 100.0f;
}

// The play state, the scales and the health stay as the test left them; the next SetUp rewrites
// them.
void BodyTest::TearDown() {
    eng::Engine::Reset();
    eng::Store().Close();
    eng::Screen::SetSize(1280, 720);
    eng::SetLogToStderr(true);
}

// Counts frames and not game time, so it also ends while the time scale is 0.
void BodyTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) eng::Engine::Frame(dt);
}

void BodyTest::Step() {
    const float before = eng::Time::fixedTime();
    // Three frames at most, so a stopped clock cannot keep the loop running.
    for (int i = 0; i < 3 && eng::Time::fixedTime() == before; ++i) eng::Engine::Frame(0.02);
}

// Needs a running game clock: with the time scale at 0 the loop would not end.
void BodyTest::Seconds(float seconds, double dt) {
    // The slack absorbs float rounding: 50 frames of 0.02 may add up to slightly less than 1.0,
    // and a 51st frame would then run.
    const float until = eng::Time::time() + seconds - 1e-4f;
    while (eng::Time::time() < until) eng::Engine::Frame(dt);
}

// Errors are reported without stopping, so the caller still gets the roots that exist. Callers
// that take front() need at least one.
std::vector<eng::GameObject*> BodyTest::Build(const std::string& json) {
    const eng::LoadResult r = eng::SceneLoader::LoadText(json, "test.json");
    EXPECT_TRUE(r.ok);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    return r.roots;
}

// The box is 1 high and placed by its centre, so top 0 puts the centre at -0.5.
eng::GameObject* BodyTest::Floor(float top, float size, const std::string& tag) {
    const std::string json = R"({"objects": [{"name": "Floor", "tag": ")" + tag +
                             R"(", "transform": {"position": [0, )" + std::to_string(top - 0.5f) +
                             R"(, 0]}, "components": [{"type": "BoxCollider", "fields": {"size": [)" +
                             std::to_string(size) + ", 1, " + std::to_string(size) + "]}}]}]}";
    return Build(json).front();
}

// Both field strings are pasted in as JSON objects, so "{}" leaves a component at its defaults.
eng::GameObject* BodyTest::Rig(float feet, const std::string& playerFields, const std::string& walkerFields) {
    // The body's origin is the capsule's centre: 0.66 above the feet at the starting height of 1.32.
    const std::string y = std::to_string(feet + 0.67f);
    // The 0.67 leaves a gap of 0.01 under the capsule: with feet at 0 its lowest point is 0.67 -
    // 0.66. The player comes first in the list because front() is what the caller gets.
    const std::string json = R"({"objects": [
      {"name": "Player", "tag": "Player", "layer": 11, "transform": {"position": [0, )" +
                             y + R"(, 0]},
       "components": [
         {"type": "Rigidbody", "fields": {"freezeRotation": true}},
         {"type": "CapsuleCollider", "fields": {"height": 1.32, "radius": 0.33, "friction": 0}},
         {"type": "FPSRigidBodyWalker", "fields": )" +
                             walkerFields + R"(},
         {"type": "FPSPlayer", "fields": )" +
                             playerFields + R"(},
         {"type": "Footsteps"}, {"type": "HorizontalBob"}, {"type": "VerticalBob"}]},
      {"name": "FPSCamera", "tag": "FPSCamera", "transform": {"position": [0, )" +
                             y + R"(, 0]},
       "components": [{"type": "SmoothMouseLook"}],
       "children": [{"name": "MainCamera", "tag": "MainCamera",
                     "components": [{"type": "Camera"}, {"type": "CameraKick"}]}]}]})";
    return Build(json).front();
}

eng::GameObject* BodyTest::TouchControls() {
    const std::string json = R"({"objects": [
      {"name": "Games", "tag": "Games", "components": [{"type": "MoveR"}, {"type": "ArmR"}]},
      {"template": "templates/TouchControls.json", "name": "TouchControls"},
      {"name": "GamePlayBootstrap", "components": [{"type": "GamePlayR"}]}]})";
    return Build(json).front();
}

// The clip tells sounds apart and the name leaves out other audio sources. A finished sound stops
// counting once its object is gone, so tests let time pass between counts.
int BodyTest::OneShotsOf(const eng::AudioClipPtr& clip) {
    int count = 0;
    for (eng::GameObject* root : eng::SceneManager::RootObjects())
        if (root->name == "One shot audio")
            if (const eng::AudioSource* s = root->GetComponent<eng::AudioSource>(); s && s->clip == clip)
                ++count;
    return count;
}

// Writes the input state at once, but components react in the next frame; run a frame between a
// down and a move that must be seen apart.
void BodyTest::TouchDown(int finger, glm::vec2 at) { eng::Input::state().TouchDown(finger, at); }
void BodyTest::TouchMove(int finger, glm::vec2 at) { eng::Input::state().TouchMove(finger, at); }
void BodyTest::TouchUp(int finger) { eng::Input::state().TouchUp(finger); }

}  // namespace bodytest
