// The weapon-model relays of the simple setup: the fire interval a draw sets, one "setShoot" per clip
// they start, the grenade's pin-throw-deploy chain and the shell-by-shell reload of weapon 9.

#include <vector>

#include "WeaponTestSupport.h"
#include "core/GameR.h"
#include "engine/anim/Animation.h"
#include "player/PlayerRManager.h"
#include "player/SniperAnim.h"
#include "player/WeaponAnimR.h"

namespace weapontest {
namespace {

/// Stands in for the simple setup and the weapon-model sound controllers above a model.
class RelayListener : public eng::Component {
    ENG_COMPONENT(RelayListener);
    // Keeps the arrival time with the value, so the reload tests can measure the report against
    // the start of the reload.
    void setShoot(bool b) { readies.push_back({eng::Time::time(), b}); }
    void InsertshellSound() { inserts.push_back(eng::Time::time()); }
    void BoltpullSound() { ++bolts; }
    struct Ready {
        float time;
        bool value;
    };
    std::vector<Ready> readies;
    std::vector<float> inserts;
    int bolts = 0;
};

// Messages find their method by these strings, so a renamed method must keep its string here or
// the listener records nothing.
ENG_DESCRIBE(RelayListener) {
    d.Message("setShoot", &RelayListener::setShoot);
    d.Message("InsertshellSound", &RelayListener::InsertshellSound);
    d.Message("BoltpullSound", &RelayListener::BoltpullSound);
}

class RelayTest : public WeaponTest {
protected:
    // Registration comes before any test calls MakeModel, which adds the listener by type.
    void SetUp() override {
        WeaponTest::SetUp();
        eng::RegisterComponent<RelayListener>();
    }

    // Builds a parent holding the listener and a child holding the clips and the relay, the shape
    // in which the relay's messages reach the listener. The relay is added last, when the
    // Animation and its clips are already in place. Each call makes a new setup and points
    // listener at the new one.
    template <class Relay>
    Relay& MakeModel(const std::string& name, float shotLength = 1.0f, float reloadLength = 2.0f) {
        eng::GameObject* setup = eng::GameObject::Create("Setup");
        listener = setup->AddComponent<RelayListener>();
        eng::GameObject* model = eng::GameObject::Create(name);
        model->transform()->SetParent(setup->transform(), false);
        auto* clips = model->AddComponent<eng::Animation>();
        // Nothing may play until the relay starts it, since a test below expects a model that
        // stays still.
        clips->playAutomatically = false;
        const struct {
            const char* clip;
            float length;
        } table[] = {{"idle", 1.0f},    {"draw", 0.5f},  {"deploy", 0.4f},    {"shoot1", shotLength},
                     {"pullpin", 0.5f}, {"throw", 0.4f}, {"shootfast", 0.3f}, {"reload", reloadLength}};
        for (const auto& c : table) clips->AddClip(std::make_shared<eng::AnimationClip>(c.clip, c.length));
        return *model->AddComponent<Relay>();
    }

    // Call it before the relay acts: the draw test reads the interval back from the selected
    // weapon, and the tests for guns 8 and 9 depend on the selection too.
    static void SelectGun(int gun) { PlayerRManager::GetPlayer()->curSelectedGun = gun; }

    // Belongs to the scene, not to the fixture, and refers to the model made last.
    RelayListener* listener = nullptr;
};

TEST_F(RelayTest, ADrawSetsTheFireIntervalFromTheModel) {
    const struct {
        bool sniper;
        const char* model;
        float interval;
    } cases[] = {{false, "v_ak47", 0.22f},
                 {true, "v_m249_desert", 0.067f},
                 {true, "v_sfgun", 0.11f},
                 {true, "v_spas12ex2_2", 0.66f},
                 {true, "v_awp", 0.22f}};
    // The selection stays the same for all rows, so the interval can differ only through the model
    // name and the relay class. The last row expects 0.22 again after 0.66, which shows that a
    // draw overwrites the value left by the one before.
    SelectGun(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        WeaponAnimR& relay = c.sniper ? MakeModel<SniperAnim>(c.model) : MakeModel<WeaponAnimR>(c.model);
        relay.draw();
        EXPECT_NEAR(GameR::weaponManager->GetCurSelectWeapon()->shootingInterval, c.interval, 1e-5f);
        EXPECT_TRUE(relay.GetComponent<eng::Animation>()->IsPlaying("draw"));
    }
}

TEST_F(RelayTest, EveryClipItStartsIsReportedOnceWhenItEnds) {
    SelectGun(4);
    WeaponAnimR& relay = MakeModel<WeaponAnimR>("v_ak47", 0.5f);
    Frames(1);
    EXPECT_TRUE(listener->readies.empty()) << "nothing pending at first";
    // The clip lasts 0.5 s: nothing is reported at 0.3 s, one report has come by 0.7 s, and a
    // further second brings no repeat.
    relay.shoot1();
    Run(0.3f);
    EXPECT_TRUE(listener->readies.empty());
    Run(0.4f);
    ASSERT_EQ(listener->readies.size(), 1u);
    EXPECT_TRUE(listener->readies[0].value);
    Run(1.0f);
    EXPECT_EQ(listener->readies.size(), 1u);
}

TEST_F(RelayTest, AReloadReachingAnOrdinaryModelDoesNothing) {
    SelectGun(4);
    WeaponAnimR& relay = MakeModel<WeaponAnimR>("v_ak47");
    // The model does have a "reload" clip, so its silence comes from the relay and not from a
    // missing clip.
    relay.SendMessage("reload");
    Run(0.5f);
    EXPECT_FALSE(relay.GetComponent<eng::Animation>()->isPlaying());
    EXPECT_TRUE(listener->readies.empty());
}

TEST_F(RelayTest, TheGrenadePullsThePinThrowsAndDrawsTheNext) {
    SelectGun(8);
    WeaponAnimR& relay = MakeModel<WeaponAnimR>("v_grenade");
    const eng::Animation* clips = relay.GetComponent<eng::Animation>();
    // One call runs three clips: the pin for 0.5 s, the throw until 0.9 s and the deploy until 1.3
    // s. The checks at 0.65 s and 1.15 s fall inside the second and third clips, and the last one
    // at 1.65 s falls after the chain.
    relay.shoot1();
    EXPECT_TRUE(clips->IsPlaying("pullpin"));
    Run(0.65f);
    EXPECT_TRUE(clips->IsPlaying("throw"));
    Run(0.5f);
    EXPECT_TRUE(clips->IsPlaying("deploy"));
    Run(0.5f);
    // Three clips have ended but one report is expected, so the pin and the throw must not report
    // on their own.
    EXPECT_EQ(listener->readies.size(), 1u) << "ready once the next grenade is drawn";
}

TEST_F(RelayTest, WeaponNineReloadsShellByShell) {
    SelectGun(SniperAnim::kShellByShellWeapon);
    SniperAnim& relay = MakeModel<SniperAnim>("v_m3", 1.0f, 2.0f);
    const float start = eng::Time::time();
    relay.reload();
    // Stops between the last insert and the bolt. Inserts come at 0.1 s and 0.6 s, and the count
    // of two rules out a third before 1.4 s.
    Run(1.4f);
    ASSERT_EQ(listener->inserts.size(), 2u);
    EXPECT_NEAR(listener->inserts[0] - start, 0.1f, 0.02f);
    EXPECT_NEAR(listener->inserts[1] - start, 0.6f, 0.02f);
    EXPECT_TRUE(listener->readies.empty());
    Run(0.3f);  // the bolt at 1.5 s, the clip still plays
    EXPECT_EQ(listener->bolts, 1);
    EXPECT_TRUE(listener->readies.empty());
    Run(0.4f);  // the 2 s clip ends
    ASSERT_EQ(listener->readies.size(), 1u);
    EXPECT_GE(listener->readies[0].time - start, 2.0f);
}

TEST_F(RelayTest, AShortReloadOfWeaponNineIsReportedAfterTheBolt) {
    SelectGun(SniperAnim::kShellByShellWeapon);
    // The clip is shorter than the 1.5 s bolt here. Together with the test above this fixes the
    // rule that the report waits for the later of the two: 2.0 s with the 2 s clip, 1.5 s with
    // this one.
    SniperAnim& relay = MakeModel<SniperAnim>("v_m3", 1.0f, 0.8f);
    const float start = eng::Time::time();
    relay.reload();
    Run(1.45f);
    EXPECT_TRUE(listener->readies.empty()) << "the clip ended, but the bolt has not come";
    Run(0.1f);
    ASSERT_EQ(listener->readies.size(), 1u);
    EXPECT_GE(listener->readies[0].time - start, 1.5f);
}

TEST_F(RelayTest, ShootFastPingPongsAndIsNotRestarted) {
    SelectGun(4);
    WeaponAnimR& relay = MakeModel<WeaponAnimR>("v_ak47");
    relay.shootFast();
    eng::Animation* clips = relay.GetComponent<eng::Animation>();
    // The state is read live through this pointer, so the later checks see the time move without
    // fetching it again.
    const eng::AnimationState* fast = clips->GetState("shootfast");
    EXPECT_EQ(fast->wrapMode, eng::WrapMode::PingPong);
    EXPECT_FLOAT_EQ(fast->speed, 2.5f);
    // At speed 2.5 this advances the 0.3 s clip by about 0.25 s, far enough from zero for a
    // restart to show as a changed time.
    Run(0.1f);
    const float t = fast->time();
    relay.shootFast();
    EXPECT_FLOAT_EQ(fast->time(), t);
}

}  // namespace
}  // namespace weapontest
