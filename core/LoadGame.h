#pragma once
// Makes sure a mission scene has its gameplay root: instantiates the template when no object
// tagged "GamePlay" exists yet.

#include "engine/scene/Scene.h"

class LoadGame : public eng::Component {
    ENG_COMPONENT(LoadGame);

    void EnsureGameplayRoot();

    eng::TemplateRef game;  // the gameplay root template

protected:
    void Start() override { EnsureGameplayRoot(); }
};
