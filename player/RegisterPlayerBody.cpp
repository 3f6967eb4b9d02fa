#include "player/RegisterPlayerBody.h"

#include "engine/scene/Scene.h"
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
#include "player/Joystick.h"
#include "player/LevelLoadFade.h"
#include "player/MoveR.h"
#include "player/PainFade.h"
#include "player/SmoothMouseLook.h"
#include "player/VerticalBob.h"
#include "player/WorldRecenter.h"

namespace {

void ResetPlayerBodyStatics() {
    ArmR::ResetStatics();
    FireBtnClick::ResetStatics();
    CameraSliderClick::ResetStatics();
    SmoothMouseLook::ResetStatics();
}

template <class... T>
void RegisterAll() {
    (eng::RegisterComponent<T>(), ...);
}

}  // namespace

void RegisterPlayerBodyComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAll<FPSPlayer, PainFade, HealthText, FPSRigidBodyWalker, SmoothMouseLook, CameraKick,
                HorizontalBob, VerticalBob, GunSway, WorldRecenter, MoveR, Joystick, FireBtnClick,
                CameraSliderClick, ArmR, HelpText, AmmoText, LevelLoadFade, Footsteps>();
    // The walker reads the HUD's one-shot jump and crouch commands in its physics step before the
    // player clears them in its own.
    eng::ExecutionOrder::Set("FPSRigidBodyWalker", -50);
    eng::ExecutionOrder::Set("FPSPlayer", -40);
    // The camera is placed on the player before the weapon root follows it after each frame.
    eng::ExecutionOrder::Set("CameraKick", -150);
    eng::Engine::OnReset(ResetPlayerBodyStatics);
}
