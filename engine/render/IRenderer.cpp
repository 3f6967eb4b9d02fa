// Backend selection by name.

#include "engine/render/IRenderer.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/null/NullRenderer.h"

namespace eng {
namespace {

// A view and a plain function pointer need no run-time set-up, so the table can be constexpr;
// lambdas without captures convert to the pointer.
struct Backend {
    std::string_view name;
    std::unique_ptr<IRenderer> (*create)();
};

// The explicit conversion gives the lambda the exact return type that create requires.
constexpr Backend kBackends[] = {
    {"null", [] { return std::unique_ptr<IRenderer>(std::make_unique<NullRenderer>(false)); }},
    {"gl", [] { return GlRenderer::Create(); }},
};

}  // namespace

std::unique_ptr<IRenderer> CreateRenderer(std::string_view backend) {
    for (const Backend& known : kBackends)
        if (known.name == backend) return known.create();
    // Builds the list from the table, so a new backend shows up in the message: "null", "gl".
    std::string names;
    for (const Backend& known : kBackends)
        names += (names.empty() ? "\"" : ", \"") + std::string(known.name) + "\"";
    LogError("render: unknown renderer backend \"" + std::string(backend) + "\" (expected one of " + names +
             ")");
    return nullptr;
}

}  // namespace eng
