#pragma once
// Shared fixture of the kit's tests: a clean engine with the kit, render and physics types registered,
// a Bullet world, frames at 60 per second and one-line walls.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "fpkit/RegisterFpKit.h"

namespace fpkittest {

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogToStderr(false);
        eng::RegisterRender();
        eng::RegisterPhysics();
        RegisterFpKit();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Engine::Reset();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetLogToStderr(true);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) eng::Engine::Frame(1.0 / 60.0);
    }
    static void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// A static box collider centred at `centre`.
    static eng::GameObject* Wall(const glm::vec3& centre, const glm::vec3& size,
                                 const std::string& name = "Wall") {
        eng::GameObject* wall = eng::GameObject::Create(name);
        wall->transform()->SetPosition(centre);
        wall->AddComponent<eng::BoxCollider>()->size = size;
        return wall;
    }

    /// A template parsed from text, as if it were the file `path`.
    static eng::TemplateRef TemplateFromText(const std::string& path, const std::string& json) {
        auto document = eng::SceneLoader::Parse(json, path);
        EXPECT_NE(document, nullptr) << path;
        return std::make_shared<eng::Template>(path, document);
    }
};

}  // namespace fpkittest
