// The thrown grenade: it bursts at its first contact with anything but the player's own object and
// sends one head-shot-free hit to every gangster and zombie within the selected grenade's radius.

#include <string>
#include <vector>

#include "core/PropManagerR.h"
#include "core/PropR.h"
#include "missions/Bomb.h"
#include "tests/missions/ZombieTestWorld.h"

namespace {

struct BlastProbe : eng::Component {
    ENG_COMPONENT(BlastProbe);
    std::vector<bool> hits;
    void ApplyDamage(bool bHitHead) { hits.push_back(bHitHead); }
};
ENG_DESCRIBE(BlastProbe) { d.Message("ApplyDamage", &BlastProbe::ApplyDamage); }

class GrenadeTest : public zombietest::World {
protected:
    BlastProbe* Target(const char* tag, const glm::vec3& at) {
        eng::GameObject* o = Node(std::string(tag) + "Target", at, nullptr);
        o->tag = tag;
        return o->AddComponent<BlastProbe>();
    }
    float Radius() const {
        const PropR* grenade = GameR::propManager->getCurSelectedGrenades();
        return grenade ? static_cast<float>(grenade->getPower()) : 0.0f;
    }
};

TEST_F(GrenadeTest, ABurstReachesEveryLivingEnemyWithinTheRadiusOnce) {
    const float radius = Radius();
    ASSERT_GT(radius, 1.0f);
    eng::GameObject* grenade = Spawn("templates/Grenade.json", {0.0f, 2.0f, 20.0f});
    ASSERT_NE(grenade, nullptr);
    Bomb* bomb = grenade->GetComponent<Bomb>();
    eng::Ref<eng::GameObject> ref(grenade);

    // Its own thrower's body does not set it off.
    eng::Collision touch;
    touch.gameObject = player;
    bomb->OnCollisionEnter(touch);
    EXPECT_FALSE(bomb->bDestroyed);

    Frames(0.2f);
    const glm::vec3 at = grenade->transform()->position();
    bomb->enabled = false;  // hold it there while the targets take their places
    const struct {
        const char* tag;
        glm::vec3 offset;
        bool reached;
    } cases[] = {
        {"Gangsters", {radius, 0.0f, 0.0f}, true},  // exactly at the radius
        {"Zombie", {0.0f, 0.0f, -radius * 0.5f}, true},
        {"Zombie", {0.0f, radius * 0.8f, radius * 0.8f}, false},  // in three dimensions: beyond
        {"Gangsters", {radius + 0.05f, 0.0f, 0.0f}, false},
        {"GangstersDeath", {1.0f, 0.0f, 0.0f}, false},  // a body
        {"Player", {0.5f, 0.0f, 0.0f}, false},
    };
    std::vector<BlastProbe*> targets;
    for (const auto& c : cases) targets.push_back(Target(c.tag, at + c.offset));
    bomb->enabled = true;
    bomb->Burst();
    bomb->Burst();  // a second contact in the same step
    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(targets[i]->hits, cases[i].reached ? std::vector<bool>{false} : std::vector<bool>{});
    }
    EXPECT_FALSE(eng::GameObject::FindGameObjectsWithTag("EF").empty()) << "the blast effect";
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(GrenadeTest, ItBurstsWhenItLands) {
    BlastProbe* zombie = Target("Zombie", {0.5f, 0.0f, 20.0f});
    eng::Ref<eng::GameObject> grenade(Spawn("templates/Grenade.json", {0.0f, 3.0f, 20.0f}));
    Frame();
    EXPECT_TRUE(zombie->hits.empty());  // still in the air
    for (int i = 0; i < 120 && grenade; ++i) Frame();
    EXPECT_FALSE(grenade);
    EXPECT_EQ(zombie->hits, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Bomb OnCollisionEnter: Floor")) << log.All();
}

}  // namespace
