/*
 * Makes the missions' classes known to the engine in two passes: first the component types, then
 * the class-level fields of those that share state between instances. Each class in the second
 * pass also stands in one of the type lists of the first. It keeps no state of its own.
 */
#include "missions/RegisterMissions.h"

#include "audio_effects/ZBSound.h"
#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "missions/Bomb.h"
#include "missions/BreakBomb.h"
#include "missions/BreakBombModeManager.h"
#include "missions/Egg.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterGunSound.h"
#include "missions/GangsterQ.h"
#include "missions/GangsterQAnim.h"
#include "missions/GangsterQModeManager.h"
#include "missions/Hostage.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/NumericalBreakBombModeManager.h"
#include "missions/RoleI.h"
#include "missions/RoleImp.h"
#include "missions/TargetCamera.h"
#include "missions/Terrorist.h"
#include "missions/Terrorist2.h"
#include "missions/TestTarget.h"
#include "missions/ZombieQ.h"
#include "missions/ZombieQAnim.h"
#include "missions/ZombieQModeManager.h"

void RegisterMissions() {
    RegisterComponentTypes<LevelModeManager, BreakBombModeManager, HostageRescueModeManager,
                           GangsterQModeManager, EliteQModeManager, ZombieQModeManager,
                           NumericalBreakBombModeManager, TestTarget, RoleI, RoleImp, Terrorist, Terrorist2,
                           ZombieQ>();
    // The lists differ only in grouping; a new component type can join whichever call suits it.
    RegisterComponentTypes<ZombieQAnim, ZBSound, TargetCamera, Egg, Bomb, GangsterQ, GangsterSniperQ,
                           GangsterKnifeQ, GangsterQAnim>();
    RegisterComponentTypes<BreakBomb, Hostage>();  // the bomb and hostage missions' objects
    // The terrorist variants are separate types, so each needs its own entry beside the Terrorist
    // and Terrorist2 entries above.
    RegisterComponentTypes<TerroristForBreakBomb, TerroristForBreakBomb2, TerroristForLevel,
                           TerroristForResuedHostage, TerroristForResuedHostage2, TerroristForElite,
                           QGangsterSoundController, GangsterSoundControllerNew>();
    // The string is written by hand and not derived from the type, so a renamed class needs both
    // changed together.
    eng::RegisterClassFields<LevelModeManager>("LevelModeManager");
    eng::RegisterClassFields<BreakBombModeManager>("BreakBombModeManager");
    eng::RegisterClassFields<HostageRescueModeManager>("HostageRescueModeManager");
    eng::RegisterClassFields<GangsterQModeManager>("GangsterQModeManager");
    eng::RegisterClassFields<EliteQModeManager>("EliteQModeManager");
    eng::RegisterClassFields<ZombieQModeManager>("ZombieQModeManager");
    eng::RegisterClassFields<Hostage>("Hostage");
    // RoleI hands over its shared player references and tags through DescribeStatics; its instance
    // fields are described separately in ENG_DESCRIBE.
    eng::RegisterClassFields<RoleI>("RoleI");
    eng::RegisterClassFields<RoleImp>("RoleImp");
    eng::RegisterClassFields<TargetCamera>("TargetCamera");
    eng::RegisterClassFields<Egg>("Egg");
    eng::RegisterClassFields<TerroristForResuedHostage>("TerroristForResuedHostage");
    eng::RegisterClassFields<TerroristForResuedHostage2>("TerroristForResuedHostage2");
}
