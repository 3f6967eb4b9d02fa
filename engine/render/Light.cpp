/*
 * Keeps the enabled lights in a shared list, filled by OnEnable, emptied by OnDisable and read
 * through Enabled.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/scene/Ref.h"

namespace eng {

ENG_DESCRIBE(Light) {
    d.Field("type", &Light::type);
    d.Field("color", &Light::color);
    d.Field("intensity", &Light::intensity);
    d.Field("range", &Light::range);
}

namespace {
std::vector<Ref<Light>>& Registry() {
    static std::vector<Ref<Light>> enabled;
    return enabled;
}
}  // namespace

std::vector<Light*> Light::Enabled() {
    auto& registry = Registry();
    // Prunes references that no longer resolve before copying, so the result holds no null
    // pointers.
    std::erase_if(registry, [](const Ref<Light>& l) { return !l.Get(); });
    std::vector<Light*> out;
    for (const Ref<Light>& l : registry) out.push_back(l.Get());
    return out;
}

void Light::OnEnable() { Registry().push_back(this); }

// Erases by value, wherever the light stands, and keeps the others in order.
void Light::OnDisable() { std::erase(Registry(), Ref<Light>(this)); }

}  // namespace eng
