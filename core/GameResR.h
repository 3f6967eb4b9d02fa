#pragma once
// The mission scene's resource holder: weapon and map templates, impact and blood effects, the
// decoy, the muzzle fire and the enemy projectile. Everything is set in the scene content.

#include <vector>

#include "engine/scene/Scene.h"

class GameResR : public eng::Component {
    ENG_COMPONENT(GameResR);

    std::vector<eng::TemplateRef> weapons;  // weapon models, by weapon index
    std::vector<eng::TemplateRef> maps;     // map templates, by map index
    eng::TemplateRef hitWallEffect;
    eng::TemplateRef bloodOutEffectGreen;  // zombie mode
    eng::TemplateRef bloodOutEffectRed;
    eng::TemplateRef playerbloodOutEffect;
    eng::Ref<eng::GameObject> fireEffect;  // the muzzle fire's particle system
    eng::TemplateRef zombieDieExplosion;
    eng::TemplateRef decoy;
    eng::AssetPath skybox1;
    eng::AssetPath skybox2;
    eng::Ref<eng::Transform> lineEf;
    eng::TemplateRef ProjectileTemplate;

protected:
    void OnDestroy() override;
};
