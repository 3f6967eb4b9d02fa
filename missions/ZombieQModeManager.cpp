#include "missions/ZombieQModeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(ZombieQModeManager) { d.Method("CreateQZombies", &ZombieQModeManager::CreateQZombies); }

void ZombieQModeManager::CreateQZombies() { eng::Log("ZombieQModeManager: CreateQZombies"); }

void ZombieQModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("zombieQModeManager", &zombieQModeManager);
    f.Field("curSelectLevel", &curSelectLevel, 1);
}
