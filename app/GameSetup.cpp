/*
 * Prepares the process for a game in two separate steps. RegisterGame fills the registries and
 * does its work once per process, however often it is called. InstallPlatform sets up the services
 * a run needs and has no such guard, so each call installs them again.
 */
#include "app/GameSetup.h"

#include "audio_effects/RegisterAudioEffects.h"
#include "core/RegisterCore.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/RegisterNav.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysics.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/RegisterServices.h"
#include "engine/ui/RegisterUi.h"
#include "fpkit/RegisterFpKit.h"
#include "missions/RegisterMissions.h"
#include "player/RegisterPlayer.h"
#include "screens/RegisterScreens.h"
#include "sdk/RegisterSdk.h"

void RegisterGame() {
    static bool done = false;
    if (done) return;
    // Set before the modules run, so a call made from inside one of them returns at once instead
    // of registering everything twice.
    done = true;
    // The engine's areas first: the game's types and content build on theirs.
    eng::RegisterPhysics();
    eng::RegisterAnim();
    eng::RegisterNav();
    eng::RegisterAudio();
    eng::RegisterRender();
    RegisterFpKit();
    eng::RegisterUi();
    eng::RegisterServices();
    RegisterCore();
    RegisterPlayer();
    RegisterMissions();
    RegisterScreens();
    RegisterAudioEffects();
    RegisterSdk();
}

bool InstallPlatform(const std::string& rendererName) {
    eng::Input::Install();
    // Each failure returns at once, and what was installed before it stays in place: without
    // physics, input is already installed.
    if (!eng::Physics::Install("bullet")) return false;
    if (!eng::NavMesh::Install("recast")) return false;
    auto renderer = eng::CreateRenderer(rendererName);
    if (!renderer) return false;
    eng::RenderSystem::Install(std::move(renderer));
    return true;
}
