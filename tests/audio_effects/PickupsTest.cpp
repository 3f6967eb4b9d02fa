// Health, ammunition and weapon pickups against a small weapon root, and the traps that reveal
// hidden objects.

#include <memory>
#include <string>
#include <vector>

#include "audio_effects/AmmoPickup.h"
#include "audio_effects/HealthPickup.h"
#include "audio_effects/MonsterTrigger.h"
#include "audio_effects/WeaponPickup.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "tests/audio_effects/AudioEffectsTest.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::AudioEffectsTest;

/// One-shots of `clip` sounding now.
int OneShots(const eng::AudioClipPtr& clip) {
    int n = 0;
    // One-shot sounds are looked for among the root objects, by name and by clip. An object that
    // is gone no longer counts, so the result is what is still sounding and not what was ever
    // played.
    for (eng::GameObject* o : eng::SceneManager::RootObjects())
        if (auto* s = o->GetComponent<eng::AudioSource>();
            o->name == "One shot audio" && s && s->clip == clip)
            ++n;
    return n;
}

// A small rig of five weapons with room for two. The pickups are sent PickUpItem directly, so no
// physics and no player input take part; the outcome is read from the inventory, the player's
// blood and the one-shot sounds.
class PickupsTest : public AudioEffectsTest {
protected:
    void SetUp() override {
        eng::Store().Close();
        AudioEffectsTest::SetUp();
        GameR::SetGameState(GameState::GAMEPLAY);
        PlayerRManager::GetPlayer()->blood = 100.0f;
        pickupSound = eng::AudioClip::Create("pickup", 1.0);
        fullSound = eng::AudioClip::Create("full", 1.0);

        eng::GameObject* player = eng::GameObject::Create("Player");
        fps = player->AddComponent<FPSPlayer>();
        fps->enabled = false;  // only its heal receiver is used
        fps->maximumHitPoints = 100.0f;

        eng::GameObject* rootObj = eng::GameObject::Create("Weapons");
        root = rootObj->AddComponent<PlayerWeapons>();
        root->enabled = false;  // the tests read its inventory; drawing is the weapon root's own business
        // Weapon i gets weaponNumber i and goes into weaponOrder at index i, so the tests can use
        // one number for both. Entry 0 neither counts towards the total nor can be dropped. With
        // maxAmmo 4 and three bullets a clip, a single magazine can already run into the limit.
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* o = eng::GameObject::Create("Weapon" + std::to_string(i));
            o->transform()->SetParent(rootObj->transform());
            auto* w = o->AddComponent<WeaponBehavior>();
            w->enabled = false;
            w->weaponNumber = i;
            w->maxAmmo = 4;
            w->bulletsPerClip = 3;
            w->addsToTotalWeaps = i != 0;
            w->droppable = i != 0;
            root->weaponOrder.push_back(o);
        }
        root->maxWeapons = 2;

        eng::GameObject* cam = eng::GameObject::Create("MainCamera");
        cam->AddComponent<eng::Camera>();
        auto* kick = cam->AddComponent<CameraKick>();
        kick->enabled = false;
        // The pickups get no reference to the player or the weapon root from the tests; the
        // camera's CameraKick holds both.
        kick->playerObj = player;
        kick->weaponObj = rootObj;
    }
    void TearDown() override {
        AudioEffectsTest::TearDown();
        GameR::SetGameState(GameState::NONE);
        eng::Store().Close();
    }

    WeaponBehavior& W(int i) { return *root->WeaponAt(i); }
    // Only adds weapons and does not take earlier ones away. The total is updated last, since it
    // is counted from the haveWeapon flags set just before.
    void Hold(std::initializer_list<int> held, int current) {
        for (int i : held) W(i).haveWeapon = true;
        root->currentWeapon = current;
        root->UpdateTotalWeapons();
    }

    template <class P>
    P* Pickup(int weaponNumber = 0) {
        eng::GameObject* o = eng::GameObject::Create("Pickup");
        o->tag = "Usable";
        auto* p = o->AddComponent<P>();
        p->pickupSound = pickupSound;
        p->fullSound = fullSound;
        // The assignment is dropped at compile time for HealthPickup, which takes no weapon
        // number.
        if constexpr (!std::is_same_v<P, HealthPickup>) p->weaponNumber = weaponNumber;
        // The pickup gets one frame before it is handed back, so it has started by the time a test
        // sends it PickUpItem.
        Frames(1);
        return p;
    }
    // Looks the object up by name, so a pickup left over from an earlier case would be taken for
    // the new one. The loops below destroy a refused pickup for that reason.
    static bool Gone(const char* name = "Pickup") { return eng::GameObject::Find(name) == nullptr; }

    eng::AudioClipPtr pickupSound, fullSound;
    FPSPlayer* fps = nullptr;
    PlayerWeapons* root = nullptr;
};

// A heal is worth 25 and stops at 100: 50 becomes 75, but 90 becomes 100 and not 115. The second
// row is refused although 100 is under the maximum of 200, because the ceiling is already reached.
TEST_F(PickupsTest, HealthHealsBelowFullAndStaysAtFull) {
    // Full is the player's maximum, or the heal ceiling when the maximum lies above it (the rig's 200).
    struct Case {
        float maximum, blood, after;
        bool used;
    } cases[] = {{100.0f, 100.0f, 100.0f, false},
                 {200.0f, 100.0f, 100.0f, false},
                 {100.0f, 50.0f, 75.0f, true},
                 {60.0f, 60.0f, 60.0f, false},
                 {200.0f, 90.0f, 100.0f, true}};
    for (const Case& c : cases) {
        fps->maximumHitPoints = c.maximum;
        PlayerRManager::GetPlayer()->blood = c.blood;
        Pickup<HealthPickup>()->SendMessage("PickUpItem");
        // Using a pickup up takes effect within the next frame, so the object is looked for only
        // after this.
        Frames(1);
        EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, c.after) << c.maximum << " " << c.blood;
        EXPECT_EQ(Gone(), c.used) << c.maximum << " " << c.blood;
        EXPECT_EQ(OneShots(c.used ? pickupSound : fullSound), 1) << c.maximum << " " << c.blood;
        if (!Gone()) eng::Destroy(eng::GameObject::Find("Pickup"));
        // A single frame of 1.5 s outlasts the 1 s clips, so the next case starts with no one-shot
        // to count.
        eng::Engine::Frame(1.5);  // the sound ends
    }
}

// The rounds added are cut at maxAmmo and the pickup is still used up: 3 + 2 gives 4, not 5. Only
// a weapon that is already at 4 refuses it.
TEST_F(PickupsTest, AmmunitionFillsUpToTheMaximumAndThenIsRefused) {
    Hold({1}, 1);
    struct Case {
        int spare, add, after;
        bool used;
    } cases[] = {{3, 1, 4, true}, {3, 2, 4, true}, {4, 1, 4, false}, {0, 1, 1, true}};
    for (const Case& c : cases) {
        W(1).ammo(c.spare);
        auto* p = Pickup<AmmoPickup>(1);
        p->ammoToAdd = c.add;
        p->SendMessage("PickUpItem");
        Frames(1);
        EXPECT_EQ(W(1).ammo(), c.after) << c.spare << " + " << c.add;
        EXPECT_EQ(Gone(), c.used) << c.spare << " + " << c.add;
        if (!Gone()) eng::Destroy(eng::GameObject::Find("Pickup"));
        Frames(1);
    }
}

TEST_F(PickupsTest, AHeldWeaponsPickupAddsAMagazinesBulletsExceptForMelee) {
    Hold({1, 2}, 1);
    W(1).ammo(2);
    Pickup<WeaponPickup>(1)->SendMessage("PickUpItem");
    Frames(1);
    EXPECT_EQ(W(1).ammo(), 4) << "2 + 3 bullets capped at 4";
    EXPECT_TRUE(Gone());

    // A swing delay above zero marks the weapon as melee. Its ammunition is set to 0, well under
    // the limit of 4, so the refusal cannot come from a full store.
    W(2).meleeSwingDelay = 0.5f;
    W(2).ammo(0);
    Pickup<WeaponPickup>(2)->SendMessage("PickUpItem");
    Frames(1);
    EXPECT_EQ(W(2).ammo(), 0);
    EXPECT_FALSE(Gone());
    EXPECT_EQ(OneShots(fullSound), 1);
}

TEST_F(PickupsTest, AFullInventoryGivesUpTheDroppableWeaponInHand) {
    // Two counted weapons are held and maxWeapons is 2, so the new one needs a place. Weapon 2 is
    // in hand and droppable, which makes it the one to go, and the total stays at 2.
    Hold({1, 2}, 2);
    Pickup<WeaponPickup>(3)->SendMessage("PickUpItem");
    Frames(1);
    EXPECT_FALSE(W(2).haveWeapon) << "the weapon in hand is given up";
    EXPECT_TRUE(W(3).haveWeapon);
    EXPECT_FALSE(W(3).dropWillDupe);
    EXPECT_EQ(root->totalWeapons, 2);
    EXPECT_TRUE(Gone());
}

TEST_F(PickupsTest, WithANonDroppableWeaponInHandTheNextHeldDroppableOneGoes) {
    // Order 0 .. 4: in hand 2 (not droppable); held 1 and 4; the search runs 2, 3, 4 before wrapping.
    W(2).droppable = false;
    // Weapon 2 is taken out of the count, so 1 and 4 alone fill the two places.
    W(2).addsToTotalWeaps = false;
    Hold({1, 2, 4}, 2);
    auto* p = Pickup<WeaponPickup>(3);
    p->SendMessage("PickUpItem");
    // Read before the next frame, as the pickup may be gone after it. Entry 3 is not held, so the
    // search passes it and stops at 4 before it can wrap round to 1.
    EXPECT_EQ(p->weaponToDrop, 4);
    Frames(1);
    EXPECT_FALSE(W(4).haveWeapon);
    EXPECT_TRUE(W(1).haveWeapon);
    EXPECT_TRUE(W(3).haveWeapon);
    EXPECT_LE(root->totalWeapons, root->maxWeapons);
}

// Both cases start with a total of 2. In the first, weapon 1 counts but cannot be dropped; in the
// second it can be dropped but does not count, so giving it up would leave 2 and 4 filling both
// places.
TEST_F(PickupsTest, WithNothingToGiveUpTheWeaponIsRefusedWithTheFullSound) {
    // In hand: entry 1. A weapon that cannot be dropped, or does not count, frees no room.
    struct Case {
        bool droppable1, counts1;
        std::vector<int> held;
    } cases[] = {{false, true, {1, 2}}, {true, false, {1, 2, 4}}};
    for (const Case& c : cases) {
        // Clears what the previous case left behind and makes weapons 1 to 4 undroppable; only
        // weapon 1 is then set again from the case, so no other weapon can be given up instead.
        for (int i : {1, 2, 3, 4}) {
            W(i).haveWeapon = false;
            W(i).droppable = false;
        }
        W(1).droppable = c.droppable1;
        W(1).addsToTotalWeaps = c.counts1;
        for (int i : c.held) W(i).haveWeapon = true;
        root->currentWeapon = 1;
        root->UpdateTotalWeapons();
        // Confirms that the inventory really is full, since with a free place the pickup would
        // have no reason to be refused.
        ASSERT_EQ(root->totalWeapons, 2);
        Pickup<WeaponPickup>(3)->SendMessage("PickUpItem");
        Frames(1);
        EXPECT_FALSE(W(3).haveWeapon);
        for (int i : c.held) EXPECT_TRUE(W(i).haveWeapon) << i;
        EXPECT_EQ(root->totalWeapons, 2) << "never more than maxWeapons";
        EXPECT_FALSE(Gone());
        EXPECT_EQ(OneShots(fullSound), 1);
        eng::Destroy(eng::GameObject::Find("Pickup"));
        eng::Engine::Frame(1.5);  // the refusal's sound ends
    }
}

TEST_F(PickupsTest, APickupOfAWeaponTheRigLacksSaysSoAndDoesNothing) {
    testsupport::LogCapture log;
    // The rig has the numbers 0 to 4, so 9 and 12 both lie past the end of weaponOrder. The
    // message must name the number asked for, so that the faulty pickup can be found from the log.
    Pickup<WeaponPickup>(9)->SendMessage("PickUpItem");
    Pickup<AmmoPickup>(12)->SendMessage("PickUpItem");
    Frames(1);
    EXPECT_NE(log.All().find("weaponNumber 9"), std::string::npos) << log.All();
    EXPECT_NE(log.All().find("weaponNumber 12"), std::string::npos) << log.All();
    EXPECT_EQ(OneShots(pickupSound) + OneShots(fullSound), 0);
}

class TrapsTest : public AudioEffectsTest {
protected:
    void SetUp() override {
        AudioEffectsTest::SetUp();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        eng::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        for (const char* name : {"Zombie1", "Zombie2"}) hidden.push_back(eng::GameObject::Create(name));
    }
    static eng::GameObject* Walker(const char* tag) {
        eng::GameObject* o = eng::GameObject::Create("Walker");
        o->tag = tag;
        // The sphere's front starts at z = -3.7 and meets the trap's face at -1 after 2.7 / 10 =
        // 0.27 s. In the 0.8 s the tests run it covers 8 m and ends at z = 4, so one walker has
        // left the box before the next is created.
        o->transform()->SetPosition({0.0f, 0.0f, -4.0f});
        o->AddComponent<eng::SphereCollider>()->radius = 0.3f;
        o->AddComponent<eng::Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});
        return o;
    }
    MonsterTrigger* Trigger(std::vector<eng::Ref<eng::GameObject>> list) {
        eng::GameObject* o = eng::GameObject::Create("Trap");
        auto* box = o->AddComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {2.0f, 2.0f, 2.0f};
        auto* t = o->AddComponent<MonsterTrigger>();
        // The list is filled before the first frame, which is when the trap hides the objects in
        // it.
        t->npcsToTrigger = std::move(list);
        return t;
    }
    std::vector<eng::Ref<eng::GameObject>> hidden;
};

TEST_F(TrapsTest, ATriggerHidesItsObjectsAndShowsThemOnceForThePlayer) {
    Trigger(hidden);
    Frames(1);
    EXPECT_FALSE(hidden[0]->activeSelf() || hidden[1]->activeSelf());
    Walker("Untagged");
    Run(0.8);
    EXPECT_FALSE(hidden[0]->activeSelf()) << "only the player springs it";
    Walker("Player");
    Run(0.8);
    EXPECT_TRUE(hidden[0]->activeSelf() && hidden[1]->activeSelf());
    // The trap removes itself after it has fired, and that is what limits it to one showing.
    EXPECT_EQ(eng::GameObject::Find("Trap"), nullptr);
}

// An empty first entry switches the whole trap off: the valid second object is not hidden in the
// first frame, and the player's entry does not use the trap up.
TEST_F(TrapsTest, ATriggerWhoseFirstEntryIsEmptyDoesNothing) {
    Trigger({eng::Ref<eng::GameObject>(), hidden[0]});
    Frames(1);
    EXPECT_TRUE(hidden[0]->activeSelf());
    Walker("Player");
    Run(0.8);
    EXPECT_NE(eng::GameObject::Find("Trap"), nullptr);
}

// This trap needs no collider or player, as it answers the ActivateObject message. It stays in the
// scene after use, so an object hidden again by hand is shown by the second message.
TEST_F(TrapsTest, AnItemTrapShowsItsObjectsOnEachUse) {
    auto* trap = eng::GameObject::Create("Chest")->AddComponent<MonsterItemTrap>();
    trap->npcsToTrigger = hidden;
    Frames(1);
    EXPECT_FALSE(hidden[1]->activeSelf());
    trap->SendMessage("ActivateObject");
    EXPECT_TRUE(hidden[1]->activeSelf());
    hidden[1]->SetActive(false);
    trap->SendMessage("ActivateObject");
    EXPECT_TRUE(hidden[1]->activeSelf());
}

}  // namespace
