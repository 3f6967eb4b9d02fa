// The two enemy bases on a small scene: a floor with a navigation mesh, the player with its aim point,
// a wall that blocks sight and the map's point tree. Each base gets a minimal enemy that records its
// steps and applies hits as the real enemies do.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeManagerR.h"
#include "core/PlayerR.h"
#include "core/WeaponManagerR.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "missions/IRoleStateHolder.h"
#include "missions/RoleI.h"
#include "missions/RoleImp.h"
#include "player/FPSPlayer.h"
#include "player/PlayerRManager.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr float kWeaponDamage = 50.0f;  // what the test enemies take per body hit
// Serves both as the wall's layer and as the bit in each enemy's `layerMask`: 1 << 9 is 512. The
// floor on layer 0 and the player on layer 11 lie outside that mask, so neither can block a sight
// line in these tests.
constexpr int kWallLayer = 9;

// Yaw in degrees within (-180, 180].
float Yaw(const eng::Component* c) {
    // The fold keeps checks near zero from failing at the wrap: 359.999 becomes -0.001 and 270
    // becomes -90. Exactly 180 stays 180, but a value a hair above it turns into almost -180, so a
    // test for facing backwards has to compare the absolute value.
    const float y = c->transform()->eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

// Shared by both test enemies: the steps they ran, and the damage and death path of the real ones.
template <class Base>
struct Probe : Base {
    // Filled in call order and not emptied here. A test that wants the steps of one update has to
    // clear the list first.
    std::vector<std::string> steps;
    int deaths = 0;

    void PlayFightingDestroyAi() override { steps.push_back("FightingDestroy"); }
    void PlayFightingEggAi() override { steps.push_back("FightingEgg"); }
    void PlayFindingDestroyAi() override { steps.push_back("FindingDestroy"); }
    void PlayFindingEggAi() override { steps.push_back("FindingEgg"); }
    void PlayIdleAi() override { steps.push_back("Idle"); }
    void PlayHideAi() override { steps.push_back("Hide"); }
    void PlayFightingAi() override { steps.push_back("Fighting"); }
    void PlayReadyFightAi() override { steps.push_back("ReadyFight"); }
    void PlayRandomWalkAi() override { steps.push_back("RandomWalk"); }
    void PlayFindingPlayerAi() override { steps.push_back("FindingPlayer"); }
    // The one recorder that also runs the base's step; the others replace it, so their states do
    // nothing in these tests beyond what `UpdateRole` does around the step.
    void PlayReloadAi() override {
        steps.push_back("Reload");
        Base::PlayReloadAi();
    }
    // Worked with blood 100 and defense 1: a body hit leaves 50, then a head shot takes 100 and
    // gives -50, which ends in death with blood set to 0. Blood of exactly 0 is death too. The
    // `this->` is required because `Base` is a template parameter, and plain names are not looked
    // up in such a base.
    void Killed(bool bHitHead) override {
        this->blood -= kWeaponDamage * (bHitHead ? 2.0f : 1.0f) * this->defense;
        if (this->blood > 0.0f) return;
        // Runs while the enemy is still in its old state. Die comes last because a state change
        // after it has no effect.
        this->RoleDIe();
        this->blood = 0.0f;
        // Counted without a check for an earlier death, so a value of 1 after several hits shows
        // that `ApplyDamage` stopped calling `Killed` once the enemy was dead.
        ++deaths;
        this->ChangeRoleState(RoleState::Die);
    }
};

// The hostage steps sit here and not in `Probe`, because `RoleImp` has no such methods and
// `override` would not compile for it.
struct Terror : Probe<RoleI> {
    ENG_COMPONENT(Terror);
    void NurseHostage() override { steps.push_back("NurseHostage"); }
    void SeekHostageAi() override { steps.push_back("SeekHostage"); }
};
// Names `RoleI` and not `Probe`, which has no description of its own. No message is described
// here, so the `ApplyDamage` that the hit test sends by name has to be handled through the
// described base.
ENG_DESCRIBE(Terror) { d.Base<RoleI>(); }

struct Clipped : Probe<RoleImp> {
    ENG_COMPONENT(Clipped);
};
ENG_DESCRIBE(Clipped) { d.Base<RoleImp>(); }

class EnemyBaseTest : public ::testing::Test {
protected:
    // The order matters: the physics and navigation backends come before `BuildScene`, which bakes
    // the mesh, and the managers come before the lines that set their mode, map and weapon price.
    void SetUp() override {
        eng::SetLogToStderr(false);
        eng::Store().Close();
        RegisterGame();
        eng::Engine::Reset();
        // Saved before the first assertion below. When one of those fails, gtest skips the test
        // body but still runs `TearDown`, which then has the right directory to restore.
        previousDataDir = eng::DataDir();
        eng::SetDataDir(GAME_DATA_DIR);  // the weapon catalogue prices the kill reward
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        ASSERT_TRUE(eng::NavMesh::Install("recast"));
        GameR::gameManager = std::make_unique<GameManagerR>();
        GameR::modeManager = std::make_unique<ModeManagerR>();
        GameR::modeManager->curMode = GameMode::LevelMode;
        GameR::weaponManager = std::make_unique<WeaponManagerR>();
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::mapManager->SetCurMapIndex(2);
        GameR::SetGameState(GameState::GAMEPLAY);
        PlayerR& profile = *PlayerRManager::GetPlayer();
        profile.setCurSelectedGun(4);
        profile.blood = 100.0f;
        WeaponR& gun = *GameR::weaponManager->GetCurSelectWeapon();
        gun.clipPrice = 300;  // 10 coins a bullet; the level mode pays twice that per hit
        gun.bulletsPerClip = 30;
        // An assertion that fails inside `BuildScene` leaves just that function, so the tag lines
        // below still run. The test body is skipped all the same, because gtest checks for fatal
        // failures after `SetUp`.
        BuildScene();
        // Each base keeps its own static tags and its own static `towardPlayer`, so both have to
        // be set. The strings must match the tags that `BuildScene` gives the player and the aim
        // point.
        RoleI::SetPlayerTag("Player");
        RoleI::SetTowardTag("TowardTo");
        RoleImp::SetPlayerTag("Player");
        RoleImp::SetTowardTag("TowardTo");
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetDataDir(previousDataDir);
        eng::Store().Close();
        eng::SetLogToStderr(true);
    }

    static eng::GameObject* Box(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                                int layer = 0) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(center);
        object->AddComponent<eng::BoxCollider>()->size = size;
        return object;
    }
    static eng::GameObject* Node(const std::string& name, const glm::vec3& at, eng::GameObject* parent) {
        eng::GameObject* object = eng::GameObject::Create(name);
        // Parent first, then the world position. Without keeping the world position, parenting
        // reinterprets the coordinates as local: the aim point set to z = 8 before joining the
        // player at z = 8 would end at z = 16.
        object->transform()->SetParent(parent->transform(), false);
        object->transform()->SetPosition(at);
        return object;
    }

    void BuildScene() {
        // The centre at -0.5 and the height of 1 put the walking surface at y = 0. It reaches 20 m
        // from the origin along x and z, so the points of Map1 at 30 lie off the floor.
        Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        // Baked while the floor is the only collider. The player added below and the wall that the
        // sight test adds later are therefore not part of the mesh.
        ASSERT_TRUE(eng::NavMesh::BuildFromScene());
        player = eng::GameObject::Create("Player");
        player->tag = "Player";
        player->SetLayer(11);
        player->transform()->SetPosition({0.0f, 0.0f, 8.0f});
        player->AddComponent<eng::CapsuleCollider>()->height = 1.8f;
        player->AddComponent<FPSPlayer>()->enabled = false;  // its damage receiver is all the test needs
        aim = Node("Aim", {0.0f, 1.5f, 8.0f}, player);
        aim->tag = "TowardTo";

        // The tree that the bases search by tag: a node per map, named after the map index, with
        // `FreePoint` and `HidePoint` below it. A point node counts as a destination itself, and
        // so do its active children.
        eng::GameObject* points = eng::GameObject::Create("Points");
        points->tag = "GenerateGangstersPoints";
        eng::GameObject* map1 = Node("Map1", {}, points);  // another map's points are never drawn
        Node("FreePoint", {30.0f, 0.0f, 30.0f}, map1);
        Node("HidePoint", {30.0f, 0.0f, -30.0f}, map1);
        eng::GameObject* map2 = Node("Map2", {}, points);
        eng::GameObject* free = Node("FreePoint", {-5.0f, 0.0f, -5.0f}, map2);
        Node("F1", {-6.0f, 0.0f, -2.0f}, free);
        // Placed last on purpose for the highest draw: if inactive children were collected, that
        // draw would pick (-7, 0, -1) instead of F1 and the destination checks would fail.
        Node("Off", {-7.0f, 0.0f, -1.0f}, free)->SetActive(false);
        Node("HidePoint", {5.0f, 0.0f, -5.0f}, map2);
    }

    /// An enemy at `at` facing +Z (towards the player), with its eye 1.5 m up and the wall layer
    /// blocking its sight.
    template <class T>
    T* Enemy(const glm::vec3& at = {0.0f, 0.0f, 0.0f}) {
        eng::GameObject* object = eng::GameObject::Create("Enemy");
        object->transform()->SetPosition(at);
        // Added before the enemy component so that the agent is already on the object when the
        // enemy looks for it; the tests expect `man` to be this very agent.
        object->AddComponent<eng::NavMeshAgent>();
        T* enemy = object->AddComponent<T>();
        enemy->headObj = Node("Head", at + glm::vec3{0.0f, 1.5f, 0.0f}, object)->transform();
        enemy->layerMask = 1 << kWallLayer;
        return enemy;
    }

    static void Draws(uint32_t bits) {
        // The lambda copies `bits` because it outlives this call. With the same bits for each
        // draw, 0 picks the first choice of a list and 0xFFFFFFFF the last. The source stays in
        // force until another one is set.
        eng::Random::SetSource([bits] { return bits; });
    }
    static void Frame() { eng::Engine::Frame(1.0 / 60.0); }

    // The scene owns both objects. A test that destroys the player must not use these pointers
    // afterwards.
    eng::GameObject* player = nullptr;
    eng::GameObject* aim = nullptr;
    std::string previousDataDir;
    // As a fixture member it exists before `SetUp` runs, so messages logged while the scene is
    // built are captured as well.
    testsupport::LogCapture log;
};

TEST_F(EnemyBaseTest, EachStateRunsItsOwnStepAndTheRestRunNone) {
    const struct {
        RoleState state;
        const char* terrorStep;   // RoleI
        const char* clippedStep;  // RoleImp: no hostage steps
    } cases[] = {
        {RoleState::Idle, "Idle", "Idle"},
        {RoleState::Hide, "Hide", "Hide"},
        {RoleState::RandomWalk, "RandomWalk", "RandomWalk"},
        {RoleState::ReadyFight, "ReadyFight", "ReadyFight"},
        {RoleState::Fighting, "Fighting", "Fighting"},
        {RoleState::FightingDestroyObj, "FightingDestroy", "FightingDestroy"},
        {RoleState::FightingEggObj, "FightingEgg", "FightingEgg"},
        {RoleState::FindingPlayer, "FindingPlayer", "FindingPlayer"},
        {RoleState::FindingDestroyObj, "FindingDestroy", "FindingDestroy"},
        {RoleState::FindingEggObj, "FindingEgg", "FindingEgg"},
        {RoleState::Reload, "Reload", "Reload"},
        {RoleState::NurseHostage, "NurseHostage", nullptr},
        {RoleState::SeekHostage, "SeekHostage", nullptr},
        {RoleState::None, nullptr, nullptr},
        {RoleState::Die, nullptr, nullptr},
        {RoleState::ShootIdle, nullptr, nullptr},
    };
    Terror* terror = Enemy<Terror>();
    Clipped* clipped = Enemy<Clipped>({3.0f, 0.0f, 0.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        terror->steps.clear();
        clipped->steps.clear();
        // Written directly instead of through `ChangeRoleState`: the table goes on to ShootIdle
        // after Die, and a regular change would be refused once Die is reached.
        terror->roleState = c.state;
        clipped->roleState = c.state;
        terror->UpdateRole();
        clipped->UpdateRole();
        // Comparing the whole list also catches a second step or the same step run twice. A null
        // name in the table stands for an empty list.
        EXPECT_EQ(terror->steps,
                  c.terrorStep ? std::vector<std::string>{c.terrorStep} : std::vector<std::string>{});
        EXPECT_EQ(clipped->steps,
                  c.clippedStep ? std::vector<std::string>{c.clippedStep} : std::vector<std::string>{});
    }
    // The plain bases only name their step in the log.
    eng::GameObject* plain = eng::GameObject::Create("Plain");
    // A new enemy starts in Idle, so a single update is enough to reach the base's own idle step,
    // which `Probe` hides in the other enemies.
    plain->AddComponent<RoleI>()->UpdateRole();
    EXPECT_TRUE(log.Contains("PlayIdleAi")) << log.All();
}

TEST_F(EnemyBaseTest, AChangeKeepsThePreviousStateAndNothingLeavesDie) {
    Terror* terror = Enemy<Terror>();
    Clipped* clipped = Enemy<Clipped>({3.0f, 0.0f, 0.0f});
    std::vector<IRoleStateHolder*> both = {IRoleStateHolder::Of(terror->gameObject()),
                                           IRoleStateHolder::Of(clipped->gameObject())};
    ASSERT_EQ(both[0], terror);
    ASSERT_EQ(both[1], clipped);
    EXPECT_EQ(IRoleStateHolder::Of(player), nullptr);
    for (IRoleStateHolder* enemy : both) {
        EXPECT_EQ(enemy->GetRoleState(), RoleState::Idle);
        enemy->ChangeRoleState(RoleState::Hide);
        enemy->ChangeRoleState(RoleState::Fighting);
        EXPECT_EQ(enemy->GetRoleState(), RoleState::Fighting);
        EXPECT_EQ(enemy->GetPreRoleState(), RoleState::Hide);
        enemy->ChangeRoleState(RoleState::Die);
        // This refused change must also leave the previous state alone. If it were stored before
        // the check for Die, `GetPreRoleState` would return Die instead of Fighting.
        enemy->ChangeRoleState(RoleState::RandomWalk);  // a manager handing out roles
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_EQ(enemy->GetPreRoleState(), RoleState::Fighting);
    }
    // `SetRoleState` is a second way to write the state, and it has to respect Die just as
    // `ChangeRoleState` does.
    terror->SetRoleState(RoleState::Idle);
    clipped->SetRoleState(RoleState::Idle);
    EXPECT_EQ(terror->roleState, RoleState::Die);
    EXPECT_EQ(clipped->roleState, RoleState::Die);
}

TEST_F(EnemyBaseTest, DestinationsComeFromTheCurrentMapsActivePoints) {
    Terror* terror = Enemy<Terror>();
    Clipped* clipped = Enemy<Clipped>({3.0f, 0.0f, 0.0f});
    // Set before the start because starting already draws a destination. One draw chooses between
    // free and hide points, the next the entry: the list is the node at (-5, 0, -5) and then F1 at
    // (-6, 0, -2), so the highest draw gives F1.
    Draws(0xFFFFFFFF);  // the free points, and their last one
    terror->StartRole();
    Frame();  // the clip-animated base starts by itself
    EXPECT_EQ(clipped->man.Get(), clipped->GetComponent<eng::NavMeshAgent>());
    EXPECT_EQ(terror->man.Get(), terror->GetComponent<eng::NavMeshAgent>());
    for (const auto* points : {&terror->rolePoints, &clipped->rolePoints}) {
        ASSERT_EQ(points->size(), 2u);  // the node itself and its active child
        EXPECT_EQ((*points)[0]->position(), glm::vec3(-5.0f, 0.0f, -5.0f));
    }
    EXPECT_EQ(terror->hidePoints.size(), 1u);
    EXPECT_EQ(terror->destination, glm::vec3(-6.0f, 0.0f, -2.0f));
    EXPECT_EQ(clipped->destination, glm::vec3(-6.0f, 0.0f, -2.0f));
    EXPECT_TRUE(log.Contains("RoleImpStart")) << log.All();

    Draws(0);  // the hide points
    terror->RandomDestination();
    EXPECT_EQ(terror->destination, glm::vec3(5.0f, 0.0f, -5.0f));
    // A terrorist heading for cover always takes a hide point; the clip-animated one ignores the state.
    Draws(0xFFFFFFFF);
    terror->roleState = RoleState::Hide;
    terror->RandomDestination();
    EXPECT_EQ(terror->destination, glm::vec3(5.0f, 0.0f, -5.0f));
    clipped->roleState = RoleState::Hide;
    clipped->RandomDestination();
    EXPECT_EQ(clipped->destination, glm::vec3(-6.0f, 0.0f, -2.0f));
}

TEST_F(EnemyBaseTest, AMapWithoutItsPointTreeIsReportedAndKeepsTheDestination) {
    // The tree holds Map1 and Map2, so index 3 finds nothing. It has to be set before `StartRole`,
    // which collects the points.
    GameR::mapManager->SetCurMapIndex(3);
    Terror* terror = Enemy<Terror>();
    // A value that matches none of the points, so the check below can tell a kept destination from
    // a drawn one.
    terror->destination = {1.0f, 0.0f, 1.0f};
    terror->StartRole();
    EXPECT_TRUE(terror->rolePoints.empty());
    EXPECT_EQ(terror->destination, glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(log.Contains("no \"Map3/FreePoint\"")) << log.All();
}

TEST_F(EnemyBaseTest, SightNeedsAClearLineAndTheAimPointInFront) {
    // Covers x 9.75 to 10.25, z 6 to 10 and y -0.5 to 2.5. From (15, 1.5, 8) the line to the aim
    // point meets it at x = 10, at eye height. From (15, 1.5, 0) the line is at z = 2.67 when x =
    // 10 and passes beside it; at yaw 270 the aim point is then about 28 degrees off the facing.
    Box("Wall", {10.0f, 1.0f, 8.0f}, {0.5f, 3.0f, 4.0f}, kWallLayer);  // across the line from x = 15
    const struct {
        const char* what;
        glm::vec3 at;
        float yaw;
        bool sees;
    } cases[] = {
        {"facing it with a clear line", {0.0f, 0.0f, 0.0f}, 0.0f, true},
        {"far away", {0.0f, 0.0f, -15.0f}, 0.0f, true},
        {"turned sideways a little", {0.0f, 0.0f, 0.0f}, 80.0f, true},
        {"facing away", {0.0f, 0.0f, 0.0f}, 180.0f, false},
        {"behind the wall", {15.0f, 0.0f, 8.0f}, 270.0f, false},
        {"beside the wall", {15.0f, 0.0f, 0.0f}, 270.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Terror* terror = Enemy<Terror>(c.at);
        Clipped* clipped = Enemy<Clipped>(c.at);
        terror->transform()->SetEulerAngles({0.0f, c.yaw, 0.0f});
        clipped->transform()->SetEulerAngles({0.0f, c.yaw, 0.0f});
        terror->UpdateRole();  // finds the aim point by its tag
        clipped->UpdateRole();
        EXPECT_EQ(terror->CanSeeTarget(RoleI::towardPlayer.Get()), c.sees);
        EXPECT_EQ(clipped->CanSeeTarget(RoleImp::towardPlayer.Get()), c.sees);
        eng::Destroy(terror->gameObject());
        eng::Destroy(clipped->gameObject());
        // Lets the destruction take effect before the next pair is created, as several cases place
        // their enemies at the same spot.
        Frame();
    }
    Terror* terror = Enemy<Terror>();
    EXPECT_FALSE(terror->CanSeeTarget(nullptr));
    aim->SetActive(false);
    // The static pointer would keep the aim point found earlier. Clearing it makes the next update
    // search by tag again, and that search finds nothing while the object is inactive.
    RoleI::towardPlayer.Reset();
    terror->UpdateRole();
    EXPECT_FALSE(terror->NoObstacle());  // no aim point: nothing is seen
}

TEST_F(EnemyBaseTest, TurningSettlesOnTheTargetAndAnInstantTurnNeedsOne) {
    Terror* terror = Enemy<Terror>();
    Clipped* clipped = Enemy<Clipped>();
    eng::Transform* target = Node("Target", {8.0f, 0.0f, 0.0f}, player)->transform();  // yaw 90
    // The turn is scaled by the frame time. Without a frame before the first call there would be
    // no time to turn by, and the loop below would run to its limit.
    Frame();  // a frame time for the interpolation
    for (eng::Component* enemy : std::vector<eng::Component*>{terror, clipped}) {
        auto turn = [&] {
            return enemy == terror ? terror->TowardTarget(target) : clipped->TowardTarget(target);
        };
        // No frames run between the calls, so each one advances the turn by the same last frame
        // time of 1/60 s. The limit of 1000 calls keeps a turn that does not settle from hanging
        // the test.
        EXPECT_FALSE(turn());  // a quarter turn away: still turning
        int calls = 1;
        while (!turn() && calls < 1000) ++calls;
        EXPECT_GT(calls, 10);  // smoothly, not at once
        EXPECT_LT(calls, 1000);
        // The smooth turn reports success when it is close to the target, not exactly on it, hence
        // the wide tolerance. The instant turn further down is held to 0.001 degrees.
        EXPECT_NEAR(Yaw(enemy), 90.0f, 1.5f);
    }
    EXPECT_FALSE(terror->TowardTarget(nullptr));
    EXPECT_FALSE(clipped->TowardTarget(nullptr));

    terror->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    terror->TowardTargetJustNow(nullptr);
    EXPECT_NEAR(Yaw(terror), 0.0f, 1e-3f);
    terror->TowardTargetJustNow(target);
    EXPECT_NEAR(Yaw(terror), 90.0f, 1e-3f);

    // A hit while the aim point is gone leaves the enemy facing where it did, fighting.
    aim->SetActive(false);
    RoleI::towardPlayer.Reset();
    terror->UpdateRole();
    terror->ApplyDamage(false);
    EXPECT_NEAR(Yaw(terror), 90.0f, 1e-3f);
    EXPECT_EQ(terror->roleState, RoleState::Fighting);
}

TEST_F(EnemyBaseTest, NearnessIsHorizontalAndStrictAtEachBasesReach) {
    Terror* terror = Enemy<Terror>();
    Clipped* clipped = Enemy<Clipped>();
    eng::Transform* target = eng::GameObject::Create("T")->transform();
    const struct {
        glm::vec3 at;
        bool terrorNear, clippedNear;
    } cases[] = {
        {{0.49f, 5.0f, 0.0f}, true, true},   // height does not count
        {{0.5f, 0.0f, 0.0f}, false, true},   // exactly the terrorists' 0.5 m
        {{0.0f, 0.0f, 1.5f}, false, false},  // exactly the clip-animated 1.5 m
        {{1.2f, 0.0f, 0.9f}, false, false},
    };
    // The last case is a diagonal: 1.2 and 0.9 give the root of 1.44 + 0.81, which is 1.5, so the
    // limit is a circle and not a square.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        target->SetPosition(c.at);
        terror->destination = clipped->destination = c.at;
        EXPECT_EQ(terror->NearTarget(target), c.terrorNear);
        EXPECT_EQ(terror->NearDestination(), c.terrorNear);
        EXPECT_EQ(clipped->NearTarget(target), c.clippedNear);
        EXPECT_EQ(clipped->NearDestination(), c.clippedNear);
    }
    // The second argument replaces the default reach. Even with 100 m a null target is not near.
    EXPECT_FALSE(terror->NearTarget(nullptr, 100.0f));
    EXPECT_FALSE(clipped->NearTarget(nullptr, 100.0f));
    // The horizontal offsets 3 and 4 give 5. Counting the height difference of 9 would give about
    // 10.3.
    EXPECT_FLOAT_EQ(RoleI::Distance2Pos({0, 7, 0}, {3, -2, 4}), 5.0f);
}

TEST_F(EnemyBaseTest, ATerroristHitCountsTurnsToFightAndDiesOnceWithItsReward) {
    Terror* terror = Enemy<Terror>();
    terror->StartRole();
    terror->defense = 1.0f;
    terror->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});  // its back to the player
    // Finds the aim point by its tag. The hit below turns the enemy towards it, and with no aim
    // point the enemy would keep facing away.
    terror->UpdateRole();
    PlayerR& profile = *PlayerRManager::GetPlayer();
    // The profile's counter is compared as a difference, so the test does not depend on its
    // starting value.
    const int shotsBefore = profile.shoothited;
    Draws(0);  // the new destination is the hide point

    terror->gameObject()->SendMessage("ApplyDamage", false);  // as a weapon's hit arrives
    EXPECT_FLOAT_EQ(terror->blood, 50.0f);
    EXPECT_EQ(terror->hitedCount, 1);
    EXPECT_EQ(profile.shoothited, shotsBefore + 1);
    EXPECT_EQ(terror->roleState, RoleState::Fighting);
    EXPECT_EQ(terror->destination, glm::vec3(5.0f, 0.0f, -5.0f));
    EXPECT_NEAR(Yaw(terror), 0.0f, 1e-3f);  // faced the aim point at once
    EXPECT_TRUE(terror->CanSeeTarget(RoleI::towardPlayer.Get()));

    terror->gameObject()->SendMessage("ApplyDamage", true);  // a head shot doubles: the kill
    terror->gameObject()->SendMessage("ApplyDamage", true);  // the same frame's next hit is ignored
    EXPECT_EQ(terror->deaths, 1);
    EXPECT_EQ(terror->roleState, RoleState::Die);
    EXPECT_EQ(terror->hitedCount, 2);
    EXPECT_EQ(profile.shoothited, shotsBefore + 2);
    EXPECT_EQ(GameManagerR::rewardCoins, 40);  // 2 × 10 coins × 2 hits, for the result screen to pay
}

TEST_F(EnemyBaseTest, AClipAnimatedHitOnlyCountsAndDiesOnceWithItsReward) {
    Clipped* clipped = Enemy<Clipped>();
    Frame();
    // Turned away so that a reaction would show: had the hit turned it to the player, the yaw
    // would be 0 afterwards.
    clipped->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    clipped->roleState = RoleState::FindingPlayer;
    PlayerR& profile = *PlayerRManager::GetPlayer();
    const int shotsBefore = profile.shoothited;

    clipped->ApplyDamage(false);
    EXPECT_FLOAT_EQ(clipped->blood, 95.0f);  // 50 × the default defence 0.1
    EXPECT_EQ(clipped->roleState, RoleState::FindingPlayer);
    EXPECT_NEAR(std::abs(Yaw(clipped)), 180.0f, 1e-3f);
    EXPECT_EQ(profile.shoothited, shotsBefore);
    // A head shot takes 50 × 2 × 0.1 = 10, which brings blood to exactly 0 and so covers the edge
    // where zero already means death.
    clipped->blood = 10.0f;
    clipped->ApplyDamage(true);
    clipped->ApplyDamage(false);
    EXPECT_EQ(clipped->deaths, 1);
    EXPECT_EQ(clipped->hitedCount, 2);
    EXPECT_EQ(GameManagerR::rewardCoins, 40);
}

TEST_F(EnemyBaseTest, AnAttackReachesThePlayersHealthAndNeedsAPlayer) {
    Terror* terror = Enemy<Terror>();
    Clipped* clipped = Enemy<Clipped>();
    terror->attackforce = 7.0f;
    clipped->attackforce = 3.0f;
    // The update finds the player by tag; `HitPlayer` needs that. The two attacks then take 7 and
    // 3 from 100.
    terror->UpdateRole();
    clipped->UpdateRole();
    terror->HitPlayer();
    clipped->HitPlayer();
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 90.0f);

    eng::Destroy(player);
    Frame();
    terror->UpdateRole();
    terror->HitPlayer();  // no player left: nothing to hurt, nothing logged as an error
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 90.0f);
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

TEST_F(EnemyBaseTest, TheClipNameOfTheStateDecidesRunningWalkingOrStanding) {
    Clipped* clipped = Enemy<Clipped>();
    std::vector<std::string> played;
    clipped->callback = [&](const std::string& name) { played.push_back(name); };
    // The kind decides the list: walk and run names share one, in the order added, and shoot names
    // go to another. A name added as `WalkRunAnim` lands in neither, as the checks below show.
    clipped->AddAnimName(RoleAnim::IdleAnim, "idle");
    clipped->AddAnimName(RoleAnim::WalkAnim, "walk_a");
    clipped->AddAnimName(RoleAnim::RunAnim, "run_a");
    clipped->AddAnimName(RoleAnim::ShootAnim, "shoot");
    clipped->AddAnimName(RoleAnim::ReloadAnim, "run_reload");
    clipped->AddAnimName(RoleAnim::WalkRunAnim, "ignored");
    clipped->AnimAddOk();
    EXPECT_EQ(clipped->walkRunAnimArrayList, (std::vector<std::string>{"walk_a", "run_a"}));
    EXPECT_EQ(clipped->walkRunStopShootAnimArrayList, std::vector<std::string>{"shoot"});
    Frame();
    eng::NavMeshAgent* agent = clipped->man.Get();
    ASSERT_NE(agent, nullptr);

    // The words in the clip name steer the agent: "run_reload" contains "run" and gives the run
    // speed, "walk_a" gives the walk speed, and "idle" stops the agent.
    clipped->ChangeRoleState(RoleState::Reload);
    clipped->destination = {-5.0f, 0.0f, -5.0f};
    clipped->UpdateRole();
    EXPECT_EQ(clipped->curAnim, "run_reload");
    EXPECT_FLOAT_EQ(agent->speed, clipped->runSpeed);
    EXPECT_FALSE(clipped->bStatic);
    EXPECT_TRUE(agent->hasPath());  // runs to its destination while reloading

    clipped->ChangeRoleState(RoleState::Idle);
    EXPECT_TRUE(clipped->curAnim.empty());  // a new state, a new clip
    clipped->UpdateRole();
    EXPECT_EQ(clipped->curAnim, "idle");
    EXPECT_TRUE(clipped->bStatic);
    EXPECT_TRUE(agent->isStopped());

    Draws(0);  // the first of the walk and run names
    clipped->ChangeRoleState(RoleState::FindingPlayer);
    clipped->UpdateRole();
    // A fresh draw would now give "run_a". The callback still fires on each update, which is why
    // "walk_a" is expected twice in the list of played clips.
    Draws(0xFFFFFFFF);  // the clip stays chosen for the state, whatever the next draw
    clipped->UpdateRole();
    EXPECT_FLOAT_EQ(agent->speed, clipped->walkSpeed);
    EXPECT_EQ(played, (std::vector<std::string>{"run_reload", "idle", "walk_a", "walk_a"}));

    clipped->ChangeRoleState(RoleState::Hited);  // no hit clips: back to searching
    clipped->UpdateRole();
    EXPECT_EQ(clipped->roleState, RoleState::FindingPlayer);
    EXPECT_EQ(clipped->preRoleState, RoleState::Hited);
}

}  // namespace
