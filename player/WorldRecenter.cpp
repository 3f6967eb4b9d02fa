#include "player/WorldRecenter.h"

#include <glm/geometric.hpp>

#include "engine/log/Log.h"

ENG_DESCRIBE(WorldRecenter) {
    d.Field("threshold", &WorldRecenter::threshold);
    d.Field("refreshTerrain", &WorldRecenter::refreshTerrain);
}

void WorldRecenter::LateUpdate() {
    const glm::vec3 offset = transform()->position();
    if (glm::length(offset) <= threshold) return;
    worldRecenterTime = eng::Time::time();
    objects.clear();
    // Every root moves, so the player (somewhere below one of them) lands on the origin with the scene
    // around it; the full-screen images stay where they are drawn.
    for (eng::GameObject* root : eng::SceneManager::RootObjects()) {
        if (root->layer() == kScreenImageLayer) continue;
        root->transform()->SetPosition(root->transform()->position() - offset);
        objects.emplace_back(root);
    }
    eng::Log("WorldRecenter: the scene moved by " + std::to_string(-offset.x) + ", " +
             std::to_string(-offset.y) + ", " + std::to_string(-offset.z));
}
