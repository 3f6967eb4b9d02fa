#pragma once
// A small mission world for the zombie, gangster, decoy and grenade tests: a floor with a navigation
// mesh, the player with its aim point, the current map's point tree, the managers the enemies call and
// a weapon of known attack power. Enemies come from the game's own templates.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeManagerR.h"
#include "core/PlayerR.h"
#include "core/PropManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "missions/RoleImp.h"
#include "missions/TargetCamera.h"
#include "missions/ZombieQModeManager.h"
#include "player/FPSPlayer.h"
#include "player/PlayerRManager.h"
#include "tests/support/LogCapture.h"

namespace zombietest {

constexpr float kAttackPower = 50.0f;  // the weapon in hand, before the defence factor

class World : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogToStderr(false);
        eng::Store().Close();
        RegisterGame();
        eng::Engine::Reset();
        previousDataDir = eng::DataDir();
        eng::SetDataDir(GAME_DATA_DIR);  // the catalogues and the enemy templates
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        ASSERT_TRUE(eng::NavMesh::Install("recast"));
        GameR::gameManager = std::make_unique<GameManagerR>();
        GameR::modeManager = std::make_unique<ModeManagerR>();
        GameR::modeManager->curMode = GameMode::ZombieMode;
        GameR::weaponManager = std::make_unique<WeaponManagerR>();
        GameR::propManager = std::make_unique<PropManagerR>();
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::mapManager->SetCurMapIndex(1);
        GameR::SetGameState(GameState::GAMEPLAY);
        PlayerR& profile = *PlayerRManager::GetPlayer();
        profile.setCurSelectedGun(4);
        profile.blood = 100.0f;
        WeaponR& gun = *GameR::weaponManager->GetCurSelectWeapon();
        gun.attackPower(kAttackPower);
        gun.clipPrice = 300;
        gun.bulletsPerClip = 30;
        BuildScene();
        RoleImp::SetPlayerTag("Player");
        RoleImp::SetTowardTag("TowardTo");
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetDataDir(previousDataDir);
        eng::Store().Close();
        eng::SetLogToStderr(true);
    }

    static eng::GameObject* Node(const std::string& name, const glm::vec3& at, eng::GameObject* parent) {
        eng::GameObject* object = eng::GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        object->transform()->SetPosition(at);
        return object;
    }

    void BuildScene() {
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->SetLayer(30);
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<eng::BoxCollider>()->size = {60.0f, 1.0f, 60.0f};
        ASSERT_TRUE(eng::NavMesh::BuildFromScene());
        player = eng::GameObject::Create("PlayerObj");
        player->tag = "Player";
        player->SetLayer(11);
        player->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        player->AddComponent<eng::CapsuleCollider>()->height = 1.8f;
        player->AddComponent<FPSPlayer>()->enabled = false;  // its damage receiver is all the tests need
        aim = Node("TowardTo", {0.0f, 1.4f, 0.0f}, player);
        aim->tag = "TowardTo";

        eng::GameObject* points = Node("Points", {}, nullptr);
        points->tag = "GenerateGangstersPoints";
        eng::GameObject* map1 = Node("Map1", {}, points);
        eng::GameObject* free = Node("FreePoint", {10.0f, 0.0f, 10.0f}, map1);
        Node("F1", {-10.0f, 0.0f, 10.0f}, free);
        Node("HidePoint", {10.0f, 0.0f, -10.0f}, map1);
    }

    /// An instance of a game template at `at`.
    static eng::GameObject* Spawn(const std::string& templatePath, const glm::vec3& at) {
        eng::TemplateRef source = eng::LoadTemplate(templatePath);
        EXPECT_TRUE(source) << templatePath;
        return source ? eng::Instantiate(source, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
    }

    /// Every draw of the random source returns `bits` (0: the lowest value of every range).
    static void Draws(uint32_t bits) {
        eng::Random::SetSource([bits] { return bits; });
    }
    static void Frame() { eng::Engine::Frame(1.0 / 60.0); }
    static void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) Frame();
    }
    static float PlayerHealth() { return PlayerRManager::GetPlayer()->blood; }

    eng::GameObject* player = nullptr;
    eng::GameObject* aim = nullptr;
    std::string previousDataDir;
    testsupport::LogCapture log;
};

// The world with the zombie mission's manager (both zombie looks) and its crystal watcher on one object;
// the tests add what else they need and run the first frame.
class ModeWorld : public World {
protected:
    void SetUp() override {
        World::SetUp();
        eng::GameObject* modes = eng::GameObject::Create("Modes");
        manager = modes->AddComponent<ZombieQModeManager>();
        manager->zombies1 = {eng::LoadTemplate("templates/zombies/Zombie1.json"),
                             eng::LoadTemplate("templates/zombies/Zombie2.json")};
        watcher = modes->AddComponent<TargetCamera>();
    }

    ZombieQModeManager* manager = nullptr;
    TargetCamera* watcher = nullptr;
};

}  // namespace zombietest
