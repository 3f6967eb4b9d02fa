// GL renderer costs on this machine's driver: the CPU time of one frame of a grey-box scene (walls and
// crates of a few sizes and materials, a weapon camera, particles, tracers, a HUD of sprites and labels)
// at 1280 x 720, with the draw calls it issues. Frames are finished (glFinish) outside the timing.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/GlBench.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

using eng::GameObject;

// One scene is built per run and then drawn unchanged, so the loop times frame building and
// submission, not object creation. BuildScene fills the engine's global scene with the help of
// Colored and Box, RenderSystem::BuildFrame gathers a frame from it, and GlRenderer::Render
// submits that frame. BuildScene returns nothing: the global state is the only link between the
// two halves, so the renderer must be set up first and the engine reset last.
std::shared_ptr<eng::Material> Colored(const char* shader, glm::vec4 color) {
    auto m = std::make_shared<eng::Material>(shader, "bench");
    m->SetColor(color);
    return m;
}

void Box(const std::string& name, glm::vec3 position, glm::vec3 size, const std::shared_ptr<eng::Material>& m,
         int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->localPosition = position;
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->mesh = "box";
    r->meshSize = size;
    r->SetSharedMaterial(m);
}

/// `walls` boxes in a grid around the camera, in 4 sizes and 3 materials, as a grey-box map is built.
void BuildScene(int walls) {
    auto* world = GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    // Bit 9 is the layer given to the gun below. This camera draws every layer but that one and
    // the weapon camera draws only that one, so the gun is not drawn twice.
    world->cullingMask = ~(1 << 9);
    world->transform()->localPosition = {0, 1.7f, -30};
    auto* weapon = GameObject::Create("Weapon Camera")->AddComponent<eng::Camera>();
    weapon->depth = 1;
    // Clearing depth alone keeps the colours of the world picture, while the gun meets an empty
    // depth buffer and cannot be hidden by a near wall.
    weapon->clearFlags = eng::CameraClearFlags::Depth;
    weapon->cullingMask = 1 << 9;
    weapon->transform()->localPosition = {0, 1.7f, -30};
    GameObject::Create("Sun")->AddComponent<eng::Light>()->transform()->SetLocalEulerAngles({50, 30, 0});

    const std::shared_ptr<eng::Material> materials[] = {Colored("Standard", {0.6f, 0.6f, 0.6f, 1}),
                                                        Colored("Standard", {0.5f, 0.4f, 0.3f, 1}),
                                                        Colored("Standard", {0.3f, 0.4f, 0.5f, 1})};
    const glm::vec3 sizes[] = {{4, 3, 0.3f}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {2, 1, 2}};
    for (int i = 0; i < walls; ++i) {
        // Rows of 25, 3 units apart, centred on x = 0. For i = 27 the column is 2 and the row 1,
        // giving x = -30 and z = 3.
        const glm::vec3 at(static_cast<float>(i % 25) * 3.0f - 36.0f, 0.5f,
                           static_cast<float>(i / 25) * 3.0f);
        // The size changes with each box and the material after every four, so 12 boxes in a row
        // cover all 12 pairs: i = 5 takes size 1 and material 1.
        Box("Wall", at, sizes[i % 4], materials[(i / 4) % 3]);
    }
    Box("Floor", {0, 0, 30}, {200, 0.1f, 200}, materials[0]);
    Box("Gun", {0.2f, 1.5f, -29.4f}, {0.08f, 0.1f, 0.5f}, Colored("Standard", {0.2f, 0.2f, 0.2f, 1}), 9);

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->localPosition = {0, 1, -20};
    auto* system = sparks->AddComponent<eng::ParticleSystem>();
    // Automatic emission is stopped so that the count stays at the 200 emitted by hand. Speed and
    // lifetime are set before Emit because they are starting values of new particles.
    system->Stop();
    system->startSpeed = 0.0f;
    system->startLifetime = 100.0f;
    system->Emit(200);
    sparks->AddComponent<eng::ParticleSystemRenderer>();
    for (int i = 0; i < 5; ++i) {
        auto* tracer = GameObject::Create("Tracer")->AddComponent<eng::LineRenderer>();
        tracer->positions = {{0, 1.5f, -29}, {static_cast<float>(i) - 2.0f, 1.0f, 10}};
        // Each tracer gets a material object of its own, unlike the walls, which share three.
        tracer->SetSharedMaterial(Colored("Particles/Additive", {1, 0.9f, 0.5f, 1}));
    }

    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<eng::UIRoot>();
    for (int i = 0; i < 16; ++i) {
        auto* button = GameObject::Create("Button")->AddComponent<eng::UISprite>();
        button->transform()->SetParent(hud->transform(), false);
        button->size = {60, 60, 0};
        // Two rows of eight: i = 9 is column 1 of the second row, at (-210, 180).
        button->SetAnchoredPosition({static_cast<float>(i % 8) * 70.0f - 280.0f, i < 8 ? -180.0f : 180.0f});
        button->color = {1, 1, 1, 0.5f};
    }
    for (int i = 0; i < 4; ++i) {
        auto* label = GameObject::Create("Label")->AddComponent<eng::UILabel>();
        label->transform()->SetParent(hud->transform(), false);
        label->size = {200, 30, 0};
        label->SetAnchoredPosition({0.0f, static_cast<float>(i) * 30.0f - 60.0f});
        label->text = "Ammo : 30 / 120";
    }
}

void BM_GlFrameGreyBoxScene(benchmark::State& state) {
    eng::GlHiddenContext context;
    // Declared after the context, so it is destroyed before it, while the context still exists.
    std::optional<eng::GlRenderer> renderer;
    if (!benchgl::SetUp(state, context, renderer)) return;
    BuildScene(static_cast<int>(state.range(0)));
    renderer->Render(eng::RenderSystem::BuildFrame());  // uploads and shader variants outside the timing
    // Waits for the warm-up work, which would otherwise run on into the first timed frame.
    glFinish();
    for (auto _ : state) {
        renderer->Render(eng::RenderSystem::BuildFrame());
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = renderer->lastFrameDrawCalls();
    state.counters["meshes"] = renderer->stats().meshes;
    // Without this the 1,000-wall run would add its boxes to those of the run before.
    eng::Engine::Reset();
    eng::Screen::SetSize(1280, 720);
}
BENCHMARK(BM_GlFrameGreyBoxScene)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
