#include "player/RegisterWeapons.h"

#include "engine/scene/Scene.h"
#include "player/Ironsights.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/ShellEjection.h"
#include "player/SniperAnim.h"
#include "player/WeaponAnimR.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponEffects.h"

void RegisterWeaponComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::RegisterComponent<WeaponBehavior>();
    eng::RegisterComponent<PlayerWeapons>();
    eng::RegisterComponent<Ironsights>();
    eng::RegisterComponent<ShellEjection>();
    eng::RegisterComponent<WeaponEffects>();
    eng::RegisterComponent<WeaponAnimR>();
    eng::RegisterComponent<SniperAnim>();
    eng::RegisterComponent<PlayerRManager>();
    // The weapon root picks the weapon in hand at start after the mission start has equipped it
    // (ArmR -300, GamePlayR -200 are the lead's entries).
    eng::ExecutionOrder::Set("PlayerWeapons", -100);
}
