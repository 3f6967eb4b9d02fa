#pragma once
// Layer masks as game code writes them: an int with one bit per layer (1 << layer, ~0 for all layers),
// and the table of layer names that GetMask and NameToLayer read.

#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

/// A mask of layers 0..31. Converts to and from int, so `int` fields of content and `LayerMask` mix:
///   int mask = LayerMask::GetMask({"Default", "Water"}) | (1 << 15);
///   Physics::Raycast(origin, dir, hit, 100.0f, ~0);   // every layer
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}
    operator int() const { return value; }

    /// The mask of the named layers. A name that is not in the table is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    /// The layer of a name, or -1 when no layer has that name. Names are exact (case-sensitive);
    /// a decimal number "0".."31" also names its layer.
    static int NameToLayer(std::string_view layerName);
    /// The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// Names a layer (project settings; Engine::Reset restores the built-in table, in which only
    /// layer 0 is named, "Default"). Out-of-range layers are refused with a log line.
    static void SetLayerName(int layer, std::string layerName);
};

namespace detail {
/// Engine-internal: back to the built-in table (run by Engine::Reset through the physics reset callback).
void ResetLayerNames();
}  // namespace detail

}  // namespace eng
