// The terrorists of both generations, their animation drivers and their gun sound controllers, on a
// small mission-like scene: a floor with a navigation mesh, a wall that blocks sight, the player with
// its aim point, the map's point tree, the mission's sound bank, resource holder, notices and mode
// managers. The terrorists come from their real templates, with their real animator controllers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameManagerR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/MapManagerR.h"
#include "core/ModeManagerR.h"
#include "core/PlayerR.h"
#include "core/WeaponManagerR.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweener.h"
#include "fpkit/ObjectPool.h"
#include "fpkit/Projectile.h"
#include "missions/BreakBombModeManager.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterGunSound.h"
#include "missions/GangsterQModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/IRoleStateHolder.h"
#include "missions/LevelModeManager.h"
#include "missions/RoleRules.h"
#include "missions/TAnimIndex.h"
#include "missions/TLocomotion.h"
#include "missions/Terrorist.h"
#include "missions/Terrorist2.h"
#include "player/PlayerRManager.h"
#include "screens/QDT.h"
#include "tests/support/LogCapture.h"

namespace {

// The tests advance game time only in steps of this length, so times become frame counts: 0.15 s
// is 9 frames, 1 s is 60. Tolerances such as two frames are built on it.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kAttackPower = 50.0f;  // the weapon in hand: two body hits or one head shot kill
constexpr int kWallLayer = 27;         // map geometry: blocks the terrorists' sight
// The real part comes first in this constructor, so 1, 0, 0, 0 is no rotation: a terrorist spawned
// with it looks along +Z, towards the player's place.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
// The player's pivot is the middle of a capsule 1.8 high, so at y = 1 it spans 0.1 to 1.9 above
// the floor's top at y = 0. Terrorists have their pivot at the feet, which is why distances are
// compared horizontally.
const glm::vec3 kPlayerAt{0.0f, 1.0f, 10.0f};
// The hide point and the free point mirror each other across the origin, each about 14.4 m from
// it, so a destination shows plainly which of the two was chosen.
const glm::vec3 kHidePoint{12.0f, 0.0f, -8.0f};
const glm::vec3 kFreePoint{-12.0f, 0.0f, -8.0f};

// What reaches the player: every "ApplyDamage" amount.
struct DamageProbe : eng::Component {
    // Stands in for the player's health: it stores the amounts in order of arrival and takes
    // nothing away, so the player outlives any number of hits and the tests can count them and
    // check each value.
    ENG_COMPONENT(DamageProbe);
    void ApplyDamage(float amount) { hits.push_back(amount); }
    std::vector<float> hits;
};
ENG_DESCRIBE(DamageProbe) { d.Message("ApplyDamage", &DamageProbe::ApplyDamage); }

// On the tracer original: every copy shown records where it starts and where it points.
struct TracerProbe : eng::Component {
    ENG_COMPONENT(TracerProbe);
    struct Shot {
        glm::vec3 from;
        glm::vec3 forward;
    };
    // Shared by all copies, because each tracer is an object of its own and a test needs the shots
    // in one list. Being static it also outlives a test, so SetUp has to clear it.
    inline static std::vector<Shot> shots;
    static void DescribeStatics(eng::ClassFieldsBuilder&) {}

protected:
    // Position and direction are read at the moment the copy is shown, so the shooter has to place
    // and turn a copy before it activates it; a later move would not be recorded.
    void OnEnable() override { shots.push_back({transform()->position(), transform()->forward()}); }
};
ENG_DESCRIBE(TracerProbe) {}

// The terrorist side of a driver: counts the reload reports.
struct ReloadProbe : RoleI {
    // Takes the place of a terrorist for the reload test: the driver gets it as its owner and
    // calls ReloadComplete on it, and counting the calls shows a second report that a plain flag
    // would hide.
    ENG_COMPONENT(ReloadProbe);
    void ReloadComplete() override { ++reports; }
    int reports = 0;
};
ENG_DESCRIBE(ReloadProbe) { d.Base<RoleI>(); }

// Brings the yaw into the range above -180 up to 180, so that a small turn to the left compares
// near zero: 350 degrees becomes -10, while 180 stays 180.
float YawOf(const eng::Transform* t) {
    float y = t->eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

// Fixture for the terrorist tests. SetUp installs the engine services and the managers and builds
// the scene; a test then spawns terrorists, often sets roleState by hand to enter the behaviour it
// wants, steps frames and reads the effects from the probes, the static counters and the log. Much
// of this state is global, so SetUp and TearDown both reset the engine.
class TerroristTest : public ::testing::Test {
protected:
    // The order matters: the reset comes before anything is created, the data directory is set
    // before BuildScene loads templates from it, and physics and navigation are installed before
    // BuildScene adds colliders and builds the mesh.
    void SetUp() override {
        eng::SetLogToStderr(false);
        eng::Store().Close();
        RegisterGame();
        eng::Engine::Reset();
        previousDataDir = eng::DataDir();
        eng::SetDataDir(GAME_DATA_DIR);  // the real templates, controllers and clips
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        ASSERT_TRUE(eng::NavMesh::Install("recast"));
        GameR::gameManager = std::make_unique<GameManagerR>();
        GameR::modeManager = std::make_unique<ModeManagerR>();
        // The mode decides the coins per hit. In the level mode a hit pays twice the price of a
        // bullet: 300 / 30 = 10 coins, so 20 a hit, the number the death test expects.
        GameR::modeManager->curMode = GameMode::LevelMode;
        GameR::weaponManager = std::make_unique<WeaponManagerR>();
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::mapManager->SetCurMapIndex(1);
        GameR::SetGameState(GameState::GAMEPLAY);
        PlayerR& profile = *PlayerRManager::GetPlayer();
        // The gun is selected before it is fetched, so the numbers below go to the weapon the
        // terrorists' damage is computed from. With attackPower 50 and a defense of 1, a body hit
        // takes 100 blood to 50.
        profile.setCurSelectedGun(4);
        WeaponR& gun = *GameR::weaponManager->GetCurSelectWeapon();
        gun.attackPower(kAttackPower);
        gun.LV = 0;
        gun.clipPrice = 300;  // 10 coins a bullet; the level mode pays twice that per hit
        gun.bulletsPerClip = 30;
        BuildScene();
        TracerProbe::shots.clear();  // the tracer original itself was shown once when it was made
    }
    // The scene goes first, while the real data directory is still set; then the directory found
    // at the start comes back, the store is closed and the log is allowed on stderr again for
    // other tests.
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetDataDir(previousDataDir);
        eng::Store().Close();
        eng::SetLogToStderr(true);
    }

    static eng::GameObject* Box(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                                int layer = 0) {
        // The transform is placed at the centre of the box and the extent goes into the collider
        // alone, so the scale stays untouched. The floor, 1 high with its centre at -0.5,
        // therefore has its top at y = 0.
        eng::GameObject* object = eng::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(center);
        object->AddComponent<eng::BoxCollider>()->size = size;
        return object;
    }
    static eng::GameObject* Node(const std::string& name, const glm::vec3& at, eng::GameObject* parent) {
        eng::GameObject* object = eng::GameObject::Create(name);
        // The parent is set first and the world position afterwards, so `at` is a world position
        // whatever the parent's own place is. In the other order it would be taken as an offset
        // from the parent. The parent must not be null.
        object->transform()->SetParent(parent->transform(), false);
        object->transform()->SetPosition(at);
        return object;
    }

    void BuildScene() {
        Box("Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, 30);
        // The mesh is built while the floor is the only geometry. The player and the walls that
        // tests add later are therefore not cut out of it: walls block sight here, not the paths
        // on the mesh.
        ASSERT_TRUE(eng::NavMesh::BuildFromScene());
        player = eng::GameObject::Create("PlayerObj");
        player->tag = "Player";
        player->SetLayer(11);
        player->transform()->SetPosition(kPlayerAt);
        player->AddComponent<eng::CapsuleCollider>()->height = 1.8f;
        damage = player->AddComponent<DamageProbe>();
        // The aim point is a child of the player at y = 1.4, so it follows when a test moves the
        // player. Its tag is the one handed to RoleI::SetTowardTag at the end of this function.
        aim = Node("Aim", kPlayerAt + glm::vec3{0.0f, 0.4f, 0.0f}, player);
        aim->tag = "TowardTo";

        eng::GameObject* points = eng::GameObject::Create("Points");
        // The points form a tree that is found by names: this tag, then the map's node, here Map1
        // to match SetCurMapIndex(1), then the kind of point. FreePoint has a child 6 m behind it,
        // so a roamer has more than one place to walk to.
        points->tag = "GenerateGangstersPoints";
        eng::GameObject* map = Node("Map1", {}, points);
        eng::GameObject* free = Node("FreePoint", kFreePoint, map);
        Node("F1", kFreePoint + glm::vec3{0.0f, 0.0f, -6.0f}, free);
        Node("HidePoint", kHidePoint, map);

        // The mission's bank (placeholder rifle clips of real length), resources, notices, managers.
        eng::GameObject* games = eng::GameObject::Create("Games");
        games->tag = "Games";
        bank = games->AddComponent<GameSoundResPlayR>();
        bank->m4shoot = {eng::AudioClip::Create("m4a", 0.3), eng::AudioClip::Create("m4b", 0.4)};
        bank->m4clipin = eng::AudioClip::Create("m4in", 0.4);
        bank->m4clipout = eng::AudioClip::Create("m4out", 0.4);
        bank->ak47Shoot = eng::AudioClip::Create("akshot", 0.3);
        bank->ak47Clipin = eng::AudioClip::Create("akin", 0.4);
        bank->ak37Clipout = eng::AudioClip::Create("akout", 0.4);
        GamePlayR::gameSoundResPlay = bank;
        GameResR* res = games->AddComponent<GameResR>();
        res->ProjectileTemplate = eng::LoadTemplate("templates/Projectile.json");
        // The original of the tracers. Adding the probe to the still active object records one
        // shot, which SetUp clears; after that the original is inactive, so a copy records itself
        // when it is shown and not before.
        eng::GameObject* line = Node("LineEf", {}, games);
        line->AddComponent<TracerProbe>();
        line->SetActive(false);
        res->lineEf = line->transform();
        GamePlayR::gameRes = res;
        // The notices the enemies raise, with the widgets a hit, a kill and a head shot show.
        QDT* notices = games->AddComponent<QDT>();
        notices->enemyBlood = Node("EnemyBlood", {}, games)->AddComponent<eng::UISlider>();
        notices->coinsLabel = Node("Coins", {}, games)->AddComponent<eng::UILabel>();
        eng::GameObject* headShot = Node("HeadShot", {}, games);
        notices->headShot = headShot->AddComponent<eng::TweenAlpha>();
        // Starts hidden so that a head shot's notice is visible as a change: the death test
        // expects it to be active after a head shot and inactive after body hits.
        headShot->SetActive(false);
        modes = eng::GameObject::Create("Modes");
        // The managers exist but no test in this fixture starts a mission with them, so they spawn
        // no wave of their own. They are here to receive the kills and to run their check after a
        // death.
        modes->AddComponent<LevelModeManager>();
        modes->AddComponent<BreakBombModeManager>();
        modes->AddComponent<HostageRescueModeManager>();
        modes->AddComponent<GangsterQModeManager>();
        modes->AddComponent<EliteQModeManager>();
        RoleI::SetPlayerTag("Player");
        RoleI::SetTowardTag("TowardTo");
    }

    // For example "Terrorist2" and "M4" give templates/terrorists/Terrorist2_M4.json.
    static eng::TemplateRef TemplateOf(const std::string& cls, const std::string& gun) {
        return eng::LoadTemplate("templates/terrorists/" + cls + "_" + gun + ".json");
    }

    /// A terrorist of `cls` from its template at `at`, turned by `yaw` (0 faces the player), with the
    /// balance numbers of a gangster mode.
    template <class T>
    T* Spawn(const std::string& cls, const glm::vec3& at = {0.0f, 0.0f, 0.0f}, float yaw = 0.0f,
             const std::string& gun = "AK47") {
        const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3{0.0f, 1.0f, 0.0f});
        eng::GameObject* object = eng::Instantiate(TemplateOf(cls, gun), at, turn);
        if (!object) return nullptr;
        // T has to be the class named by `cls` or one of its bases; otherwise the component is not
        // found and the result is null, as it is when the template gives no object.
        T* t = object->GetComponent<T>();
        if (!t) return nullptr;
        // Set before the terrorist's first frame. A defense of 1 leaves the weapon's damage whole,
        // 100 blood stands for two body hits, 0.15 s is the pause between shots, and hitPlayRandom
        // 1 makes each shot a hit unless the test lowers it.
        t->defense = 1.0f;
        t->blood = 100.0f;
        t->attackTimeInterval = 0.15f;
        t->hitPlayRandom = 1.0f;
        return t;
    }

    static void Frame() { eng::Engine::Frame(kFrame); }
    static void Run(double seconds) {
        // The half added before the cast rounds to the nearest frame. Without it a quotient a hair
        // below a whole number, such as 173.9999 for 2.9 s, would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
    }
    /// Frames until `done` holds, at most `seconds`; whether it held.
    template <class F>
    static bool RunUntil(double seconds, F done) {
        // The condition is looked at after each frame, not before the first, so at least one frame
        // passes even when it already holds. The whole frame has run by then, so a test sees its
        // final state.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    /// A wall between `at` and the player's aim point.
    static void WallBetweenPlayerAnd(const glm::vec3& at, float width = 8.0f) {
        // The wall lies along X halfway between the two points, 0 to 3 m high, so it fits points
        // that are apart mainly along Z. For a terrorist at the origin it stands at z = 5 and
        // covers x from -4 to 4. It stays in the scene until the test ends.
        const glm::vec3 mid = (at + kPlayerAt) * 0.5f;
        Box("Wall", {mid.x, 1.5f, mid.z}, {width, 3.0f, 0.4f}, kWallLayer);
    }
    bool Since(size_t mark, const std::string& text) const {
        // The mark is the number of log lines at an earlier moment, so only lines written after it
        // are searched and a message from an earlier case cannot satisfy a later one.
        for (size_t i = mark; i < log.Lines().size(); ++i)
            if (log.Lines()[i].find(text) != std::string::npos) return true;
        return false;
    }
    static float Horizontal(const glm::vec3& a, const glm::vec3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    /// The mode manager of that type on the scene's "Modes" object.
    eng::Component* Manager(const std::string& type) const {
        // Compares the exact type name; the result is null when the object has no manager of that
        // name, and callers check for it.
        for (eng::Component* c : modes->GetComponents<eng::Component>())
            if (c->type().name() == type) return c;
        return nullptr;
    }

    eng::GameObject* player = nullptr;
    eng::GameObject* aim = nullptr;
    eng::GameObject* modes = nullptr;
    DamageProbe* damage = nullptr;
    GameSoundResPlayR* bank = nullptr;
    std::string previousDataDir;
    // As a member it exists before SetUp runs, so errors raised while the scene is being built
    // count in a test that looks at log.Errors().
    testsupport::LogCapture log;
};

// Each name serves twice, as the first part of a template's file name and as the type name
// expected on the spawned component. With two guns each, the eight names stand for sixteen
// templates.
const char* kClasses[] = {"Terrorist",
                          "Terrorist2",
                          "TerroristForLevel",
                          "TerroristForBreakBomb",
                          "TerroristForBreakBomb2",
                          "TerroristForResuedHostage",
                          "TerroristForResuedHostage2",
                          "TerroristForElite"};

// ---- Content ----------------------------------------------------------------------------------------

TEST_F(TerroristTest, EveryTemplateLoadsAsAWorkingTerroristOfItsClassAndGun) {
    for (const char* cls : kClasses) {
        for (const auto& [gun, gtType] : {std::pair{"AK47", 0}, std::pair{"M4", 1}}) {
            SCOPED_TRACE(std::string(cls) + "_" + gun);
            eng::GameObject* object = eng::Instantiate(TemplateOf(cls, gun), {0.0f, 0.0f, 0.0f}, kIdentity);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->GetComponent<RoleI>()->type().name(), cls);
            // Every terrorist shows its state to the managers through the one interface.
            ASSERT_NE(IRoleStateHolder::Of(object), nullptr);
            EXPECT_EQ(object->tag, "Gangsters");
            // GetComponent also finds derived classes, so this separates the two generations:
            // TerroristForBreakBomb2, for one, counts as newer. The generations differ in their
            // sound controller, in the muzzle flash and in the name of the state they start in.
            const bool newer = object->GetComponent<Terrorist2>() != nullptr;
            if (newer) {
                Terrorist2* t = object->GetComponent<Terrorist2>();
                EXPECT_EQ(t->gtType, gtType);
                EXPECT_TRUE(t->fireEffectParticleSystem);
                EXPECT_TRUE(t->MuzzleFlash);
                EXPECT_TRUE(t->headObj);
                EXPECT_NE(object->GetComponent<QGangsterSoundController>(), nullptr);
            } else {
                Terrorist* t = object->GetComponent<Terrorist>();
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->gtType, gtType);
                EXPECT_TRUE(t->fireEffectParticleSystem);
                EXPECT_TRUE(t->headObj);
                EXPECT_NE(object->GetComponent<GangsterSoundControllerNew>(), nullptr);
            }
            EXPECT_NE(object->GetComponent<eng::NavMeshAgent>(), nullptr);
            eng::Animator* animator = object->GetComponent<eng::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->hasController());
            // Read straight after the spawn, before any frame, so the controller's default state
            // is what is checked and not one that the terrorist's own code asked for.
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(newer ? "Base Layer.idle1"
                                                                              : "Base Layer.idle"));
            EXPECT_TRUE(object->transform()->Find("Body/Head")->gameObject()->CompareTag("GangsterHead"));
            EXPECT_TRUE(object->transform()->Find("Body/Torso")->gameObject()->CompareTag("GangsterBody"));
            eng::Destroy(object);
        }
    }
    // The destroyed objects go away during this frame, so errors raised while they are taken down
    // are counted as well.
    Frame();
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

// ---- Animation drivers --------------------------------------------------------------------------

TEST_F(TerroristTest, ADriverWritesEachStateCodeUntilTheLayerIsInItThenHolds) {
    struct Case {
        const char* what;
        int code;
        const char* state;
        float fShoot;  // newer driver: the fixed shoot blend; -1: not a shoot call
    };
    // Each call is held until the base layer is in its state (a cross-fade takes a few frames).
    auto hold = [](const Case& c, eng::Animator& animator, const std::function<void()>& call) {
        // The rule under test: a driver call writes the state's code while the base layer is not
        // in that state and kNone once it is. The loop therefore repeats the call frame by frame
        // until kNone appears. If that never happens, it gives up after 60 frames and the name
        // check below fails.
        const int id = eng::Animator::StringToHash("iBLState");
        call();
        EXPECT_EQ(animator.GetInteger(id), c.code) << "the first call asks for the state";
        int frames = 0;
        while (animator.GetInteger(id) != TBaseState::kNone && frames < 60) {
            Frame();
            call();
            ++frames;
        }
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(c.state));
        for (int i = 0; i < 3; ++i) {  // held: no new transition is asked for
            Frame();
            call();
            EXPECT_EQ(animator.GetInteger(id), TBaseState::kNone);
        }
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(c.state));
    };

    {
        Terrorist* t = Spawn<Terrorist>("Terrorist");
        t->enabled = false;  // the test drives the animator itself
        eng::Animator& animator = *t->GetComponent<eng::Animator>();
        TLocomotion loco(&animator, t);
        const int iNL = eng::Animator::StringToHash("iNLState");
        // Each row fills exactly one of the two member pointers: `call` for methods that take a
        // blend value, `plain` for those without one. upperWeight is the weight expected on layer
        // 1, which is 1 for shooting while crouching, walking or running.
        struct Row {
            Case c;
            void (TLocomotion::*call)(float);
            void (TLocomotion::*plain)();
            float upperWeight;
        } rows[] = {
            {{"walk", 1, "Base Layer.walk", -1}, nullptr, &TLocomotion::DoWalk, 0.0f},
            {{"run", 0, "Base Layer.run", -1}, nullptr, &TLocomotion::DoRun, 0.0f},
            {{"shoot", 6, "Base Layer.shoot", -1}, &TLocomotion::DoShoot, nullptr, 0.0f},
            {{"crouch shoot", 3, "Base Layer.crouch", -1}, &TLocomotion::DoCrouchShoot, nullptr, 1.0f},
            {{"walk shoot", 1, "Base Layer.walk", -1}, &TLocomotion::DoWalkShoot, nullptr, 1.0f},
            {{"idle", 5, "Base Layer.idle", -1}, nullptr, &TLocomotion::DoIdle, 0.0f},
            {{"run shoot", 0, "Base Layer.run", -1}, &TLocomotion::DoRunShoot, nullptr, 1.0f},
            {{"die", 4, "Base Layer.die", -1}, &TLocomotion::DoDie, nullptr, 0.0f},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string("older: ") + row.c.what);
            // Only methods with a parameter receive the 0.25. The final row is the death, so fDie
            // still holds that value after the loop, which is what the check behind it reads.
            hold(row.c, animator, [&] { row.call ? (loco.*row.call)(0.25f) : (loco.*row.plain)(); });
            EXPECT_EQ(animator.GetLayerWeight(1), row.upperWeight);
            // In these rows the legs keep a movement state on the base layer while the shooting
            // plays on layer 1. The plain shoot row uses the base layer for the shot itself and so
            // leaves the weight at 0.
            if (row.upperWeight == 1.0f) {
                // The upper body is in its shooting state and is not asked for it again.
                EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("New Layer.shoot"));
                EXPECT_EQ(animator.GetInteger(iNL), TBaseState::kNone);
                EXPECT_FLOAT_EQ(animator.GetFloat("fShoot"), 0.25f);
            }
        }
        EXPECT_FLOAT_EQ(animator.GetFloat("fDie"), 0.25f);
    }
    {
        Terrorist2* t = Spawn<Terrorist2>("Terrorist2", {4.0f, 0.0f, 0.0f});
        t->enabled = false;
        eng::Animator& animator = *t->GetComponent<eng::Animator>();
        TLocomotion2 loco(&animator, t);
        // The newer driver has one shoot state for all four ways of shooting and tells them apart
        // by the fShoot parameter: 0 crouching, 1 running, 2 walking, 3 standing. The value passed
        // in does not choose among them.
        struct Row {
            Case c;
            void (TLocomotion2::*call)(float);
            void (TLocomotion2::*plain)();
        } rows[] = {
            {{"walk", 1, "Base Layer.walk", -1}, nullptr, &TLocomotion2::DoWalk},
            {{"shoot", 6, "Base Layer.shoot", 3}, &TLocomotion2::DoShoot, nullptr},
            {{"run", 0, "Base Layer.run", -1}, nullptr, &TLocomotion2::DoRun},
            {{"crouch shoot", 6, "Base Layer.shoot", 0}, &TLocomotion2::DoCrouchShoot, nullptr},
            {{"idle", 7, "Base Layer.idle1", -1}, &TLocomotion2::DoIdle, nullptr},
            {{"walk shoot", 6, "Base Layer.shoot", 2}, &TLocomotion2::DoWalkShoot, nullptr},
            {{"run shoot", 6, "Base Layer.shoot", 1}, &TLocomotion2::DoRunShoot, nullptr},
            {{"die", 4, "Base Layer.die", -1}, &TLocomotion2::DoDie, nullptr},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string("newer: ") + row.c.what);
            // Shoot calls after another shoot call find the layer in the shoot state already.
            const bool alreadyIn = animator.GetCurrentAnimatorStateInfo(0).IsName(row.c.state);
            Case c = row.c;
            // In this order only the run shoot follows another shoot row. The layer is then in its
            // state from the start, so the first call has to write kNone already, and only fShoot
            // changes, from 2 to 1.
            if (alreadyIn) c.code = TBaseState::kNone;
            hold(c, animator, [&] { row.call ? (loco.*row.call)(0.75f) : (loco.*row.plain)(); });
            if (row.c.fShoot >= 0.0f) {
                EXPECT_FLOAT_EQ(animator.GetFloat("fShoot"), row.c.fShoot);
            }
        }
        // Idle and death are the calls whose argument ends up in the animator: 0.75 arrives in
        // fIdle and in fDie.
        EXPECT_FLOAT_EQ(animator.GetFloat("fIdle"), 0.75f);
        EXPECT_FLOAT_EQ(animator.GetFloat("fDie"), 0.75f);
        EXPECT_EQ(animator.GetLayerWeight(1), 1.0f) << "the newer driver never sets a weight";
    }
}

// Drives a driver by hand against the real controller of its generation. The reload is repeated
// frame by frame until the probe counts a report, and each round compares what the animator showed
// just before the call with what the call did.
TEST_F(TerroristTest, AReloadIsReportedOnceOnTheFirstFrameItsClipHasPlayedOut) {
    for (const char* controller :
         {"anim/terrorists/terrorist.controller.json", "anim/terrorists/terrorist2.controller.json"}) {
        SCOPED_TRACE(controller);
        eng::GameObject* object = eng::GameObject::Create("Shooter");
        eng::Animator* animator = object->AddComponent<eng::Animator>();
        animator->controller = eng::AssetPath(controller);
        ReloadProbe* probe = object->AddComponent<ReloadProbe>();
        // Only the newer controller's path has a 2 in it. Both drivers are built on the same
        // animator, but `reload` calls just one of them, so the other cannot disturb the
        // parameters.
        const bool newer = std::string(controller).find('2') != std::string::npos;
        TLocomotion older(animator, probe);
        TLocomotion2 newerLoco(animator, probe);
        auto reload = [&] { newer ? newerLoco.DoReload() : older.DoReload(); };
        Frame();
        float lastTime = 0.0f;
        int frames = 0;
        while (probe->reports == 0 && frames++ < 600) {
            // Taken before the call, so it is the same picture of the animator that the driver
            // decides on. A normalizedTime of 1 means that the clip has played through once.
            const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
            const bool inReload = info.IsName("Base Layer.reload");
            reload();
            if (probe->reports == 0) {
                if (inReload) {
                    EXPECT_LT(info.normalizedTime, 1.0f) << "not reported when it played out";
                    lastTime = info.normalizedTime;
                }
                // While the reload runs, the newer driver holds one of four reload variants, 0 to
                // 3, in fReload and in the animator. After the report both go back to -1, which
                // leaves the next reload free to pick again.
                if (newer) {
                    EXPECT_GE(newerLoco.fReload, 0);
                    EXPECT_LE(newerLoco.fReload, 3);
                    EXPECT_FLOAT_EQ(animator->GetFloat("fReload"), static_cast<float>(newerLoco.fReload));
                }
            } else {
                EXPECT_TRUE(inReload);
                EXPECT_GE(info.normalizedTime, 1.0f);
            }
            Frame();
        }
        ASSERT_EQ(probe->reports, 1);
        // Shows that the clip was really followed to its end: a report after a jump past the last
        // tenth would leave lastTime too low.
        EXPECT_GT(lastTime, 0.9f);
        if (newer) {
            EXPECT_EQ(newerLoco.fReload, -1);
            EXPECT_FLOAT_EQ(animator->GetFloat("fReload"), -1.0f);
        }
        // Further calls in the same reload state report nothing more.
        for (int i = 0; i < 5; ++i) {
            // No call is made once the animator has left the reload state, because a call from
            // another state would start a new reload, and that one could rightly report again.
            if (!animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.reload")) break;
            reload();
            Frame();
        }
        EXPECT_EQ(probe->reports, 1);
        eng::Destroy(object);
        Frame();
    }
}

TEST_F(TerroristTest, PicksStayInTheirRangesAndThreeFightingStylesInTenMove) {
    int moving = 0;
    // With 20000 draws at a chance of 0.3 the share scatters by about 0.003, so the allowed 0.015
    // is more than four times that: wide enough for chance, narrow enough to notice a share of
    // 0.25.
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float style = TAnimIndex::DrawFightingStyle();
        ASSERT_TRUE(style == 0.0f || style == 1.0f || style == 2.0f || style == 3.0f) << style;
        // Styles 2 and 3 are the ones that move while shooting; 0 and 1 stay in place.
        if (style >= 2.0f) ++moving;
    }
    EXPECT_NEAR(static_cast<double>(moving) / kDraws, 0.3, 0.015);
    for (int i = 0; i < 200; ++i) {
        const TAnimIndex older;
        EXPECT_GE(older.fDie, 0.0f);
        EXPECT_LE(older.fDie, 3.0f);
        EXPECT_LE(older.fStandRunWalkOrCrouchShoot, 3.0f);
        TAnimIndex2 newer;
        // A value that init has to overwrite: without it, a fresh object might hold 0 anyway and
        // the check would prove nothing.
        newer.fStandRunWalkOrCrouchShoot = 2.0f;
        newer.init();
        EXPECT_EQ(newer.fStandRunWalkOrCrouchShoot, 0.0f) << "every newer terrorist starts standing";
        EXPECT_TRUE(newer.fIdle == 0.0f || newer.fIdle == 1.0f);
        EXPECT_LE(newer.fDie, 3.0f);
    }
}

// ---- Fighting and shooting --------------------------------------------------------------------------

TEST_F(TerroristTest, AFighterTurnsToTheSeenPlayerThenShootsAtItsIntervalWithItsHitChance) {
    // Turned 60 degrees away: it sees the aim point (front half-space) and turns before its first shot.
    Terrorist* t = Spawn<Terrorist>("Terrorist", {0.0f, 0.0f, 0.0f}, 60.0f);
    // Style 0 keeps the fighter in place, and 1000 bullets keep a reload out of the measured
    // minute, in which it fires about 400 times.
    t->tAnimIndex.fStandRunWalkOrCrouchShoot = 0.0f;
    t->bulletsPerClip = 1000.0f;
    t->hitPlayRandom = 0.1f;
    t->attackforce = 7.0f;
    t->roleState = RoleState::Fighting;
    Frame();
    EXPECT_EQ(t->bulletsPerClip, 1000.0f) << "no shot before it faces the player";
    // The first shot is the moment of interest: the fighter has to have turned by then, to within
    // 2 degrees of the player. At the 60 degrees it started with, it saw him but did not fire.
    ASSERT_TRUE(RunUntil(5.0, [&] { return t->bulletsPerClip < 1000.0f; }));
    EXPECT_NEAR(YawOf(t->transform()), 0.0f, 2.0f);
    const float firstShotAt = eng::Time::time();
    Run(60.0);
    // The first shot took the clip from 1000 to 999, so this counts the shots after it, the ones
    // that fall into the measured time. Where all shots are meant, as for hits and tracers, 1 is
    // added.
    const float shots = 999.0f - t->bulletsPerClip;
    const float rate = shots / (eng::Time::time() - firstShotAt);
    EXPECT_GE(rate, 6.0f);  // 0.15 s apart, on the 60 Hz frames: every ninth frame
    EXPECT_LE(rate, 7.0f);
    EXPECT_EQ(t->roleState, RoleState::Fighting);
    const double hitShare = static_cast<double>(damage->hits.size()) / (shots + 1.0f);
    // Around 400 shots at a chance of 0.1 give about 40 hits; the band lets roughly 28 to 52 pass.
    EXPECT_NEAR(hitShare, 0.1, 0.03);
    for (float amount : damage->hits) EXPECT_EQ(amount, 7.0f);
    // Every shot drew a tracer from the muzzle fire.
    EXPECT_EQ(TracerProbe::shots.size(), static_cast<size_t>(shots + 1.0f));
    EXPECT_LT(
        glm::distance(TracerProbe::shots.back().from, t->fireEffectParticleSystem->transform()->position()),
        0.5f);
}

// Fires by hand and works out from the recorded tracer where the line passes the aim point. Then
// it removes the player but not the aim point, to part what a hit needs from what a miss needs.
TEST_F(TerroristTest, AMissIsDrawnBesideTheAimPointAndAHitWithoutAPlayerNeitherHurtsNorDraws) {
    Terrorist* t = Spawn<Terrorist>("Terrorist");
    t->roleState = RoleState::ReadyFight;  // stands; the test fires by hand
    Frame();
    const glm::vec3 aimAt = aim->transform()->position();
    t->hitPlayRandom = 0.0f;
    for (int i = 0; i < 40; ++i) {
        // Moving the last attack a second back opens the shot gate at once, so 40 shots can be
        // fired without a single frame in between and nothing in the scene moves meanwhile.
        t->beginAttackTime = eng::Time::time() - 1.0f;
        ASSERT_TRUE(t->ShootGun());
        const TracerProbe::Shot& shot = TracerProbe::shots.back();
        // The line passes the aim point's plane 1.6 to 2 m off both sideways and up or down.
        const float along = (aimAt.z - shot.from.z) / shot.forward.z;
        // Follows the tracer to the plane of constant z through the aim point. The shooter looks
        // along +Z, so forward.z is well away from 0 and the division holds. The limits below get
        // a thousandth of slack for rounding.
        const glm::vec3 at = shot.from + shot.forward * along;
        EXPECT_GE(std::abs(at.x - aimAt.x), 1.6f - 1e-3f);
        EXPECT_LE(std::abs(at.x - aimAt.x), 2.0f + 1e-3f);
        EXPECT_GE(std::abs(at.y - aimAt.y), 1.6f - 1e-3f);
        EXPECT_LE(std::abs(at.y - aimAt.y), 2.0f + 1e-3f);
    }
    EXPECT_TRUE(damage->hits.empty());

    // A sure hit reaches the player and is drawn straight at the aim point.
    t->hitPlayRandom = 1.0f;
    t->beginAttackTime = eng::Time::time() - 1.0f;
    ASSERT_TRUE(t->ShootGun());
    EXPECT_EQ(damage->hits.size(), 1u);
    const TracerProbe::Shot& straight = TracerProbe::shots.back();
    // Both vectors have length 1, so a dot product of 1 means the same direction: the tracer of a
    // hit points at the aim point with no offset.
    EXPECT_NEAR(glm::dot(straight.forward, glm::normalize(aimAt - straight.from)), 1.0f, 1e-4f);

    // Without a player object nothing is hurt or drawn, and the clip still runs down.
    aim->transform()->SetParent(nullptr, true);  // the aim point stays
    // The aim point was detached first because a child is destroyed together with its parent. The
    // frame that follows completes the destruction, so the next shot finds no player but still
    // finds something to aim at.
    eng::Destroy(player);
    Frame();
    const size_t drawn = TracerProbe::shots.size();
    const float clip = t->bulletsPerClip;
    t->beginAttackTime = eng::Time::time() - 1.0f;
    EXPECT_TRUE(t->ShootGun());
    EXPECT_EQ(TracerProbe::shots.size(), drawn);
    // The shot counts as fired even though it reached nobody: ShootGun returns true and one bullet
    // is gone.
    EXPECT_EQ(t->bulletsPerClip, clip - 1.0f);
    // A miss is drawn all the same.
    t->hitPlayRandom = 0.0f;
    t->beginAttackTime = eng::Time::time() - 1.0f;
    EXPECT_TRUE(t->ShootGun());
    EXPECT_EQ(TracerProbe::shots.size(), drawn + 1);
}

// Follows the clip from its last bullet through the reload and back into the fight, first by
// direct calls to show each step, then by frames alone.
TEST_F(TerroristTest, TheThirtiethShotEmptiesTheClipAndTheNextCallBetweenShotsReloads) {
    Terrorist* t = Spawn<Terrorist>("Terrorist");
    t->roleState = RoleState::ReadyFight;
    Frame();
    GangsterGunSound* sounds = t->GetComponent<GangsterSoundControllerNew>();
    // One bullet is left, so a single shot shows the edge. The first call fires it and returns
    // true. The second finds the clip empty, returns false and switches to Reload.
    t->bulletsPerClip = 1.0f;
    t->beginAttackTime = eng::Time::time() - 1.0f;
    t->roleState = RoleState::Fighting;
    ASSERT_TRUE(t->ShootGun());
    EXPECT_EQ(t->bulletsPerClip, 0.0f);
    EXPECT_EQ(t->roleState, RoleState::Fighting) << "the shot itself does not reload";
    EXPECT_FALSE(t->ShootGun());
    EXPECT_EQ(t->roleState, RoleState::Reload);
    // The attack time is cleared together with the change to Reload, so it does not hold back the
    // first shot after it.
    EXPECT_EQ(t->beginAttackTime, 0.0f);
    EXPECT_EQ(sounds->gAudio->clip, bank->ak37Clipout) << "the AK's magazine comes out at once";

    // The reload plays where it stands, then the clip is full and the fight goes on.
    const glm::vec3 at = t->transform()->position();
    const float started = eng::Time::time();
    // The frames now run the reload by themselves: the driver reports its end, and the terrorist
    // fills the clip to 30 and returns to Fighting.
    ASSERT_TRUE(RunUntil(5.0, [&] { return t->roleState != RoleState::Reload; }));
    EXPECT_EQ(t->roleState, RoleState::Fighting);
    EXPECT_EQ(t->bulletsPerClip, 30.0f);
    EXPECT_GE(eng::Time::time() - started, 2.0f);  // the reload clip's length
    EXPECT_LT(Horizontal(t->transform()->position(), at), 0.05f);

    // A fight from a full clip: the 30th shot empties it and the reload follows in the same frame, at
    // the frame's second pass through the shot gate.
    t->attackTimeInterval = 0.05f;
    // At 0.05 s a shot, which is 3 frames, 30 bullets last about 1.5 s, well within the limit. The
    // condition is read after the whole frame, so the change to Reload made later in that frame is
    // already visible.
    ASSERT_TRUE(RunUntil(10.0, [&] { return t->bulletsPerClip == 0.0f; }));
    EXPECT_EQ(t->roleState, RoleState::Reload);
    // Killed during the reload, it stays dead with an empty clip when the reload would have ended.
    t->ApplyDamage(true);
    ASSERT_EQ(t->roleState, RoleState::Die);
    // Called by hand as a late report from the driver. The death has to win: neither the state nor
    // the clip may change, or a body would return to the fight.
    t->ReloadComplete();
    EXPECT_EQ(t->roleState, RoleState::Die);
    EXPECT_EQ(t->bulletsPerClip, 0.0f);
}

// A burst lasts as long as its shot sound: bShooting holds while the clip plays, and when it ends
// the terrorist goes to ShootIdle for a random time before it fights on.
TEST_F(TerroristTest, ANewerTerroristPausesBetweenBurstsForOneToThreeShotSoundLengths) {
    Terrorist2* t = Spawn<Terrorist2>("Terrorist2", {0.0f, 0.0f, 0.0f}, 0.0f, "M4");
    t->attackTimeInterval = 0.05f;
    t->roleState = RoleState::Fighting;
    ASSERT_TRUE(RunUntil(2.0, [&] { return t->bShooting; }));
    eng::AudioSource* source = t->audioSource.Get();
    ASSERT_TRUE(source->isPlaying());
    const eng::AudioClipPtr clip = source->clip;
    ASSERT_TRUE(clip == bank->m4shoot[0] || clip == bank->m4shoot[1]);
    // Later shots of the burst leave the sound alone.
    const float shotsBefore = t->bulletsPerClip;
    float lastTime = source->time();
    // Steps through the burst frame by frame. A playing position that went back would mean that a
    // later shot had started the sound again, which would also make the burst longer.
    while (t->bShooting) {
        Frame();
        if (!t->bShooting) break;
        EXPECT_GE(source->time(), lastTime) << "a later shot restarted the sound";
        lastTime = source->time();
    }
    // More than one further shot fell into the burst. At 0.05 s apart, a sound of 0.3 s has room
    // for about six.
    EXPECT_LT(t->bulletsPerClip, shotsBefore - 1.0f);
    EXPECT_EQ(t->roleState, RoleState::ShootIdle);
    const float length = static_cast<float>(clip->length());
    // For the clip of 0.3 s the pause lies between 0.3 and 0.9 s, for the one of 0.4 s between 0.4
    // and 1.2 s.
    EXPECT_GE(t->ShootIdelTime, length);
    EXPECT_LE(t->ShootIdelTime, 3.0f * length);
    const float paused = eng::Time::time();
    const float clipDuringPause = t->bulletsPerClip;
    ASSERT_TRUE(RunUntil(2.0, [&] { return t->roleState != RoleState::ShootIdle; }));
    EXPECT_EQ(t->roleState, RoleState::Fighting);
    EXPECT_NEAR(eng::Time::time() - paused, t->ShootIdelTime, 2.0 * kFrame);
    EXPECT_EQ(t->bulletsPerClip, clipDuringPause) << "no shot during the pause";

    // Killed while its shot sound plays, it stays dead when the sound ends.
    ASSERT_TRUE(RunUntil(2.0, [&] { return t->bShooting; }));
    t->ApplyDamage(true);
    ASSERT_EQ(t->roleState, RoleState::Die);
    // Two seconds are longer than the longest sound and the longest pause together, 0.4 + 1.2 =
    // 1.6 s, so a late return to Fighting would show.
    Run(2.0);
    EXPECT_EQ(t->roleState, RoleState::Die);
}

// ---- Hiding, roaming, searching -------------------------------------------------------------------

TEST_F(TerroristTest, AnIdleTerroristFightsASeenPlayerNearbyAndHidesFromAnUnseenOne) {
    // The player stands at z = 10, so a terrorist at z = 6 is 4 m away and one at the origin 10 m.
    // The walled case has to be the last: its wall is never removed and would take the sight from
    // any case after it.
    const struct {
        const char* what;
        glm::vec3 at;
        bool wall;
        RoleState next;
    } cases[] = {
        {"seen within 5 m", {0.0f, 0.0f, 6.0f}, false, RoleState::Fighting},
        {"seen further away", {0.0f, 0.0f, 0.0f}, false, RoleState::Idle},
        {"not seen", {0.0f, 0.0f, 0.0f}, true, RoleState::Hide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wall) WallBetweenPlayerAnd(c.at);
        Terrorist2* t = Spawn<Terrorist2>("Terrorist2", c.at);
        Frame();
        EXPECT_EQ(t->roleState, c.next);
        if (c.next == RoleState::Hide) {
            // The hide point is already stored as the destination, although the terrorist does not
            // walk there, as the next lines show.
            EXPECT_EQ(t->destination, kHidePoint);
            // Hiding terrorists stand where they are.
            Run(1.0);
            EXPECT_LT(Horizontal(t->transform()->position(), c.at), 0.05f);
            EXPECT_EQ(t->roleState, RoleState::Hide);
        }
        // Removed together with a frame, so that only one terrorist is in the scene in each case.
        eng::Destroy(t->gameObject());
        Frame();
    }
}

// The hider faces -Z, away from the wall and from the player behind it. At its point it changes to
// ReadyFight and stays so for as long as it cannot see the player.
TEST_F(TerroristTest, AHiderAtItsPointWaitsForThePlayerToComeClose) {
    WallBetweenPlayerAnd(kHidePoint);
    Terrorist* t = Spawn<Terrorist>("Terrorist", kHidePoint, 180.0f);
    t->roleState = RoleState::Hide;
    Frame();
    Frame();
    EXPECT_EQ(t->roleState, RoleState::ReadyFight);
    Run(1.0);
    EXPECT_EQ(t->roleState, RoleState::ReadyFight);
    // The player walks round the wall to 4 m in front of it.
    player->transform()->SetPosition(kHidePoint + glm::vec3{0.0f, 1.0f, -4.0f});
    // The player now stands at z = -12, straight ahead of the hider at z = -8 and on the other
    // side from the wall, so he is near and in sight at once and a single frame is enough.
    Frame();
    EXPECT_EQ(t->roleState, RoleState::Fighting);
}

// The wall keeps the player out of sight so that nothing ends the walk. The test follows one leg
// to its end, sees the next point drawn, and then puts the player in front of the roamer.
TEST_F(TerroristTest, ARoamerWalksOrRunsToItsPointsAndFightsASeenPlayerNearby) {
    WallBetweenPlayerAnd({0.0f, 0.0f, 0.0f});
    Terrorist2* t = Spawn<Terrorist2>("Terrorist2");
    t->roleState = RoleState::RandomWalk;
    Frame();
    const float pick = t->tAnimIndex.fRandowmWalk;
    const glm::vec3 first = t->destination;
    // The pick made for this terrorist decides its pace: 0 walks at 1.7 m/s, any other value runs
    // at 3.5 m/s. Half of the expected speed is asked for over the first second, which leaves room
    // for speeding up.
    const float expectedSpeed = pick != 0.0f ? 3.5f : 1.7f;
    EXPECT_EQ(t->man->speed, expectedSpeed);
    Run(1.0);
    EXPECT_GT(Horizontal(t->transform()->position(), {0.0f, 0.0f, 0.0f}), 0.5f * expectedSpeed);
    // A new destination is the sign of an arrival. The further point is about 18.4 m away, nearly
    // 11 s at walking pace, so 20 s cover either leg.
    ASSERT_TRUE(RunUntil(20.0, [&] { return t->destination != first; })) << "arrived and drew the next point";
    EXPECT_LE(Horizontal(t->transform()->position(), first), 0.5f + 1e-3f);
    EXPECT_EQ(t->roleState, RoleState::RandomWalk);

    // Three metres ahead puts the player in view and near enough to fight. The extra 1 in height
    // lifts his pivot to the middle of his body.
    player->transform()->SetPosition(t->transform()->position() + t->transform()->forward() * 3.0f +
                                     glm::vec3{0.0f, 1.0f, 0.0f});
    Frame();
    EXPECT_EQ(t->roleState, RoleState::Fighting);
}

// Compares where searchers go without sight of the player. The older generation heads for him in
// any case; the newer one roams, unless he is busy with a bomb or a hostage.
TEST_F(TerroristTest, SearchersHeadForThePlayerOrRoamAndFightOnceTheySeeHim) {
    const glm::vec3 at{0.0f, 0.0f, -4.0f};
    WallBetweenPlayerAnd(at, 58.0f);  // no way round it
    const struct {
        const char* cls;
        bool busyAtBomb;
        bool busyAtHostage;
        bool headsForPlayer;
    } cases[] = {
        {"Terrorist", false, false, true},
        {"Terrorist2", false, false, false},
        {"Terrorist2", true, false, true},
        {"TerroristForResuedHostage2", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + (c.busyAtBomb ? " during a defuse" : "") +
                     (c.busyAtHostage ? " during a rescue" : ""));
        BreakBombModeManager::breakingBomb = c.busyAtBomb;
        HostageRescueModeManager::rescueingHostag = c.busyAtHostage;
        eng::GameObject* object = eng::Instantiate(TemplateOf(c.cls, "AK47"), at, kIdentity);
        RoleI* t = object->GetComponent<RoleI>();
        t->roleState = RoleState::FindingPlayer;
        // A count of 3 makes the reset visible: after one frame it has to be 0 when the player is
        // busy and still 3 when he is not.
        t->findingPlayerCount = 3.0f;
        Frame();
        // The agent's destination is read rather than its movement, since one frame is too short
        // to walk anywhere. Within 0.6 m it means the player's place on the mesh; the roaming
        // points lie more than 20 m from him.
        const float toPlayer = Horizontal(t->man->destination(), kPlayerAt);
        if (c.headsForPlayer) {
            EXPECT_LT(toPlayer, 0.6f);
        } else {
            EXPECT_GT(toPlayer, 5.0f);
        }
        EXPECT_EQ(t->findingPlayerCount, c.busyAtBomb || c.busyAtHostage ? 0.0f : 3.0f);
        eng::Destroy(object);
        Frame();
    }
    // The flags are static: left on, they would reset the search count in the part below and reach
    // into later tests.
    BreakBombModeManager::breakingBomb = false;
    HostageRescueModeManager::rescueingHostag = false;

    // A search period of 3 to 5 s without sight counts; sight ends the search.
    Terrorist2* t = Spawn<Terrorist2>("Terrorist2", at);
    t->roleState = RoleState::FindingPlayer;
    // No period ends before 3 s, so after 2.9 s the count is 0. At 5.1 s the first has ended for
    // certain, and two would need at least 6 s, so the count is exactly 1 whatever lengths were
    // drawn.
    Run(2.9);
    EXPECT_EQ(t->findingPlayerCount, 0.0f);
    Run(2.2);
    EXPECT_EQ(t->findingPlayerCount, 1.0f);
    EXPECT_EQ(t->roleState, RoleState::FindingPlayer);
    player->transform()->SetPosition(t->transform()->position() + t->transform()->forward() * 8.0f +
                                     glm::vec3{0.0f, 1.0f, 0.0f});
    // At 8 m the player is further off than the 5 m at which an idle terrorist starts to fight: a
    // searcher needs sight alone. Finding him also sets the search count back to 0.
    Frame();
    EXPECT_EQ(t->roleState, RoleState::Fighting);
    EXPECT_EQ(t->findingPlayerCount, 0.0f);
    EXPECT_TRUE(log.Contains("CanSeePlayer")) << log.All();
}

// Takes one terrorist of each generation through two conditions: a pause, in which each keeps its
// state but neither walks nor shoots, and then the end of the mission, which sends both roaming.
TEST_F(TerroristTest, OutsidePlayTheyStandAndOnceTheMissionIsOverTheyRoam) {
    Terrorist* older = Spawn<Terrorist>("Terrorist", {-3.0f, 0.0f, 0.0f});
    Terrorist2* newer = Spawn<Terrorist2>("Terrorist2", {3.0f, 0.0f, 0.0f});
    older->roleState = RoleState::RandomWalk;
    newer->roleState = RoleState::Fighting;
    Frame();
    GameR::SetGameState(GameState::PAUSE);
    const glm::vec3 olderAt = older->transform()->position();
    Run(1.0);
    EXPECT_LT(Horizontal(older->transform()->position(), olderAt), 0.05f);
    EXPECT_EQ(newer->roleState, RoleState::Fighting);
    // Read when the pause has already lasted a second, so a shot fired on the frame of the change
    // does not count.
    const float clip = newer->bulletsPerClip;
    Run(0.5);
    EXPECT_EQ(newer->bulletsPerClip, clip) << "no shots outside play";

    // The game state is still PAUSE here. The end of the mission takes precedence over it: both
    // switch to RandomWalk and really walk, and the clip shows that the former fighter does not
    // shoot any more.
    GameR::gameManager->bGameOver = true;
    Frame();
    EXPECT_EQ(older->roleState, RoleState::RandomWalk);
    EXPECT_EQ(newer->roleState, RoleState::RandomWalk);
    const glm::vec3 newerAt = newer->transform()->position();
    Run(1.0);
    EXPECT_GT(Horizontal(newer->transform()->position(), newerAt), 1.0f);
    EXPECT_EQ(newer->bulletsPerClip, clip);
}

// ---- Damage and death -------------------------------------------------------------------------------

TEST_F(TerroristTest, EachClassDiesOnceWithTheRewardAndCountsForItsOwnMode) {
    // What a death leaves of the navigation agent: the component is gone, or it stays but is
    // stopped, or it stays stopped with its height cut from 1.8 to 0.01.
    enum class Agent { Removed, Kept, Flattened };
    // The mode's check after the kill: with gangsters of the mission left and none alive, it schedules
    // the next wave (a manager not built yet only logs that its check ran).
    const struct {
        const char* cls;
        int* killed;
        int* heads;
        const char* manager;
        const char* nextWave;
        Agent agent;
    } cases[] = {
        {"Terrorist", &GangsterQModeManager::killedCount, &GangsterQModeManager::headshots,
         "GangsterQModeManager", "CreateQG", Agent::Removed},
        {"Terrorist2", &GangsterQModeManager::killedCount, &GangsterQModeManager::headshots,
         "GangsterQModeManager", "CreateQG", Agent::Kept},
        {"TerroristForLevel", &LevelModeManager::killedCount, &LevelModeManager::headshots,
         "LevelModeManager", "CreateQG", Agent::Flattened},
        {"TerroristForBreakBomb", &BreakBombModeManager::killedCount, &BreakBombModeManager::headshots,
         "BreakBombModeManager", "CreateQG", Agent::Removed},
        {"TerroristForBreakBomb2", &BreakBombModeManager::killedCount, &BreakBombModeManager::headshots,
         "BreakBombModeManager", "CreateQG", Agent::Removed},
        {"TerroristForResuedHostage", &HostageRescueModeManager::killedCount,
         &HostageRescueModeManager::headshots, "HostageRescueModeManager", "CreateQG", Agent::Removed},
        {"TerroristForResuedHostage2", &HostageRescueModeManager::killedCount,
         &HostageRescueModeManager::headshots, "HostageRescueModeManager", "CreateQG", Agent::Removed},
        {"TerroristForElite", &EliteQModeManager::killedCount, &EliteQModeManager::headshots,
         "EliteQModeManager", "CreateQGZ", Agent::Removed},
    };
    // Accepts either sign that the manager ran its check: the next wave is scheduled on it, or the
    // log has a line of that check written since the mark.
    auto checkRan = [&](const char* manager, const char* nextWave, size_t mark) {
        eng::Component* m = Manager(manager);
        return (m && m->IsInvoking(nextWave)) || Since(mark, std::string(manager) + ": Check");
    };
    // Cancels what the managers have scheduled. Otherwise a wave left from one case would make
    // checkRan true in the next without a new check, and could spawn enemies into the scene.
    auto forgetWaves = [&] {
        for (eng::Component* c : modes->GetComponents<eng::Component>()) c->CancelInvoke();
    };
    for (const auto& c : cases) {
        for (const bool headShot : {false, true}) {
            SCOPED_TRACE(std::string(c.cls) + (headShot ? " by a head shot" : " by body hits"));
            // All modes are zeroed for each run, not only the one under test, because the sum of
            // the kills is compared later and has to start at 0.
            GangsterQModeManager::killedCount = GangsterQModeManager::headshots = 0;
            LevelModeManager::killedCount = LevelModeManager::headshots = 0;
            BreakBombModeManager::killedCount = BreakBombModeManager::headshots = 0;
            HostageRescueModeManager::killedCount = HostageRescueModeManager::headshots = 0;
            EliteQModeManager::killedCount = EliteQModeManager::headshots = 0;
            GameManagerR::rewardCoins = 0;
            PlayerRManager::GetPlayer()->shoothited = 0;
            // Five gangsters against one kill leave the mission unfinished, so the check after the
            // death schedules a wave instead of declaring a win.
            GangsterQModeManager::gangstersCount = LevelModeManager::gangstersCount = 5;
            const size_t mark = log.Lines().size();
            eng::GameObject* object = eng::Instantiate(TemplateOf(c.cls, "M4"), {}, kIdentity);
            RoleI* t = object->GetComponent<RoleI>();
            t->defense = 1.0f;
            t->blood = 100.0f;
            Frame();
            eng::GameObject* head = object->transform()->Find("Body/Head")->gameObject();
            eng::GameObject* torso = object->transform()->Find("Body/Torso")->gameObject();
            if (headShot) {
                // The message starts at the part that was struck and travels up to the terrorist;
                // true marks a head shot. One is enough to kill from full blood.
                head->SendMessageUpwards("ApplyDamage", true);
            } else {
                // A weapon's body hit and a barrel's blast amount: one body hit each.
                torso->SendMessageUpwards("ApplyDamage", false);
                // One body hit took 50 of 100, so the bar in the notices shows 50 / 100 = 0.5.
                // Being hit also brings the terrorist into the fight at once, without a frame.
                EXPECT_EQ(t->blood, 50.0f);
                EXPECT_EQ(QDT::qdt->enemyBlood->value, 0.5f) << "the health bar shows what is left";
                EXPECT_EQ(t->roleState, RoleState::Fighting);
                eng::Animator* animator = object->GetComponent<eng::Animator>();
                Frame();
                // The flinch plays on the last layer of either controller. One frame after the hit
                // the layer may still be fading into it, so both the next and the current state
                // are accepted.
                const int hitLayer = animator->layerCount() - 1;
                EXPECT_TRUE(animator->GetNextAnimatorStateInfo(hitLayer).IsName("Hit Layer.hit") ||
                            animator->GetCurrentAnimatorStateInfo(hitLayer).IsName("Hit Layer.hit"))
                    << "a surviving hit flinches";
                // A float instead of a flag takes the other form of the message. It kills the
                // terrorist, which had 50 blood left, and counts as one hit like the first, so the
                // body case ends with 2 hits.
                torso->SendMessageUpwards("ApplyDamage", 250.0f);
            }
            ASSERT_EQ(t->roleState, RoleState::Die);
            EXPECT_EQ(*c.killed, 1);
            EXPECT_EQ(*c.heads, headShot ? 1 : 0);
            const int hits = headShot ? 1 : 2;
            // A head shot ends at 1 hit and 20 coins, the body case at 2 hits and 40 coins, and
            // the notice reads the same number.
            EXPECT_EQ(GameManagerR::rewardCoins, 20 * hits);  // twice 10 coins a bullet, per hit
            EXPECT_EQ(QDT::qdt->coinsLabel->text, "+" + std::to_string(20 * hits) + " Coins");
            EXPECT_EQ(QDT::qdt->headShot->gameObject()->activeSelf(), headShot);
            // Hidden again by hand, so that the next run with body hits does not find the notice
            // of this head shot.
            QDT::qdt->headShot->gameObject()->SetActive(false);
            EXPECT_EQ(object->tag, "GangstersDeath");
            EXPECT_TRUE(checkRan(c.manager, c.nextWave, mark)) << log.All();
            forgetWaves();
            // The mode's counters are the only ones that moved.
            const int allKills = GangsterQModeManager::killedCount + LevelModeManager::killedCount +
                                 BreakBombModeManager::killedCount + HostageRescueModeManager::killedCount +
                                 EliteQModeManager::killedCount;
            // With the mode's own counter at 1, as checked above, a sum of 1 means that the other
            // four are still 0.
            EXPECT_EQ(allKills, 1);
            // Later hits on the body change nothing.
            torso->SendMessageUpwards("ApplyDamage", false);
            // Both forms of the message are sent to the body. Neither may count, pay or kill a
            // second time, although the colliders can still be struck.
            torso->SendMessageUpwards("ApplyDamage", 100.0f);
            EXPECT_EQ(*c.killed, 1);
            EXPECT_EQ(PlayerRManager::GetPlayer()->shoothited, hits);
            EXPECT_EQ(GameManagerR::rewardCoins, 20 * hits);
            // A destroyed component goes away with the frame, so the agent is looked up only after
            // it; before that, a removed agent could still be found.
            Frame();
            eng::NavMeshAgent* agent = object->GetComponent<eng::NavMeshAgent>();
            switch (c.agent) {
                case Agent::Removed:
                    EXPECT_EQ(agent, nullptr);
                    break;
                case Agent::Kept:
                    ASSERT_NE(agent, nullptr);
                    EXPECT_TRUE(agent->isStopped());
                    EXPECT_EQ(agent->height, 1.8f);
                    break;
                case Agent::Flattened:
                    ASSERT_NE(agent, nullptr);
                    EXPECT_TRUE(agent->isStopped());
                    EXPECT_EQ(agent->height, 0.01f);
                    break;
            }
            // The body plays its death, lies on the floor and stays dead.
            Run(2.0);
            // Two seconds let the death clip play out. Head and leg below 0.6 m show that the body
            // lies, and the state's name shows that it is still held in the death.
            EXPECT_EQ(t->roleState, RoleState::Die);
            EXPECT_LT(head->transform()->position().y, 0.6f);
            EXPECT_LT(object->transform()->Find("LegL")->position().y, 0.6f);
            EXPECT_TRUE(object->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
                "Base Layer.die"));
            eng::Destroy(object);
            Frame();
        }
    }
}

// The message takes two kinds of argument, a flag and an amount. A string is neither: it costs no
// blood, counts as no hit and leaves a warning that names the type it got.
TEST_F(TerroristTest, ADamageMessageOfAnotherKindIsRefusedWithAWarning) {
    Terrorist2* t = Spawn<Terrorist2>("Terrorist2");
    Frame();
    t->gameObject()->SendMessage("ApplyDamage", std::string("lots"));
    EXPECT_EQ(t->blood, 100.0f);
    EXPECT_EQ(t->hitedCount, 0);
    EXPECT_TRUE(log.Contains("expected a head-shot flag or a damage amount, got string")) << log.All();
}

// ---- Hostage guards ---------------------------------------------------------------------------------

TEST_F(TerroristTest, AGuardWalksToAHostageStaysByItAndReturnsWhenItLosesThePlayer) {
    for (const char* cls : {"TerroristForResuedHostage", "TerroristForResuedHostage2"}) {
        SCOPED_TRACE(cls);
        // The caches are static and each generation has its own. In the second round they would
        // still hold the first round's hostage, which has been destroyed by then.
        TerroristForResuedHostage::ClearHostageObjs();
        TerroristForResuedHostage2::ClearHostageObjs();
        const glm::vec3 at{-6.0f, 0.0f, -6.0f};
        eng::GameObject* hostage = eng::GameObject::Create("Hostage");
        hostage->tag = "Hostage";
        hostage->transform()->SetPosition({6.0f, 0.0f, -6.0f});
        // The wall runs from x = -15 to 15 at z = 2. Guard and hostage are on one side of it at z
        // = -6 and the player is on the other at z = 10, so the 12 m walk is not cut short by the
        // sight of him.
        eng::GameObject* wall = Box("Wall", {0.0f, 1.5f, 2.0f}, {30.0f, 3.0f, 0.4f}, kWallLayer);
        eng::GameObject* object = eng::Instantiate(TemplateOf(cls, "AK47"), at, kIdentity);
        RoleI* t = object->GetComponent<RoleI>();
        t->roleState = RoleState::SeekHostage;
        ASSERT_TRUE(RunUntil(15.0, [&] { return t->roleState == RoleState::NurseHostage; }));
        // One metre is the distance at which the guard takes its post; the 0.05 allows for the
        // last step.
        EXPECT_LE(Horizontal(t->transform()->position(), hostage->transform()->position()), 1.0f + 0.05f);
        Run(1.0);
        EXPECT_EQ(t->roleState, RoleState::NurseHostage);
        // Moved off its post (pushed by the crowd, say), it walks back and stands guard again.
        t->transform()->SetPosition(t->transform()->position() + glm::vec3{-3.0f, 0.0f, 0.0f});
        // Three metres are beyond the guarding distance, so one frame turns the guard back into a
        // seeker, and it has to reach its post again by itself.
        Frame();
        EXPECT_EQ(t->roleState, RoleState::SeekHostage);
        ASSERT_TRUE(RunUntil(5.0, [&] { return t->roleState == RoleState::NurseHostage; }));

        // The player shows in front of the guard: it fights; he goes behind the wall again: back to the
        // hostage.
        player->transform()->SetPosition(t->transform()->position() + t->transform()->forward() * 6.0f +
                                         glm::vec3{0.0f, 1.0f, 0.0f});
        ASSERT_TRUE(RunUntil(2.0, [&] { return t->roleState == RoleState::Fighting; }));
        // Back behind the wall the player is out of sight. A guard does not search for him as
        // other terrorists do: the first state after the fight is SeekHostage.
        player->transform()->SetPosition(kPlayerAt);
        ASSERT_TRUE(RunUntil(2.0, [&] { return t->roleState != RoleState::Fighting; }));
        EXPECT_EQ(t->roleState, RoleState::SeekHostage);
        eng::Destroy(object);
        eng::Destroy(wall);
        // Hostage and wall are made anew for each class, so both go with the guard. A second
        // hostage at the same place would blur which one the next guard found.
        eng::Destroy(hostage);
        Frame();
    }
}

// A guard looks the hostages up by their tag once and keeps them in a static list shared by its
// generation. The list is not refreshed by itself, so a new mission has to clear it.
TEST_F(TerroristTest, ClearingTheHostageCachesMakesTheNextGuardLookThemUpAgain) {
    eng::GameObject* first = eng::GameObject::Create("First");
    first->tag = "Hostage";
    first->transform()->SetPosition({6.0f, 0.0f, -6.0f});
    Terrorist* older = Spawn<TerroristForResuedHostage>("TerroristForResuedHostage", {-6.0f, 0.0f, -6.0f});
    Terrorist2* newer = Spawn<TerroristForResuedHostage2>("TerroristForResuedHostage2", {-6.0f, 0.0f, -3.0f});
    older->roleState = RoleState::SeekHostage;
    newer->roleState = RoleState::SeekHostage;
    // The first frame in SeekHostage fills the caches; until then they are empty.
    Frame();
    ASSERT_EQ(TerroristForResuedHostage::hostageObjs.size(), 1u);
    ASSERT_EQ(TerroristForResuedHostage2::hostageObjs.size(), 1u);

    // The next mission: a hostage of its own beside the one the caches still hold.
    eng::GameObject* second = eng::GameObject::Create("Second");
    second->tag = "Hostage";
    second->transform()->SetPosition({-6.0f, 0.0f, 8.0f});
    // Two calls because the two generations hold separate lists: clearing one leaves the other as
    // it was.
    TerroristForResuedHostage::ClearHostageObjs();
    TerroristForResuedHostage2::ClearHostageObjs();
    EXPECT_TRUE(TerroristForResuedHostage::hostageObjs.empty());
    EXPECT_TRUE(TerroristForResuedHostage2::hostageObjs.empty());
    eng::Destroy(older->gameObject());
    eng::Destroy(newer->gameObject());
    Frame();
    TerroristForResuedHostage2* next =
        Spawn<TerroristForResuedHostage2>("TerroristForResuedHostage2", {-6.0f, 0.0f, -3.0f});
    next->roleState = RoleState::SeekHostage;
    Frame();
    // The first hostage is still in the scene, so a fresh lookup finds both. A list that had been
    // kept would still have 1 entry.
    EXPECT_EQ(TerroristForResuedHostage2::hostageObjs.size(), 2u);
}

// ---- Gun sound controllers ------------------------------------------------------------------------

// What a controller's source played, and when (game seconds after the first message).
struct Played {
    // One clip start as Record sees it. The comparison below covers both fields, so a whole list
    // of starts can be checked against the expected one in a single step.
    double at;
    std::string clip;
    bool operator==(const Played&) const = default;
};

// Uses the scene of the terrorist tests for its sound bank, but no terrorist: a controller sits on
// a bare object and gets the messages a terrorist would send.
class GunSoundTest : public TerroristTest {
protected:
    template <class C>
    C* Controller() {
        eng::GameObject* object = eng::GameObject::Create("Gunner");
        C* c = object->AddComponent<C>();
        Frame();  // it starts: its source and the bank's clips
        return c;
    }
    /// Sends `message`, then records every clip start for `seconds`, rounded to 0.1 s.
    static std::vector<Played> Record(GangsterGunSound* c, const char* message, double seconds,
                                      const std::function<void(double)>& during = {}) {
        // Compares the source with its state one frame before. A start is a source that plays and
        // either was silent, or has another clip, or has jumped back in time. The last of these
        // catches the same clip played again while it was still running.
        std::vector<Played> played;
        eng::AudioSource* source = c->gAudio.Get();
        const double start = eng::Time::time();
        // Taken before the message is sent, so a sound still running from earlier is not mistaken
        // for a new start.
        eng::AudioClipPtr last = source->clip;
        float lastTime = source->time();
        bool wasPlaying = source->isPlaying();
        c->gameObject()->SendMessage(message);
        for (int i = 0; i <= static_cast<int>(seconds / kFrame); ++i) {
            const double now = eng::Time::time() - start;
            const bool started =
                source->isPlaying() && (!wasPlaying || source->clip != last || source->time() < lastTime);
            // A start is noticed on a frame, up to one step late: 0.517 s is entered as 0.5, which
            // lets the expected times be written as round numbers.
            if (started) played.push_back({std::round(now * 10.0) / 10.0, source->clip->name()});
            last = source->clip;
            lastTime = source->time();
            wasPlaying = source->isPlaying();
            // Runs after the sample and before the frame, so what it changes takes effect from the
            // following step on.
            if (during) during(now);
            Frame();
        }
        return played;
    }
};

// Sends each sound message to one controller in turn and compares the full list of starts. Shots
// are a single start at once; reloads are chains whose steps come at fixed times after the
// message.
TEST_F(GunSoundTest, ReloadsSoundAsTimedChainsOnTheControllersOwnSource) {
    QGangsterSoundController* q = Controller<QGangsterSoundController>();
    q->awpShoot = eng::AudioClip::Create("awpshot", 0.5);
    q->awpClipout = eng::AudioClip::Create("awpout", 0.3);
    q->awpClipin = eng::AudioClip::Create("awpin", 0.3);
    q->awpBoltpullback = eng::AudioClip::Create("boltback", 0.3);
    q->awpBoltpullforward = eng::AudioClip::Create("boltfwd", 0.3);
    q->knifeShoot = {eng::AudioClip::Create("knife0", 0.2), eng::AudioClip::Create("knife1", 0.2)};
    // Fixes which knife sound is expected. It is set after Controller has run the first frame, so
    // the value picked at the start no longer matters.
    q->knifeShootIndex = 1;
    // The rifle shot is read through the controller's own pick, since that is random for each
    // controller.
    const std::string m4 = bank->m4shoot[q->shootIndex]->name();
    const struct {
        const char* message;
        std::vector<Played> played;
    } cases[] = {
        {"M4a1ShootSound", {{0.0, m4}}},
        {"M4a1ClipSound", {{0.5, "m4out"}, {1.8, "m4in"}}},
        {"AK47ShootSound", {{0.0, "akshot"}}},
        {"AK47ClipSound", {{0.0, "akout"}, {1.6, "akin"}}},
        {"JujiShootSound", {{0.0, "awpshot"}}},
        {"JujiClipSound", {{0.0, "awpout"}, {1.0, "awpin"}, {1.5, "boltback"}, {2.0, "boltfwd"}}},
        {"KnifeShoot", {{0.0, "knife1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The longest chain starts its last clip at 2.0 s and that lasts 0.3 s, so 2.5 s of
        // recording let it finish before the next message.
        EXPECT_EQ(Record(q, c.message, 2.5), c.played);
    }
    EXPECT_EQ(q->gAudio->rolloffMode, eng::AudioRolloffMode::Logarithmic);

    GangsterSoundControllerNew* n = Controller<GangsterSoundControllerNew>();
    EXPECT_EQ(n->gAudio->rolloffMode, eng::AudioRolloffMode::Linear);
    EXPECT_EQ(Record(n, "AK47ClipSound", 2.0), (std::vector<Played>{{0.0, "akout"}, {1.6, "akin"}}));
    EXPECT_TRUE(Record(n, "JujiShootSound", 0.5).empty()) << "the newer controller has rifles only";
}

// Checks when the sound switch is read. The M4's chain starts with a wait of 0.5 s and reads the
// switch only when a step is due, so turning it on in the meantime is in time.
TEST_F(GunSoundTest, WithSoundOffTheM4MagazineStepIsStillScheduledAndChecksTheSwitchItself) {
    GangsterGunSound* c = Controller<GangsterSoundControllerNew>();
    // The switch is static and applies to all controllers. The callback in the last recording
    // turns it on again, so it is on when the test ends.
    GameR::bSound = false;
    EXPECT_TRUE(Record(c, "M4a1ClipSound", 2.5).empty());
    EXPECT_TRUE(Record(c, "AK47ClipSound", 2.0).empty());
    // Turned on within the first half second: the reload sounds as usual.
    const std::vector<Played> played = Record(c, "M4a1ClipSound", 2.5, [](double now) {
        if (now > 0.2) GameR::bSound = true;
    });
    EXPECT_EQ(played, (std::vector<Played>{{0.5, "m4out"}, {1.8, "m4in"}}));
}

// The choice between the two M4 shots is made once for each controller and has to be the same for
// all its shots, while different enemies may differ.
TEST_F(GunSoundTest, EachEnemyKeepsItsOwnM4ShotForItsWholeLife) {
    std::vector<int> picks;
    for (int i = 0; i < 12; ++i) {
        QGangsterSoundController* c = Controller<QGangsterSoundController>();
        picks.push_back(c->shootIndex);
        // A recording of 0.1 s ends before the shot's 0.3 or 0.4 s are over, so the second and
        // third shot cut into the running sound, and Record knows them by the jump back in time.
        for (int shot = 0; shot < 3; ++shot)
            EXPECT_EQ(Record(c, "M4a1ShootSound", 0.1).front().clip, bank->m4shoot[c->shootIndex]->name());
    }
    // Twelve controllers with an even choice of two would all agree in about 1 case of 2048, so
    // both picks are expected to appear.
    EXPECT_NE(std::count(picks.begin(), picks.end(), 0), 0);
    EXPECT_NE(std::count(picks.begin(), picks.end(), 1), 0);
}

}  // namespace

namespace {

// The real mission scene: terrorists spawned at map1's free points walk its navigation mesh and fight
// the real player rig.
TEST(TerroristMapTest, TerroristsSpawnedOnARealMapWalkItsMeshAndFindThePlayer) {
    // This test has no fixture, so it does the setup itself, in the same order: reset, services,
    // managers, then the scene. It closes the store and resets the engine again at its end.
    eng::SetLogToStderr(false);
    eng::Store().Close();
    RegisterGame();
    eng::Engine::Reset();
    testsupport::LogCapture log;
    ASSERT_TRUE(eng::Physics::Install("bullet"));
    ASSERT_TRUE(eng::NavMesh::Install("recast"));
    GameR::gameManager = std::make_unique<GameManagerR>();
    GameR::modeManager = std::make_unique<ModeManagerR>();
    GameR::weaponManager = std::make_unique<WeaponManagerR>();
    GameR::mapManager = std::make_unique<MapManagerR>();
    GameR::mapManager->SetCurMapIndex(1);
    eng::SceneManager::LoadBuildList();
    ASSERT_TRUE(eng::SceneManager::LoadScene("map1")) << log.All();
    // Ten frames let the scene's own components start before its managers are taken out.
    for (int i = 0; i < 10; ++i) eng::Engine::Frame(kFrame);
    // The mission's own waves are the managers' business: without them no wave clears these terrorists.
    eng::GameObject* managers = eng::GameObject::Find("GamePlay/Modes");
    ASSERT_NE(managers, nullptr);
    eng::Destroy(managers);
    eng::Engine::Frame(kFrame);
    GameR::SetGameState(GameState::GAMEPLAY);
    ASSERT_NE(eng::GameObject::FindWithTag("Player"), nullptr);
    ASSERT_NE(eng::GameObject::FindWithTag("TowardTo"), nullptr) << "the player rig carries the aim point";
    const std::vector<eng::Ref<eng::Transform>> points = RoleRules::MapPoints("FreePoint");
    // Four terrorists are spawned, each at a free point of its own, so the map has to offer at
    // least four.
    ASSERT_GE(points.size(), 4u);
    RoleI::SetPlayerTag("Player");
    RoleI::SetTowardTag("TowardTo");
    std::vector<eng::Ref<RoleI>> spawned;
    // Older and newer classes follow what the loop below needs: the entries at 1 and 3 are sent
    // searching, those at 0 and 2 roam.
    const char* templates[] = {"TerroristForLevel_AK47", "Terrorist_M4", "TerroristForBreakBomb2_M4",
                               "TerroristForElite_AK47"};
    for (size_t i = 0; i < 4; ++i) {
        eng::GameObject* o =
            eng::Instantiate(eng::LoadTemplate(std::string("templates/terrorists/") + templates[i]),
                             points[i]->position(), kIdentity);
        ASSERT_NE(o, nullptr);
        RoleI* t = o->GetComponent<RoleI>();
        t->defense = 1.0f;
        // Shots do no damage, so the player lives through the 20 s. His death could end the
        // mission, and after that terrorists only roam and no longer fight.
        t->attackforce = 0.0f;
        // The older terrorists search by heading for the player; the newer ones roam.
        t->ChangeRoleState(i % 2 ? RoleState::FindingPlayer : RoleState::RandomWalk);
        // Kept as references rather than plain pointers, so that the loop can tell when one of
        // them has been destroyed.
        spawned.emplace_back(t);
    }
    std::vector<glm::vec3> start;
    for (const auto& t : spawned) start.push_back(t->transform()->position());
    bool found = false;
    for (int i = 0; i < static_cast<int>(20.0 / kFrame); ++i) {
        eng::Engine::Frame(kFrame);
        // Remembers a fight seen on any frame, since a fighter may have lost the player again by
        // the end. The loop runs its full 20 s, which gives the others time to walk their 3 m.
        for (const auto& t : spawned) found = found || (t && t->roleState == RoleState::Fighting);
    }
    EXPECT_TRUE(found) << "a searcher came into sight of the player and fought";
    for (size_t i = 0; i < spawned.size(); ++i) {
        SCOPED_TRACE(templates[i]);
        ASSERT_TRUE(spawned[i]);
        const glm::vec3 now = spawned[i]->transform()->position();
        EXPECT_GT(glm::distance(now, start[i]), 3.0f) << "it walked";
        // Having moved is not enough: each of them must still be standing on the mesh after its
        // walk.
        EXPECT_TRUE(spawned[i]->man->isOnNavMesh());
    }
    EXPECT_EQ(log.Errors(), 0) << log.All();
    eng::Engine::Reset();
    eng::Store().Close();
    eng::SetLogToStderr(true);
}

}  // namespace
