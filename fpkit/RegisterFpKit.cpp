#include "fpkit/RegisterFpKit.h"

#include "engine/scene/Scene.h"
#include "fpkit/MuzzleFlash.h"
#include "fpkit/ObjectPool.h"
#include "fpkit/PooledObject.h"
#include "fpkit/Projectile.h"
#include "fpkit/TracerLine.h"

void RegisterFpKit() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::RegisterComponent<MuzzleFlash>();
    eng::RegisterComponent<PooledObject>();
    eng::RegisterComponent<TracerLine>();
    eng::RegisterComponent<Projectile>();
    // The pools' objects go with their scene; the pools forget them there and at every reset.
    eng::SceneManager::AddSceneLoadedListener([](const std::string&, int) { ObjectPool::Prune(); });
    eng::RegisterClassFields<ObjectPool>("ObjectPool");
}
