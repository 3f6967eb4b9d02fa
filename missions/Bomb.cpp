/*
 * Turns a thrown grenade's first valid contact into a single burst. OnCollisionEnter filters out
 * the player's object and calls Burst, which spawns the effect, messages enemies in range and
 * destroys the grenade; bDestroyed keeps both from acting twice.
 */
#include "missions/Bomb.h"

#include <glm/geometric.hpp>
#include <string>

#include "core/GameR.h"
#include "core/PropManagerR.h"
#include "core/PropR.h"
#include "engine/log/Log.h"

ENG_DESCRIBE(Bomb) { d.Field("bombBz", &Bomb::bombBz); }

namespace {
constexpr const char* kPlayerObject = "PlayerObj";  // the thrower: no burst on its own body
}

void Bomb::OnCollisionEnter(const eng::Collision& collision) {
    const std::string other = collision.gameObject ? collision.gameObject->name : std::string();
    eng::Log("Bomb OnCollisionEnter: " + other);
    if (other == kPlayerObject || bDestroyed) return;
    Burst();
}

void Bomb::Burst() {
    if (bDestroyed) return;
    const glm::vec3 at = transform()->position();
    if (bombBz) eng::Instantiate(bombBz, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Set before any damage message goes out, so a contact or Burst call made while enemies react
    // returns at once.
    bDestroyed = true;
    const PropR* grenade = GameR::propManager ? GameR::propManager->getCurSelectedGrenades() : nullptr;
    if (!grenade) eng::LogError("Bomb: no grenade selected, the blast reaches nobody");
    // No distance is at or below -1, so without a selected grenade the effect still appears but
    // nobody is hit.
    const float radius = grenade ? static_cast<float>(grenade->getPower()) : -1.0f;
    for (const char* tag : {"Gangsters", "Zombie"})
        for (eng::GameObject* enemy : eng::GameObject::FindGameObjectsWithTag(tag))
            if (glm::distance(enemy->transform()->position(), at) <= radius)
                enemy->SendMessage("ApplyDamage", false, eng::SendMessageOptions::RequireReceiver);
    eng::Destroy(gameObject());
}
