// What the registration modules leave behind: the execution order of the game's types as the game
// relies on it, and class-level fields that a reset after a mission puts back at their start.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "app/GameSetup.h"
#include "core/ExecutionOrderTable.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEventSystem.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "screens/PlayUI.h"

using gametest::GameTest;

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ExecutionOrderTableTest, TheGameTypesRunInTheOrderTheGameReliesOn) {
    RegisterGame();
    // The clip player samples before any game component reads what it wrote; the crosshair is ready
    // before the mission start, which equips the weapon before the weapon root picks it up; the camera
    // is placed before the weapon root follows it; the walker reads the HUD's one-shot commands
    // before the player clears them.
    const std::vector<std::string> chain = {
        "Animation", "ArmR", "GamePlayR", "CameraKick", "PlayerWeapons", "FPSRigidBodyWalker", "FPSPlayer"};
    for (size_t i = 1; i < chain.size(); ++i)
        EXPECT_LT(eng::ExecutionOrder::Of(chain[i - 1]), eng::ExecutionOrder::Of(chain[i]))
            << chain[i - 1] << " must run before " << chain[i];

    for (const ExecutionOrderRow& row : ExecutionOrderTable()) {
        EXPECT_NE(eng::ComponentRegistry::Find(row.type), nullptr) << row.type << " is not a registered type";
        EXPECT_EQ(eng::ExecutionOrder::Of(row.type), row.order) << row.type;
        EXPECT_FALSE(row.why.empty()) << row.type;
    }
}

// A class-level field added without its description would keep its value across resets, and tests
// would leak into each other: every mutable one in the subsystems' headers must be registered.
TEST(ClassFieldRegistryTest, EveryMutableClassLevelFieldOfTheGameIsRegistered) {
    RegisterGame();
    namespace fs = std::filesystem;
    const fs::path root = fs::path(GAME_DATA_DIR).parent_path();
    const std::regex owner(R"(^(?:class|struct) (\w+))");
    const std::regex field(
        R"(^\s*(?:inline static|static inline) (?!const|constexpr)[^()]*?(\w+)\s*(?:=|;|\{))");
    int seen = 0;
    for (const char* dir : {"core", "player", "missions", "screens", "audio_effects", "sdk", "fpkit"}) {
        for (const auto& entry : fs::directory_iterator(root / dir)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::string line, cls;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, owner)) cls = m[1];
                if (!std::regex_search(line, m, field)) continue;
                ++seen;
                const std::string name = cls + "." + m[1].str();
                EXPECT_TRUE(eng::ClassFields::Contains(name))
                    << name << " (" << entry.path().filename().string() << ") has no description";
            }
        }
    }
    EXPECT_GT(seen, 50);  // the scan found the fields at all
}

class ClassFieldResetTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(InstallPlatform("null"));
        BootMenu();
    }
};

TEST_F(ClassFieldResetTest, AfterAMissionAResetPutsEveryClassFieldBackAtItsStart) {
    const std::vector<std::string> names = eng::ClassFields::Names();
    for (const char* name :
         {"GameR.bSound", "GameR.tmpgameState", "GameR.mapManager", "GameR.gameManagerInterface",
          "PlayUI.gStartCoolTime", "PlayUI.bJump", "PlayerRManager.player", "FireBtnClick.bPressedFireBtn",
          "LevelModeManager.curSelectLevel", "MenuVesk.bStarted", "SDKMgr.sdkImp", "Ads.LoadingAdsShowed",
          "GameSoundResR.gameSoundRes", "AsyncSceneLoad.activateAt", "GameManagerInterface.ret"})
        EXPECT_TRUE(Has(names, name)) << name << " is not registered";

    EnterMission(1);
    Frames(120);  // the weapon in hand is ready some time after the mission starts
    // Some play: shots from the HUD's fire button, its command buttons, a grenade's cool-down,
    // coins earned and the sound switched off.
    const glm::vec2 fire{1104, 195};
    ASSERT_TRUE(eng::UIEventSystem::HitTest(fire)) << "no fire button under (1104, 195)";
    eng::Input::state().TouchDown(3, fire);
    Frames(60);
    ASSERT_TRUE(FireBtnClick::bPressedFireBtn);
    eng::UIEventSystem::PressButtonByName("Jump");
    eng::UIEventSystem::PressButtonByName("Crouch");
    PlayUI::gStartCoolTime = eng::Time::time();
    GameManagerR::rewardCoins += 120;
    GameR::bSound = false;
    Frames(30);
    EXPECT_GT(PlayerRManager::GetPlayer()->shootCount, 0);

    const std::vector<std::string> changed = eng::ClassFields::NotAtStart();
    for (const char* name : {"GameR.tmpgameState", "GameR.bSound", "GameR.mapManager",
                             "PlayerRManager.player", "PlayUI.playUIScript", "PlayUI.gStartCoolTime",
                             "FireBtnClick.bPressedFireBtn", "GameManagerR.rewardCoins", "MenuVesk.bStarted"})
        EXPECT_TRUE(Has(changed, name)) << name << " did not change during the mission";

    eng::Engine::Reset();
    EXPECT_EQ(eng::ClassFields::NotAtStart(), std::vector<std::string>());
    eng::Input::state().TouchUp(3);
}

}  // namespace
