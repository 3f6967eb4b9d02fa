/*
 * Adds one offset to every texture coordinate of the object's own mesh as it wakes, with each axis
 * either drawn at random or taken from its field.
 */
#include "audio_effects/ShiftUV.h"

#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"

namespace MaterialMontion {

ENG_DESCRIBE(ShiftUV) {
    d.Field("random_U", &ShiftUV::random_U);
    d.Field("random_V", &ShiftUV::random_V);
    d.Field("U_Offset", &ShiftUV::U_Offset);
    d.Field("V_Offset", &ShiftUV::V_Offset);
}

void ShiftUV::Awake() {
    const float u = random_U ? eng::Random::value() : U_Offset;
    const float v = random_V ? eng::Random::value() : V_Offset;
    auto* renderer = GetComponent<eng::MeshRenderer>();
    eng::Mesh* mesh = renderer ? renderer->ownMesh() : nullptr;
    if (!mesh) {
        eng::LogWarning("ShiftUV on \"" + gameObject()->name + "\": no mesh to shift");
        return;
    }
    // The coordinates are edited in a local copy, so nothing changes until SetUV hands them back.
    std::vector<glm::vec2> uv = mesh->uv();
    for (glm::vec2& c : uv) c += glm::vec2(u, v);
    mesh->SetUV(std::move(uv));
}

}  // namespace MaterialMontion
