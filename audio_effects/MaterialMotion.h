#pragma once
// Animates the shared materials of its object's renderer by layers: each layer drives one shader
// property of one material from curves or a gradient over game time, and layers that drive the same
// property are combined (floats and texture offsets add up, colours average). Writing into the shared
// materials animates every object that uses them, without per-object copies.

#include <cstddef>
#include <vector>

#include "audio_effects/MotionLayer.h"
#include "engine/scene/Scene.h"

namespace MaterialMotion {

class MaterialMotion : public eng::Component {
    ENG_COMPONENT(MaterialMotion);

    bool mUpdate = true;  // also animate outside play (in the editor)
    std::vector<MotionLayer> mLayers;
    /// Per layer in list order: that layer, then every other layer that shares its target (indices
    /// into mLayers). Rebuilt from mLayers by UpdateMapping.
    std::vector<std::vector<size_t>> mMapping;
    int mMaterialCount = 0;  // the renderer's material count at the last successful index check

    void AddLayer();
    void RemoveLayer(const MotionLayer* layer);
    void RemoveLayer(int index);
    void UpdateMapping();
    /// Clamps each group's first layer into the renderer's materials; false when there are none.
    bool ValidateMaterialIndices();
    void UpdateMaterials();
    /// Each component reduced modulo 1 (keeping its sign), written back into `v` and returned.
    static glm::vec2 WrapVector2(glm::vec2& v);
    /// The editor's reset: one default layer.
    void Reset();

    static constexpr const char* kDuplicateWarning = "MaterialMotion script already added to gameobject: ";

protected:
    void Start() override;
    void Update() override;

private:
    size_t MaterialCount() const;
    bool removing = false;  // a duplicate on its object, going at the end of the frame
};

}  // namespace MaterialMotion
