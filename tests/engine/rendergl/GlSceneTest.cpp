// The 3D path drawn for real: materials and textures, the directional light and ambient light, fog,
// cameras stacked by depth with their clear flags and culling masks, particles, lines and billboards.

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/rendergl/GlTestSupport.h"

namespace rendergltest {
namespace {

using eng::GameObject;

class GlSceneTest : public GlRenderTest {};

TEST_F(GlSceneTest, AnUnlitBoxShowsItsColourWhereItIsAndTheBackgroundElsewhere) {
    MakeCamera("Main", {0, 0, 1});
    MakeBox("Box", {0, 0, 5}, 1.0f, MakeMaterial("Unlit", {1, 0, 0, 1}));
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {255, 0, 0}));
    EXPECT_TRUE(Near(5, 5, {0, 0, 255}));
    EXPECT_TRUE(Near(kWidth - 5, kHeight - 5, {0, 0, 255}));
}

TEST_F(GlSceneTest, TheDirectionalLightAndAmbientLightShadeTheFaceTheCameraSees) {
    // Albedo 0.5 and ambient 0.2: a face lit head-on is 0.5 x (0.2 + 1), one lit edge-on 0.5 x 0.2.
    const struct {
        const char* what;
        bool light;
        glm::vec3 euler;  // of the light; forward +Z shines the way the camera looks
        float intensity;
        int expected;
    } cases[] = {
        {"head-on", true, {0, 0, 0}, 1.0f, 153},
        {"from the side", true, {0, 90, 0}, 1.0f, 26},
        {"from behind the box", true, {0, 180, 0}, 1.0f, 26},
        {"switched to intensity 0", true, {0, 0, 0}, 0.0f, 26},
        {"no light at all", false, {0, 0, 0}, 1.0f, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine::Reset();
        MakeCamera("Main");
        MakeBox("Box", {0, 0, 5}, 1.0f, MakeMaterial("Standard", {0.5f, 0.5f, 0.5f, 1}));
        if (c.light) {
            auto* light = GameObject::Create("Sun")->AddComponent<eng::Light>();
            light->transform()->SetLocalEulerAngles(c.euler);
            light->intensity = c.intensity;
        }
        Draw();
        EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {c.expected, c.expected, c.expected}, 4));
    }
}

TEST_F(GlSceneTest, FogThickensWithDistanceAsItsModeSays) {
    // A white unlit face 5 m away in black fog.
    const struct {
        eng::FogMode mode;
        float density, start, end;
        int expected;
    } cases[] = {
        {eng::FogMode::Linear, 0.0f, 0.0f, 10.0f, 128},             // half way from start to end
        {eng::FogMode::Linear, 0.0f, 6.0f, 10.0f, 255},             // before the start
        {eng::FogMode::Exponential, 0.1f, 0.0f, 0.0f, 155},         // e^-0.5
        {eng::FogMode::ExponentialSquared, 0.1f, 0.0f, 0.0f, 199},  // e^-0.25
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        eng::Engine::Reset();
        eng::RenderSettings::fog = true;
        eng::RenderSettings::fogColor = {0, 0, 0, 1};
        eng::RenderSettings::fogMode = c.mode;
        eng::RenderSettings::fogDensity = c.density;
        eng::RenderSettings::fogStartDistance = c.start;
        eng::RenderSettings::fogEndDistance = c.end;
        MakeCamera("Main", {0, 0, 1});
        MakeBox("Box", {0, 0, 5.5f}, 1.0f, MakeMaterial("Unlit", {1, 1, 1, 1}));
        Draw();
        EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {c.expected, c.expected, c.expected}, 4));
        EXPECT_TRUE(Near(3, 3, {0, 0, 255})) << "the cleared background is not fogged";
    }
}

TEST_F(GlSceneTest, TheSkyRunsFromTheHorizonColourUpToTheTopColourBehindASkyboxCamera) {
    eng::RenderSettings::sky = true;
    eng::RenderSettings::skyTopColor = {1, 0, 0, 1};
    eng::RenderSettings::skyHorizonColor = {0, 1, 0, 1};
    eng::Camera* camera = MakeCamera("Main", {0, 0, 1});
    camera->clearFlags = eng::CameraClearFlags::Skybox;
    Draw();
    // Looking level: the lower half is below the horizon, the top row 30 degrees above it.
    EXPECT_TRUE(Near(kWidth / 2, 3, {0, 255, 0}));
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2 - 2, {0, 255, 0}));
    const Rgb top = Pixel(kWidth / 2, kHeight - 2);
    EXPECT_GT(top.r, top.g) << "towards the top colour";
    EXPECT_LT(top.r, 230) << "but not all the way: straight up is out of view";
    // Looking up, the middle of the view is high in the sky.
    camera->transform()->SetLocalEulerAngles({-80, 0, 0});
    Draw();
    EXPECT_GT(Center().r, 230);
    // Only a camera that clears to the skybox draws it; a solid colour stays as it is.
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight - 2, {0, 0, 255}));
    camera->clearFlags = eng::CameraClearFlags::Skybox;
    eng::RenderSettings::sky = false;
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight - 2, {0, 0, 255})) << "without a sky the background colour shows";
}

TEST_F(GlSceneTest, APatternMarksAFlatSurfaceInWorldMetres) {
    // A white face 3 m away spanning about 3.5 m: the 1 m tile grid crosses the middle of the view.
    const auto tiles = MakeMaterial("Unlit", {1, 1, 1, 1});
    tiles->SetFloat("_Pattern", 1.0f);
    tiles->SetFloat("_PatternScale", 1.0f);
    MakeCamera("Main", {0, 0, 1});
    MakeBox("Wall", {0, 0, 5}, 4.0f, tiles);
    Draw();
    const int perMetre = static_cast<int>(kHeight / 2 / (3.0f * std::tan(glm::radians(30.0f))));
    const Rgb line = Center();
    const Rgb tile = Pixel(kWidth / 2 + perMetre / 2, kHeight / 2 + perMetre / 2);
    EXPECT_LT(line.r + 20, tile.r) << "the grid line is darker than the slab beside it";
    EXPECT_GT(tile.r, 180);
    // The same face without a pattern is one colour.
    tiles->SetFloat("_Pattern", 0.0f);
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {255, 255, 255}, 2));
}

TEST_F(GlSceneTest, TheWeaponCameraDrawsOverTheWorldWhenItClearsDepth) {
    // The world's green wall is nearer than the gun's red box; only a depth clear lets the gun show.
    const struct {
        eng::CameraClearFlags flags;
        Rgb centre;
    } cases[] = {{eng::CameraClearFlags::Depth, {255, 0, 0}}, {eng::CameraClearFlags::Nothing, {0, 255, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        eng::Engine::Reset();
        MakeCamera("Weapon", {1, 1, 1}, 1.0f, 1 << 9)->clearFlags = c.flags;
        MakeCamera("World", {0, 0, 1}, 0.0f, ~(1 << 9));
        MakeBox("Wall", {0, 0, 10}, 4.0f, MakeMaterial("Unlit", {0, 1, 0, 1}));
        MakeBox("Gun", {0, 0, 50}, 60.0f, MakeMaterial("Unlit", {1, 0, 0, 1}), 9);  // front face 20 m away
        Draw();
        EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, c.centre));
        EXPECT_TRUE(Near(3, 3, {255, 0, 0}))
            << "the gun covers the rest of the view; the world camera skips it";
    }
}

TEST_F(GlSceneTest, TexturesFollowTheirOffsetAndScaleOnThePropertyTheyAreSetOn) {
    // A 4 x 1 picture, red on its left half and green on its right, on the face the camera sees.
    WritePng("textures/halves.png", 4, 1, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
    WriteFile("materials/halves.json",
              R"({"shader": "Unlit", "textures": {"_MainTex": "textures/halves.png"}})");
    const struct {
        const char* what;
        glm::vec2 offset, scale;
        Rgb left, right;
    } cases[] = {
        {"as it is", {0, 0}, {1, 1}, {255, 0, 0}, {0, 255, 0}},
        {"shifted by half", {0.5f, 0}, {1, 1}, {0, 255, 0}, {255, 0, 0}},
        {"its red part stretched over the face", {0.1f, 0}, {0.3f, 1}, {255, 0, 0}, {255, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine::Reset();
        MakeCamera("Main");
        eng::MeshRenderer* box =
            MakeBox("Box", {0, 0, 2.5f}, 1.0f, eng::Material::Load("materials/halves.json"));
        ASSERT_TRUE(box->sharedMaterial()) << ::testing::PrintToString(problems);
        box->material()->SetMainTextureOffset(c.offset);
        box->material()->SetMainTextureScale(c.scale);
        Draw();
        // The face, 2 m away, spans pixels 54..106 across; a quarter and three quarters of the way.
        EXPECT_TRUE(Near(66, kHeight / 2, c.left, 12));
        EXPECT_TRUE(Near(94, kHeight / 2, c.right, 12));
    }
}

TEST_F(GlSceneTest, TintColourAndRunTimeTexturesColourTheMaterial) {
    MakeCamera("Main");
    auto material = MakeMaterial("Particles/Additive", {1, 1, 1, 1});
    material->SetColor("_TintColor", {0, 1, 1, 1});
    eng::Texture2D texture = eng::Texture2D::Create(2, 2, {1, 1, 0, 1});
    material->SetTexture(eng::Material::kMainTexture, texture);
    MakeBox("Flash", {0, 0, 5}, 1.0f, material);
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {0, 255, 0})) << "yellow texture times cyan tint";

    material->SetColor("_TintColor", {1, 1, 1, 0.5f});  // the flash fading: additive, so half as bright
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {128, 128, 0}));
    eng::Texture2D::Destroy(texture);
}

TEST_F(GlSceneTest, ParticlesAreCameraFacingQuadsThatFadeOverTheirLifetime) {
    MakeCamera("Main");
    GameObject* go = GameObject::Create("Sparks");
    go->transform()->localPosition = {0, 0, 3};
    go->transform()->SetLocalEulerAngles({0, 90, 0});  // the system's own turn does not turn its quads
    auto* system = go->AddComponent<eng::ParticleSystem>();
    system->Stop();  // it started playing when added: only the one emitted below may show
    system->startSpeed = 0.0f;
    system->startSize = 1.0f;
    system->startLifetime = 2.0f;
    system->startColor = {1, 0, 0, 1};
    go->AddComponent<eng::ParticleSystemRenderer>();
    system->Emit(1);
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {255, 0, 0}));
    EXPECT_TRUE(Near(kWidth / 2, 10, {0, 0, 0})) << "a 1 m particle 3 m away is far from the bottom edge";

    system->Simulate(1.0f);  // half its life gone: half its alpha
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {128, 0, 0}));
}

TEST_F(GlSceneTest, LinesAreRibbonsOfTheirWidthAndColour) {
    MakeCamera("Main");
    auto* line = GameObject::Create("Tracer")->AddComponent<eng::LineRenderer>();
    line->positions = {{-3, 0, 4}, {3, 0, 4}};
    line->startWidth = line->endWidth = 0.4f;
    line->startColor = line->endColor = {0, 1, 0, 1};
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {0, 255, 0}));
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2 + 20, {0, 0, 0})) << "0.4 m wide at 4 m is about 10 pixels";
}

TEST_F(GlSceneTest, BillboardsTurnTheirMeshToTheCamera) {
    // A quad turned edge-on to the camera shows only as a billboard.
    const struct {
        const char* shader;
        Rgb centre;
    } cases[] = {{"Billboard", {255, 255, 0}}, {"Unlit", {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shader);
        eng::Engine::Reset();
        MakeCamera("Main");
        eng::MeshRenderer* quad = MakeBox("Glow", {0, 0, 4}, 1.0f, MakeMaterial(c.shader, {1, 1, 0, 1}));
        quad->mesh = "quad";
        quad->transform()->SetLocalEulerAngles({0, 90, 0});
        Draw();
        EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, c.centre));
    }
}

TEST_F(GlSceneTest, AnUnknownShaderDrawsAsStandardAndIsReportedOnce) {
    MakeCamera("Main");
    MakeBox("A", {-1, 0, 5}, 1.0f, MakeMaterial("Custom/Glass", {1, 1, 1, 1}));
    Draw();
    Draw();
    EXPECT_EQ(std::count_if(
                  problems.begin(), problems.end(),
                  [](const std::string& l) { return l.find("unknown shader \"Custom/Glass\"") != l.npos; }),
              1)
        << ::testing::PrintToString(problems);
    EXPECT_TRUE(Near(kWidth / 2 - 20, kHeight / 2, {51, 51, 51}, 6)) << "lit by the ambient light only";
}

}  // namespace
}  // namespace rendergltest
