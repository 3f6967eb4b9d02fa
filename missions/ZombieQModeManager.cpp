#include "missions/ZombieQModeManager.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(ZombieQModeManager) { d.Method("CreateQZombies", &ZombieQModeManager::CreateQZombies); }

void ZombieQModeManager::CreateQZombies() { eng::Log("ZombieQModeManager: CreateQZombies"); }

void ZombieQModeManager::ResetStatics() {
    zombieQModeManager.Reset();
    curSelectLevel = 1;
}
