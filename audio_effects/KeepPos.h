#pragma once
// Pins its object to its parent's origin, whatever moved it during the frame.

#include "engine/scene/Scene.h"

class KeepPos : public eng::Component {
    ENG_COMPONENT(KeepPos);

protected:
    void Update() override;
};
