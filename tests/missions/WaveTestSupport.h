#pragma once
// A small mission world for the wave-fighting managers: the mission controller, the mode and map
// registries, the current map's point tree and fixture enemy templates in a scratch data folder. The
// game state stays out of play, so the spawned enemies keep the states the managers give them; a
// test kills one the way the death handlers do (count, Die, the mode's check).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeManagerR.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "missions/IRoleStateHolder.h"
#include "screens/OverUI.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace wavetest {

/// A one-object enemy template carrying `component` (a Terrorist2, Terrorist or ZombieQ).
inline std::string EnemyTemplate(const std::string& name, const std::string& tag,
                                 const std::string& component) {
    return R"({"objects": [{"name": ")" + name + R"(", "tag": ")" + tag + R"(", "components": [{"type": ")" +
           component + R"(", "fields": {}}]}]})";
}

class WaveWorld : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogToStderr(false);
        eng::Store().Close();
        RegisterGame();
        eng::Engine::Reset();
        data = std::make_unique<testsupport::ScratchDataDir>("wave_test");
        data->Write("templates/fixture/Terrorist2.json",
                    EnemyTemplate("Gangster", "Gangsters", "Terrorist2"));
        data->Write("templates/fixture/Terrorist.json", EnemyTemplate("Elite", "Gangsters", "Terrorist"));
        data->Write("templates/fixture/ZombieQ.json", EnemyTemplate("Zombie", "Zombie", "ZombieQ"));
        data->Write("templates/fixture/Plain.json",
                    R"({"objects": [{"name": "Crate", "tag": "Gangsters"}]})");
        GameR::gameManager = std::make_unique<GameManagerR>();
        GameR::modeManager = std::make_unique<ModeManagerR>();
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::mapManager->SetCurMapIndex(1);
        GameR::SetGameState(GameState::MENU);  // out of play: the enemies take no AI steps
    }
    void TearDown() override {
        eng::Random::SetSource({});
        eng::Engine::Reset();
        data.reset();
        eng::Store().Close();
        eng::SetLogToStderr(true);
    }

    /// The current map's "FreePoint" node at `node` with one child per entry of `children`
    /// (`inactive` more children that are switched off), and a hide point.
    void Points(const glm::vec3& node, const std::vector<glm::vec3>& children, int inactive = 0) {
        eng::GameObject* root = eng::GameObject::Create("Points");
        root->tag = "GenerateGangstersPoints";
        eng::GameObject* map = Child("Map1", {}, root);
        eng::GameObject* free = Child("FreePoint", node, map);
        for (const glm::vec3& at : children) Child("P", at, free);
        for (int i = 0; i < inactive; ++i) Child("Off", {100.0f + i, 0.0f, 0.0f}, free)->SetActive(false);
        Child("HidePoint", {-20.0f, 0.0f, -20.0f}, map);
        // Another map's points are never used.
        Child("FreePoint", {500.0f, 0.0f, 500.0f}, Child("Map2", {}, root));
    }
    /// `count` points in all, the node included, 3 m apart.
    void Points(int count) {
        std::vector<glm::vec3> children;
        for (int i = 1; i < count; ++i) children.push_back({3.0f * static_cast<float>(i), 0.0f, 0.0f});
        Points({0.0f, 0.0f, 0.0f}, children);
    }

    template <class Manager>
    Manager* AddManager() {
        return eng::GameObject::Create("Modes")->AddComponent<Manager>();
    }
    static eng::TemplateRef Template(const std::string& component) {
        return eng::LoadTemplate("templates/fixture/" + component + ".json");
    }

    /// Every random draw takes the next value of `draws`, then `rest`: 0 gives each range's bottom,
    /// 0xFFFFFFFF each range's top.
    static void Draws(std::vector<uint32_t> draws, uint32_t rest) {
        auto queue = std::make_shared<std::deque<uint32_t>>(draws.begin(), draws.end());
        eng::Random::SetSource([queue, rest] {
            if (queue->empty()) return rest;
            const uint32_t next = queue->front();
            queue->pop_front();
            return next;
        });
    }
    static void AllDraws(uint32_t bits) { Draws({}, bits); }
    static constexpr uint32_t kBottom = 0u;
    static constexpr uint32_t kTop = 0xFFFFFFFFu;

    /// The living (existing, not dead) enemies of `list`.
    static std::vector<IRoleStateHolder*> Alive(const std::vector<eng::Ref<eng::Transform>>& list) {
        std::vector<IRoleStateHolder*> alive;
        for (const auto& entry : list)
            if (const eng::Transform* t = entry.Get())
                if (IRoleStateHolder* enemy = IRoleStateHolder::Of(t->gameObject());
                    enemy && !enemy->IsDead())
                    alive.push_back(enemy);
        return alive;
    }
    static int CountIn(const std::vector<IRoleStateHolder*>& enemies, RoleState state) {
        return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [state](IRoleStateHolder* e) {
            return e->GetRoleState() == state;
        }));
    }
    /// Objects that exist with `tag`.
    static int Tagged(const std::string& tag) {
        return static_cast<int>(eng::GameObject::FindGameObjectsWithTag(tag).size());
    }

    static void Frame() { eng::Engine::Frame(1.0 / 60.0); }
    static void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) Frame();
    }
    static bool Over() { return GameR::gameManager->bGameOver; }
    static bool Won() { return GameR::gameManager->bGameOver && GameR::gameManager->bWin; }
    int Count(const std::string& text) const {
        return static_cast<int>(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::unique_ptr<testsupport::ScratchDataDir> data;
    testsupport::LogCapture log;

private:
    static eng::GameObject* Child(const std::string& name, const glm::vec3& at, eng::GameObject* parent) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        object->transform()->SetPosition(at);
        return object;
    }
};

}  // namespace wavetest
