// Widget toolkit costs per frame for a 200-widget screen (a store list: 100 rows of a sprite and a
// label under a clipping scroll panel, at 1280 x 720): building the 2D draw list from the widget
// tree, and building plus submitting it through the GL 2D path. Frames are finished (glFinish)
// outside the timing.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <optional>
#include <string>

#include "bench/GlBench.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace {

using eng::GameObject;

/// `rows` rows of a sprite and a label in a vertical scroll list clipped to half the screen.
void BuildScreen(int rows) {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<eng::UIRoot>();
    GameObject* list = GameObject::Create("List");
    list->transform()->SetParent(root->transform(), false);
    auto* panel = list->AddComponent<eng::UIPanel>();
    panel->clipping = true;
    panel->SetClipRegion({0, 0, 400, 240});
    list->AddComponent<eng::UIScrollView>();
    for (int i = 0; i < rows; ++i) {
        GameObject* row = GameObject::Create("Weapon" + std::to_string(i));
        row->transform()->SetParent(list->transform(), false);
        auto* sprite = row->AddComponent<eng::UISprite>();
        sprite->size = {380, 70, 0};
        sprite->SetAnchoredPosition({0.0f, 100.0f - 76.0f * static_cast<float>(i)});
        sprite->color = {0.2f, 0.3f, 0.4f, 1.0f};
        GameObject* name = GameObject::Create("Name");
        name->transform()->SetParent(row->transform(), false);
        auto* label = name->AddComponent<eng::UILabel>();
        label->size = {300, 30, 0};
        label->text = "AK47 Gold  12000";
    }
}

void BM_UiBuildDrawList(benchmark::State& state) {
    eng::SetLogToStderr(false);
    eng::RegisterUi();
    eng::Engine::Reset();
    eng::Screen::SetSize(1280, 720);
    BuildScreen(static_cast<int>(state.range(0)) / 2);
    size_t items = 0;
    for (auto _ : state) {
        eng::UIDrawList list = eng::UIDrawListBuilder::Build();
        items = list.items.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(items);
    eng::Engine::Reset();
}
BENCHMARK(BM_UiBuildDrawList)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_UiBuildAndSubmitGl(benchmark::State& state) {
    eng::GlHiddenContext context;
    std::optional<eng::GlRenderer> renderer;
    if (!benchgl::SetUp(state, context, renderer)) return;
    BuildScreen(static_cast<int>(state.range(0)) / 2);
    renderer->Render(eng::RenderSystem::BuildFrame());  // glyph and texture uploads outside the timing
    glFinish();
    for (auto _ : state) {
        renderer->Render(eng::RenderSystem::BuildFrame());
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = renderer->lastFrameDrawCalls();
    eng::Engine::Reset();
}
BENCHMARK(BM_UiBuildAndSubmitGl)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
