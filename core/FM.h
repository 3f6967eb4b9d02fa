#pragma once
// Marker components that scene content carries; they have no state or behaviour.

#include "engine/scene/Scene.h"

class FM : public eng::Component {
    ENG_COMPONENT(FM);
};

class test : public eng::Component {
    ENG_COMPONENT(test);
};
