#include "screens/StoreVesk.h"

#include "core/GameR.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(StoreVesk) {}

void StoreVesk::ShowWeaponTab() {
    GameR::gameStateChanged = false;
    GameR::SetGameState(GameState::WEAPON);
}

void StoreVesk::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("storeScript", &storeScript);
    f.Field("LScene", &LScene, std::string("map"));
}
