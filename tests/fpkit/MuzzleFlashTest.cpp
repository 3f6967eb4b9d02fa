// The muzzle flash shows its renderers for its duration on "Shoot" and hides them again.

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/Scene.h"
#include "fpkit/MuzzleFlash.h"
#include "fpkit/RegisterFpKit.h"

namespace {

class MuzzleFlashTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::RegisterRender();
        RegisterFpKit();
    }
    void TearDown() override { eng::Engine::Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) eng::Engine::Frame(1.0 / 60.0);
    }
};

// First in the file: once any test adds a flash in code, the type stays registered for the process.
TEST_F(MuzzleFlashTest, ContentNamesItOnceTheKitIsRegistered) {
    const auto result = eng::SceneLoader::LoadText(
        R"({"objects": [{"name": "Flash", "components": [{"type": "MuzzleFlash", "fields": {"duration": 0.2}}]}]})",
        "flash.json");
    ASSERT_TRUE(result.ok);
    const auto* muzzle = eng::GameObject::Find("Flash")->GetComponent<MuzzleFlash>();
    ASSERT_NE(muzzle, nullptr);
    EXPECT_FLOAT_EQ(muzzle->duration, 0.2f);
}

TEST_F(MuzzleFlashTest, AShotShowsTheFlashForItsDurationOnly) {
    eng::GameObject* flash = eng::GameObject::Create("MuzzleFlash");
    auto* mesh = flash->AddComponent<eng::MeshRenderer>();
    mesh->mesh = "quad";
    auto* muzzle = flash->AddComponent<MuzzleFlash>();
    muzzle->duration = 0.05f;
    Frames(1);
    EXPECT_FALSE(mesh->enabled);  // hidden until the first shot

    flash->SendMessage("Shoot");
    EXPECT_TRUE(mesh->enabled);
    Frames(2);  // 33 ms
    EXPECT_TRUE(mesh->enabled);
    Frames(2);  // 67 ms
    EXPECT_FALSE(mesh->enabled);
    EXPECT_FALSE(muzzle->IsShowing());

    // A shot while showing restarts the time.
    flash->SendMessage("Shoot");
    Frames(2);
    flash->SendMessage("Shoot");
    Frames(2);
    EXPECT_TRUE(mesh->enabled);
}

}  // namespace
