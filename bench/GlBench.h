#pragma once
// The set-up the GL benchmarks share: a hidden OpenGL 3.3 context, the render and UI types registered,
// a fresh engine on a 1280 x 720 screen and an initialised GL renderer.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RegisterUi.h"

namespace benchgl {

/// Makes `context` current and readies `renderer`; false, with the benchmark skipped and the reason
/// given, where this machine has no OpenGL 3.3 context.
inline bool SetUp(benchmark::State& state, eng::GlHiddenContext& context,
                  std::optional<eng::GlRenderer>& renderer) {
    eng::SetLogToStderr(false);
    std::string error;
    if (!context.Create(64, 64, error)) {
        state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
        return false;
    }
    eng::RegisterRender();
    eng::RegisterUi();
    eng::Engine::Reset();
    eng::Screen::SetSize(1280, 720);
    renderer.emplace();
    if (!renderer->Init(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

}  // namespace benchgl
