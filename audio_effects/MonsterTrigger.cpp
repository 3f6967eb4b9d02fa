/*
 * Hides a list of objects at the start and shows them when the player enters or the item is used.
 * Both components go through SetActiveAll, which skips references whose object is gone.
 */
#include "audio_effects/MonsterTrigger.h"

#include "engine/physics/components/PhysicsComponents.h"

ENG_DESCRIBE(MonsterTrigger) { d.Field("npcsToTrigger", &MonsterTrigger::npcsToTrigger); }

ENG_DESCRIBE(MonsterItemTrap) {
    d.Field("npcsToTrigger", &MonsterItemTrap::npcsToTrigger);
    d.Message("ActivateObject", &MonsterItemTrap::ActivateObject);
}

namespace {
void SetActiveAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (eng::GameObject* g = o.Get()) g->SetActive(active);
}

// Only the first entry decides: if it is empty or gone, Start hides nothing and the trigger
// ignores the player, even when later entries exist.
bool FirstExists(const std::vector<eng::Ref<eng::GameObject>>& objects) {
    return !objects.empty() && objects.front();
}
}  // namespace

void MonsterTrigger::Start() {
    if (FirstExists(npcsToTrigger)) SetActiveAll(npcsToTrigger, false);
}

void MonsterTrigger::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject()->CompareTag("Player") || !FirstExists(npcsToTrigger)) return;
    SetActiveAll(npcsToTrigger, true);
    eng::Destroy(gameObject());
}

void MonsterItemTrap::Start() {
    if (FirstExists(npcsToTrigger)) SetActiveAll(npcsToTrigger, false);
}

void MonsterItemTrap::ActivateObject() { SetActiveAll(npcsToTrigger, true); }
