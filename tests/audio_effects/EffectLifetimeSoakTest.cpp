// A long fight on a real mission map: the player fires for two minutes of game time while turning,
// so wall hits, blood, shells, tracers and one-shot sounds keep coming. No effect or sound object
// may outlive its time, and the scene's root count stays bounded.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "audio_effects/DestroyEffect.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "fpkit/ObjectPool.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "tests/audio_effects/MissionFixture.h"

namespace {

using audiotest::MissionFixture;

/// Seconds a shell, an impact mark or any other transient object may stay in the scene.
constexpr double kTransientLife = 10.0;

/// The longest a root object made during the fight may live: an effect its set duration, a one-shot
/// sound its clip, anything else (shells, impact marks) the transient life.
double Allowed(const eng::GameObject& o) {
    if (const auto* effect = o.GetComponent<DestroyEffect>()) return effect->duration + 0.2;
    if (o.name == "One shot audio") {
        const auto* source = o.GetComponent<eng::AudioSource>();
        return source && source->clip ? source->clip->length() + 0.2 : 0.2;
    }
    return kTransientLife;
}

class EffectLifetimeSoakTest : public MissionFixture {};

TEST_F(EffectLifetimeSoakTest, NoEffectOrSoundOutlivesItsTimeInALongFight) {
    EnterMission(1);
    std::map<const eng::GameObject*, std::pair<eng::Ref<eng::GameObject>, double>> born;
    size_t warmRoots = 0, mostRoots = 0;
    int timed = 0;
    std::set<const eng::GameObject*> scene;  // what the mission scene holds before the fight
    for (eng::GameObject* o : eng::SceneManager::RootObjects()) scene.insert(o);
    const int frames = static_cast<int>(120.0 / kFrame);
    for (int f = 0; f < frames; ++f) {
        // The player neither dies nor runs dry, so the fight goes on for the whole run.
        PlayerRManager::player->blood = 100.0f;
        // Taps on the fire button: the weapon in hand may fire once per press.
        if (f % 30 == 0) eng::Input::state().TouchDown(3, {1104, 195});
        if (f % 30 == 5) eng::Input::state().TouchUp(3);
        if (f % 300 == 0)
            if (eng::GameObject* rootObj = eng::GameObject::Find("WeaponRoot"))
                if (auto* root = rootObj->GetComponent<PlayerWeapons>())
                    if (WeaponBehavior* w = root->CurrentWeapon()) w->ammo(std::max(w->ammo(), 5));
        if (eng::GameObject* cam = eng::GameObject::Find("MainCamera"))
            if (eng::Transform* view = cam->transform()->parent()) view->Rotate({0.0f, 0.4f, 0.0f});
        Frame();
        const double now = eng::Time::time();
        const auto roots = eng::SceneManager::RootObjects();
        if (f == static_cast<int>(10.0 / kFrame)) warmRoots = roots.size();
        if (f > static_cast<int>(10.0 / kFrame)) mostRoots = std::max(mostRoots, roots.size());
        for (eng::GameObject* o : roots) {
            if (scene.contains(o)) continue;
            // The kit's pool keeps its objects for the next shot (hidden in between), and the mission's
            // gangsters live until they are killed and their wave is cleared: neither is a transient.
            if (ObjectPool::IsPooled(o) || o->CompareTag("Gangsters") || o->CompareTag("GangstersDeath"))
                continue;
            const double allowed = Allowed(*o);
            auto [it, fresh] = born.try_emplace(o, eng::Ref<eng::GameObject>(o), now);
            if (!fresh && !it->second.first) {  // a new object at the address of a removed one
                it->second = {eng::Ref<eng::GameObject>(o), now};
                fresh = true;
            }
            if (fresh) ++timed;
            ASSERT_LE(now - it->second.second, allowed) << o->name << " outlived its time";
        }
    }
    EXPECT_GT(PlayerRManager::player->shootCount, 50);
    EXPECT_GT(timed, 200) << "the fight made effects and sounds";
    EXPECT_LE(mostRoots, warmRoots + 60) << "the scene's roots keep growing";
}

}  // namespace
