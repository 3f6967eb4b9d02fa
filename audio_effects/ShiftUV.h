#pragma once
// Shifts the texture coordinates of its object's mesh once, on its own copy of the mesh, so copies of
// one prop do not look alike.

#include "engine/scene/Scene.h"

namespace MaterialMontion {

class ShiftUV : public eng::Component {
    ENG_COMPONENT(ShiftUV);

    bool random_U = false;  // draw the U shift from [0, 1] instead of using U_Offset
    bool random_V = false;
    float U_Offset = 0.0f;
    float V_Offset = 0.0f;

protected:
    void Awake() override;
};

}  // namespace MaterialMontion
