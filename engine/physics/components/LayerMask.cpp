/*
 * Keeps one process-wide table of layer names and turns names into layer indices and bit masks.
 * GetMask resolves its names through NameToLayer, which searches the table before it tries to read
 * the text as a number.
 */
#include "engine/physics/components/LayerMask.h"

#include <array>
#include <charconv>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/components/PhysicsScene.h"

namespace eng {

namespace {

std::array<std::string, physics::kLayerCount>& Names() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::array<std::string, physics::kLayerCount> names{"Default"};
    return names;
}

int NumberedLayer(std::string_view text) {
    int layer = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), layer);
    // The whole text must be a number: "7" and "07" give 7, while "7a", "+7" and "" give -1.
    if (error != std::errc{} || end != text.data() + text.size()) return -1;
    return layer >= 0 && layer < physics::kLayerCount ? layer : -1;
}

}  // namespace

namespace detail {
void ResetLayerNames() {
    Names() = {};
    Names()[0] = "Default";
}
}  // namespace detail

int LayerMask::NameToLayer(std::string_view layerName) {
    const auto& names = Names();
    // An empty entry means unnamed and is skipped, so an empty name finds nothing here. The lowest
    // layer wins when two share a name, and a name beats a number: if layer 3 is named "5", "5"
    // means 3.
    for (int layer = 0; layer < physics::kLayerCount; ++layer)
        if (!names[layer].empty() && names[layer] == layerName) return layer;
    return NumberedLayer(layerName);
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < physics::kLayerCount ? Names()[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= physics::kLayerCount) {
        LogError("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    PhysicsScene::AddResetCallbackOnce();
    Names()[layer] = std::move(layerName);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            LogError("LayerMask::GetMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // Shifts an unsigned 1 so that layer 31 fits. Layers 0 and 4 give 1 | 16 = 17.
        mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

}  // namespace eng
