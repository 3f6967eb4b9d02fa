/*
 * Keeps the list of enabled renderers and gives each renderer private material copies on demand.
 * OnEnable and OnDisable maintain the list that Enabled hands out. Instance replaces a shared
 * material in its slot with a clone, so later reads of that slot see the clone.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

ENG_DESCRIBE(Renderer) { d.Field("materials", &Renderer::sharedMaterials); }

namespace {
std::vector<Ref<Renderer>>& Registry() {
    static std::vector<Ref<Renderer>> enabled;
    return enabled;
}
}  // namespace

MaterialPtr Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials.front() = std::move(m);
}

Material* Renderer::Instance(size_t slot) {
    if (instances.size() < sharedMaterials.size()) instances.resize(sharedMaterials.size());
    MaterialPtr& m = sharedMaterials[slot];
    // If the slot now holds a material this renderer did not clone, even another renderer's copy,
    // the test fails and a new clone is made.
    if (m && instances[slot].lock() == m) return m.get();
    m = m ? m->Clone(m->name + " (Instance)") : std::make_shared<Material>("Standard", "Default (Instance)");
    instances[slot] = m;
    return m.get();
}

Material* Renderer::material() {
    // Adds an empty slot for Instance to index, which it then fills with a default material.
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    return Instance(0);
}

std::vector<Material*> Renderer::materials() {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(Instance(i));
    return out;
}

std::vector<Renderer*> Renderer::Enabled() {
    auto& registry = Registry();
    // Drops references whose renderer no longer exists, so the list returned holds no null
    // pointers.
    std::erase_if(registry, [](const Ref<Renderer>& r) { return !r.Get(); });
    std::vector<Renderer*> out;
    out.reserve(registry.size());
    // The caller gets its own list, so enabling or disabling renderers while walking it does not
    // disturb the loop.
    for (const Ref<Renderer>& r : registry) out.push_back(r.Get());
    return out;
}

void Renderer::OnEnable() { Registry().push_back(this); }

void Renderer::OnDisable() {
    auto& registry = Registry();
    const Ref<Renderer> self(this);
    std::erase(registry, self);
}

}  // namespace eng
