/*
 * Passes the player's component types to RegisterComponentTypes in two groups, body and weapons,
 * and then registers the class-level fields of five of these types under their names.
 */
#include "player/RegisterPlayer.h"

#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"
#include "player/AmmoText.h"
#include "player/ArmR.h"
#include "player/CameraKick.h"
#include "player/CameraSliderClick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FireBtnClick.h"
#include "player/Footsteps.h"
#include "player/GunSway.h"
#include "player/HealthText.h"
#include "player/HelpText.h"
#include "player/HorizontalBob.h"
#include "player/Ironsights.h"
#include "player/Joystick.h"
#include "player/LevelLoadFade.h"
#include "player/MoveR.h"
#include "player/PainFade.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/ShellEjection.h"
#include "player/SmoothMouseLook.h"
#include "player/SniperAnim.h"
#include "player/VerticalBob.h"
#include "player/WeaponAnimR.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponEffects.h"
#include "player/WorldRecenter.h"

// There is no "done" flag here: a second call runs all the registrations again, so repeated calls
// rely on the called templates accepting a type they already know.
void RegisterPlayer() {
    // The body and view.
    RegisterComponentTypes<FPSPlayer, PainFade, HealthText, FPSRigidBodyWalker, SmoothMouseLook, CameraKick,
                           HorizontalBob, VerticalBob, GunSway, WorldRecenter, MoveR, Joystick, FireBtnClick,
                           CameraSliderClick, ArmR, HelpText, AmmoText, LevelLoadFade, Footsteps>();
    // The weapons and the profile holder.
    RegisterComponentTypes<WeaponBehavior, PlayerWeapons, Ironsights, ShellEjection, WeaponEffects,
                           WeaponAnimR, SniperAnim, PlayerRManager>();
    // These fields belong to the class, not to one component. PlayerRManager, for instance, holds
    // the profile and its arm, sight and setup references in static members that all its instances
    // share.
    eng::RegisterClassFields<PlayerRManager>("PlayerRManager");
    eng::RegisterClassFields<ArmR>("ArmR");
    eng::RegisterClassFields<FireBtnClick>("FireBtnClick");
    eng::RegisterClassFields<CameraSliderClick>("CameraSliderClick");
    eng::RegisterClassFields<SmoothMouseLook>("SmoothMouseLook");
}
