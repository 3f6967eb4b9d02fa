// Backend selection by name.

#include "engine/audio/IAudio.h"

#include <string>

#include "engine/audio/silent/SilentAudio.h"
#include "engine/log/Log.h"

namespace eng {
namespace {

// Pairs a backend's name with a plain function pointer; lambdas without captures convert to it,
// which lets the table be constexpr.
struct Backend {
    std::string_view name;
    std::unique_ptr<IAudio> (*create)();
};

// Adding a row is enough to make a backend selectable and to list it in the error message.
constexpr Backend kBackends[] = {
    {"silent", [] { return std::unique_ptr<IAudio>(std::make_unique<SilentAudio>()); }},
};

}  // namespace

// Names must match exactly, including case. The list of known names is built only after the search
// fails.
std::unique_ptr<IAudio> CreateAudio(std::string_view backend) {
    for (const Backend& known : kBackends)
        if (known.name == backend) return known.create();
    std::string names;
    for (const Backend& known : kBackends)
        names += (names.empty() ? "\"" : ", \"") + std::string(known.name) + "\"";
    LogError("audio: unknown audio backend \"" + std::string(backend) + "\" (expected one of " + names + ")");
    return nullptr;
}

}  // namespace eng
