/*
 * Evaluates the layers at the current game time on each Update and writes the combined values into
 * the renderer's shared materials. UpdateMapping turns mLayers into groups of layers with the same
 * target, and both the index check and the writing walk those groups. The mapping must therefore
 * be rebuilt after a layer is added, removed or given another target; adding and removing here do
 * so, direct edits of mLayers do not. Material indices are clamped again only when the renderer's
 * material count changes.
 */
#include "audio_effects/MaterialMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace MaterialMotion {

ENG_DESCRIBE(MaterialMotion) {
    d.Field("mUpdate", &MaterialMotion::mUpdate);
    d.Field("mLayers", &MaterialMotion::mLayers);
    d.Field("mMaterialCount", &MaterialMotion::mMaterialCount);
}

void MaterialMotion::AddLayer() {
    mLayers.emplace_back();
    UpdateMapping();
}

// Finds the layer by address, so the pointer must point into mLayers; a copy with equal values
// matches nothing. Erasing shifts the later layers down, so pointers held to them no longer name
// the same layer.
void MaterialMotion::RemoveLayer(const MotionLayer* layer) {
    for (size_t i = 0; i < mLayers.size(); ++i) {
        if (&mLayers[i] != layer) continue;
        mLayers.erase(mLayers.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    UpdateMapping();
}

// An index out of range removes nothing, but the mapping is rebuilt either way.
void MaterialMotion::RemoveLayer(int index) {
    if (index >= 0 && static_cast<size_t>(index) < mLayers.size()) mLayers.erase(mLayers.begin() + index);
    UpdateMapping();
}

void MaterialMotion::UpdateMapping() {
    mMapping.clear();
    for (size_t i = 0; i < mLayers.size(); ++i) {
        // There is one group per layer, not per target: if layers 0 and 2 share a target, the
        // groups are {0,2}, {1} and {2,0}, and the shared property is written twice per pass.
        std::vector<size_t> group{i};
        for (size_t j = 0; j < mLayers.size(); ++j)
            if (j != i && mLayers[j].SharesTarget(mLayers[i])) group.push_back(j);
        mMapping.push_back(std::move(group));
    }
}

size_t MaterialMotion::MaterialCount() const {
    const auto* renderer = GetComponent<eng::Renderer>();
    return renderer ? renderer->sharedMaterials.size() : 0;
}

bool MaterialMotion::ValidateMaterialIndices() {
    const size_t count = MaterialCount();
    // Without materials there is no index to clamp into: the layers keep theirs and nothing is written.
    if (count == 0) return false;
    const int last = static_cast<int>(count) - 1;
    // Each layer heads one group, so clamping the heads reaches them all. With two materials, an
    // index of 5 becomes 1 and -1 becomes 0.
    for (const auto& group : mMapping)
        if (!group.empty() && group.front() < mLayers.size())
            mLayers[group.front()].mMaterialID = std::clamp(mLayers[group.front()].mMaterialID, 0, last);
    mMaterialCount = static_cast<int>(count);
    return true;
}

void MaterialMotion::UpdateMaterials() {
    auto* renderer = GetComponent<eng::Renderer>();
    if (!renderer) return;
    const auto& materials = renderer->sharedMaterials;
    const float t = eng::Time::time();
    for (const auto& group : mMapping) {
        // Guards against layers edited since the mapping was built.
        if (group.empty() ||
            std::any_of(group.begin(), group.end(), [&](size_t i) { return i >= mLayers.size(); }))
            continue;
        const MotionLayer& head = mLayers[group.front()];
        // Still needed after clamping: with no materials and a stored count of 0, Update comes
        // here without a successful index check.
        if (head.mMaterialID < 0 || static_cast<size_t>(head.mMaterialID) >= materials.size()) continue;
        eng::Material* material = materials[static_cast<size_t>(head.mMaterialID)].get();
        if (!material) continue;
        switch (head.mMotionProperty) {
            case MotionPropertyType::Float:
            case MotionPropertyType::Range: {
                float sum = 0.0f;
                for (size_t i : group) sum += mLayers[i].FloatValue(t);
                material->SetFloat(head.mShaderProperty, sum);
                break;
            }
            case MotionPropertyType::Color: {
                glm::vec4 sum(0.0f);
                for (size_t i : group) sum += mLayers[i].ColorValue(t);
                // Dividing by the group size averages alpha as well: reds of 1.0 and 0.2 write
                // 0.6.
                material->SetColor(head.mShaderProperty, sum / static_cast<float>(group.size()));
                break;
            }
            case MotionPropertyType::TexEnv: {
                glm::vec2 sum(0.0f);
                for (size_t i : group) sum += mLayers[i].VectorValue(t);
                // Only offsets are wrapped, since a scale of 2 reduced modulo 1 would become 0.
                if (head.mTextureMotionType == TextureMotionType::scale)
                    material->SetTextureScale(head.mShaderProperty, sum);
                else
                    material->SetTextureOffset(head.mShaderProperty, WrapVector2(sum));
                break;
            }
            case MotionPropertyType::Vector:
                break;
        }
    }
}

glm::vec2 MaterialMotion::WrapVector2(glm::vec2& v) {
    v = glm::vec2(std::fmod(v.x, 1.0f), std::fmod(v.y, 1.0f));
    return v;
}

// AddLayer rebuilds the mapping, which ValidateMaterialIndices walks, so it has to come first.
void MaterialMotion::Reset() {
    mLayers.clear();
    AddLayer();
    ValidateMaterialIndices();
}

void MaterialMotion::Start() {
    const auto others = GetComponents<MaterialMotion>();
    // Destroy takes effect only at the end of the frame, so components already on their way out
    // are left out of the count. With two on one object, the first to start counts two and goes;
    // the second then counts one and stays.
    const auto staying =
        std::count_if(others.begin(), others.end(), [](const MaterialMotion* m) { return !m->removing; });
    if (staying > 1) {
        eng::LogWarning(std::string(kDuplicateWarning) + gameObject()->name);
        removing = true;
        enabled = false;
        eng::Destroy(this);
        return;
    }
    UpdateMapping();
    ValidateMaterialIndices();
}

void MaterialMotion::Update() {
    if (removing || mLayers.empty() || !GetComponent<eng::Renderer>()) return;
    if (static_cast<size_t>(mMaterialCount) == MaterialCount() || ValidateMaterialIndices())
        UpdateMaterials();
}

}  // namespace MaterialMotion
