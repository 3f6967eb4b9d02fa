#pragma once
// Dissolves the root of an object template: its listed children move to the top of the scene, where
// they were in the world, and the root object goes.

#include <vector>

#include "engine/scene/Scene.h"

class RemoveTemplateRoot : public eng::Component {
    ENG_COMPONENT(RemoveTemplateRoot);

    std::vector<eng::Ref<eng::GameObject>> children;

protected:
    void Awake() override;
};
