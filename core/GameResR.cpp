/*
 * Binds the resource fields of the mission scene to the names the engine knows them by, and logs
 * when the holder is destroyed.
 */
#include "core/GameResR.h"

#include "engine/log/Log.h"

// Each quoted name is a key separate from the C++ member name, so renaming a member leaves its key
// as it was.
ENG_DESCRIBE(GameResR) {
    d.Field("weapons", &GameResR::weapons);
    d.Field("maps", &GameResR::maps);
    d.Field("hitWallEffect", &GameResR::hitWallEffect);
    d.Field("bloodOutEffectGreen", &GameResR::bloodOutEffectGreen);
    d.Field("bloodOutEffectRed", &GameResR::bloodOutEffectRed);
    d.Field("playerbloodOutEffect", &GameResR::playerbloodOutEffect);
    d.Field("fireEffect", &GameResR::fireEffect);
    d.Field("zombieDieExplosion", &GameResR::zombieDieExplosion);
    d.Field("decoy", &GameResR::decoy);
    d.Field("skybox1", &GameResR::skybox1);
    d.Field("skybox2", &GameResR::skybox2);
    d.Field("lineEf", &GameResR::lineEf);
    d.Field("ProjectileTemplate", &GameResR::ProjectileTemplate);
}

void GameResR::OnDestroy() { eng::Log("GameResR Destroy"); }
