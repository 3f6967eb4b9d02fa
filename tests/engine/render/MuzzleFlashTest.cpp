// The muzzle flash shows its renderers for its duration on "Shoot" and hides them again.

#include "RenderTestSupport.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MuzzleFlash.h"

namespace {

class MuzzleFlashTest : public rendertest::RenderTest {};

TEST_F(MuzzleFlashTest, AShotShowsTheFlashForItsDurationOnly) {
    eng::GameObject* flash = eng::GameObject::Create("MuzzleFlash");
    auto* mesh = flash->AddComponent<eng::MeshRenderer>();
    mesh->mesh = "quad";
    auto* muzzle = flash->AddComponent<eng::MuzzleFlash>();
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
