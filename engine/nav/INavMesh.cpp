// Backend selection by name.

#include "engine/nav/INavMesh.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/nav/null/NullNavMesh.h"
#include "engine/nav/recast/RecastNavMesh.h"

namespace eng::nav {
namespace {

struct Backend {
    std::string_view name;
    // A plain function pointer is enough because the lambdas in the table capture nothing, and it
    // lets the table be constexpr.
    std::unique_ptr<INavMesh> (*create)();
};

constexpr Backend kBackends[] = {
    {"recast", [] { return std::unique_ptr<INavMesh>(std::make_unique<RecastNavMesh>()); }},
    {"null", [] { return std::unique_ptr<INavMesh>(std::make_unique<NullNavMesh>()); }},
};

}  // namespace

std::unique_ptr<INavMesh> CreateNavMesh(std::string_view backend) {
    for (const Backend& known : kBackends)
        if (known.name == backend) return known.create();
    // Reached only when no name matched. The table itself supplies the list, here "recast",
    // "null", so a new row appears in the message without further work.
    std::string names;
    for (const Backend& known : kBackends)
        names += (names.empty() ? "\"" : ", \"") + std::string(known.name) + "\"";
    LogError("navigation: unknown navigation backend \"" + std::string(backend) + "\" (expected one of " +
             names + ")");
    return nullptr;
}

}  // namespace eng::nav
