// The effect templates the mission start hands over (blood, wall hits, explosions) remove themselves
// once their particles have died, so effects spawned over a long mission do not pile up.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "game/GameSetup.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(EffectTemplateTest, EveryEffectTemplateRemovesItselfAfterItsBurst) {
    eng::Engine::Reset();
    RegisterGame();
    testsupport::LogCapture log;
    for (const char* name :
         {"BloodOutGreen", "BloodOutRed", "HitWall", "PlayerBloodOut", "ZombieDieExplosion"}) {
        const std::string path = std::string("templates/effects/") + name + ".json";
        const eng::TemplateRef effect = eng::LoadTemplate(path);
        ASSERT_NE(effect, nullptr) << path << "\n" << log.All();
        eng::Ref<eng::GameObject> spawned = eng::Instantiate(effect);
        ASSERT_TRUE(spawned) << path;
        eng::Engine::Frame(1.0 / 60.0);
        EXPECT_TRUE(spawned) << path << ": gone before its burst was shown";
        for (int i = 0; i < 5 * 60 && spawned; ++i) eng::Engine::Frame(1.0 / 60.0);
        EXPECT_FALSE(spawned) << path << ": still in the scene after 5 s";
    }
    eng::Engine::Reset();
}

}  // namespace
