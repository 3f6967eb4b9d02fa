/*
 * Registers the core component types, then the class-level fields of the classes that have them.
 */
#include "core/RegisterCore.h"

#include "core/AsyncSceneLoad.h"
#include "core/ExecutionOrderTable.h"
#include "core/FM.h"
#include "core/GameManagerInterface.h"
#include "core/GameManagerR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/LoadGame.h"
#include "core/LoadLevelUnDestroy.h"
#include "core/Loading.h"
#include "engine/scene/ClassFields.h"

// The two lists overlap without matching: GameManagerInterface, AsyncSceneLoad and GameManagerR
// are registered for their fields only, while GameResR, LoadGame, FM and test appear only as
// component types.
void RegisterCore() {
    RegisterComponentTypes<GameR, GamePlayR, GameResR, LoadGame, Loading, LoadLevelUnDestroy, FM, test>();
    eng::RegisterClassFields<GameR>("GameR");
    eng::RegisterClassFields<GameManagerInterface>("GameManagerInterface");
    eng::RegisterClassFields<AsyncSceneLoad>("AsyncSceneLoad");
    eng::RegisterClassFields<GamePlayR>("GamePlayR");
    eng::RegisterClassFields<GameManagerR>("GameManagerR");
    eng::RegisterClassFields<Loading>("Loading");
    eng::RegisterClassFields<LoadLevelUnDestroy>("LoadLevelUnDestroy");
}
