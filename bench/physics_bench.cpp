// Cost of each physics query in a level-sized world of a few hundred static colliders, of a character
// controller move, and of one fixed step of a small live scene.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/CapsuleBody.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace eng::physics;

// The total includes the floor: Level() adds one floor box and then 399 random ones.
constexpr int kStaticColliders = 400;
constexpr int kProbes = 64;

// Sizes are half extents, so {100, 0.5, 100} makes a box 200 wide, 1 high and 200 deep.
ColliderDesc BoxCollider(glm::vec3 halfExtents, int layer, bool trigger = false) {
    ColliderDesc desc;
    desc.shape = BoxShape{halfExtents};
    desc.layer = layer;
    desc.isTrigger = trigger;
    return desc;
}

void AddStatic(IPhysicsWorld& world, glm::vec3 center, const ColliderDesc& collider) {
    BodyDesc desc;
    desc.position = center;
    world.AddCollider(world.CreateBody(desc), collider);
}

/// A 200 x 200 m floor with 400 crates, pillars and walls on the impact layers (27..31) and a few triggers.
std::unique_ptr<IPhysicsWorld> Level() {
    auto world = CreatePhysicsWorld("bullet");
    // A centre at y -0.5 with a half height of 0.5 puts the floor's top at y 0, the level the
    // other heights here are counted from.
    AddStatic(*world, {0, -0.5f, 0}, BoxCollider({100, 0.5f, 100}, 30));
    // The fixed seed repeats the same layout on each call, so the fixture and the step benchmarks
    // measure equal worlds.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-90.0f, 90.0f);
    std::uniform_real_distribution<float> size(0.3f, 3.0f);
    for (int i = 0; i < kStaticColliders - 1; ++i) {
        // Braces evaluate their elements left to right, which fixes the order of the random draws.
        // Passing the draws as ordinary function arguments would leave that order open and could
        // change the layout.
        const glm::vec3 half{size(random), size(random), size(random)};
        // True for i = 0, 40, ... 360, which makes ten triggers. As 40 is a multiple of 5, they
        // all land on layer 27.
        const bool trigger = i % 40 == 0;
        // Using half.y as the centre height stands each box on the floor whatever its size.
        // Positions are not checked against each other, so boxes may overlap.
        AddStatic(*world, {spot(random), half.y, spot(random)}, BoxCollider(half, 27 + i % 5, trigger));
    }
    return world;
}

struct Probe {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// Shots fired at eye height in random horizontal directions, as weapons and enemies do.
std::vector<Probe> Probes() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spot(-80.0f, 80.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<Probe> probes;
    for (int i = 0; i < kProbes; ++i) {
        const float a = angle(random);
        // The slight downward slope loses 0.02 m per metre, so a ray from 1.6 m that meets nothing
        // else comes down to floor level after 80 m, within kRange. The vector's length is about
        // 1.0002, close enough to 1 to go without normalizing.
        probes.push_back({{spot(random), 1.6f, spot(random)}, {std::cos(a), -0.02f, std::sin(a)}});
    }
    return probes;
}

class LevelQueries : public benchmark::Fixture {
public:
    // The library may call this several times for one benchmark while it settles the iteration
    // count. The world is built once and kept, but the 300 steps (6 s of simulated time) run on
    // each call, outside the timed loop.
    void SetUp(const benchmark::State&) override {
        if (!world) world = Level();
        for (int i = 0; i < 300; ++i) world->Step(0.02f);
        probes = Probes();
    }
    // Cycles through the 64 probes, so the averages cover many directions instead of one ray. It
    // needs the probes filled by SetUp, since an empty vector would mean a modulo by zero. The
    // counter is unsynchronized, so these benchmarks must stay single-threaded.
    const Probe& Next() { return probes[next++ % probes.size()]; }

    std::unique_ptr<IPhysicsWorld> world;
    std::vector<Probe> probes;
    size_t next = 0;
};

constexpr float kRange = 100.0f;  // a weapon's default range

BENCHMARK_F(LevelQueries, Raycast)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        benchmark::DoNotOptimize(world->Raycast(p.origin, p.direction, kRange));
    }
}

BENCHMARK_F(LevelQueries, RaycastAll)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        benchmark::DoNotOptimize(world->RaycastAll(p.origin, p.direction, kRange));
    }
}

BENCHMARK_F(LevelQueries, Linecast)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        // Over 30 m the line drops 0.6 m and ends at about y 1.0, so it stays above the floor and
        // can meet only the boxes.
        benchmark::DoNotOptimize(world->Linecast(p.origin, p.origin + p.direction * 30.0f));
    }
}

BENCHMARK_F(LevelQueries, SphereCast)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        benchmark::DoNotOptimize(world->SphereCast(p.origin, 0.1f, p.direction, kRange));
    }
}

BENCHMARK_F(LevelQueries, SphereCastAll)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        benchmark::DoNotOptimize(world->SphereCastAll(p.origin, 0.1f, p.direction, kRange));
    }
}

BENCHMARK_F(LevelQueries, CapsuleCast)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        benchmark::DoNotOptimize(
            world->CapsuleCast(p.origin, p.origin + glm::vec3(0, 0.7f, 0), 0.3f, p.direction, kRange));
    }
}

BENCHMARK_F(LevelQueries, CapsuleCastAll)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        benchmark::DoNotOptimize(
            world->CapsuleCastAll(p.origin, p.origin + glm::vec3(0, 0.7f, 0), 0.3f, p.direction, kRange));
    }
}

/// The walker's ground test: a short capsule cast straight down.
BENCHMARK_F(LevelQueries, CapsuleCastGroundCheck)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        // From a probe at y 1.6 the two points lie at y 0.8 and 1.2. The 0.75 m sweep would bring
        // the lower one to 0.05, less than the 0.3 radius, so the floor is within reach. The
        // probe's direction is not used.
        benchmark::DoNotOptimize(world->CapsuleCast(
            p.origin - glm::vec3(0, 0.8f, 0), p.origin - glm::vec3(0, 0.4f, 0), 0.3f, {0, -1, 0}, 0.75f));
    }
}

BENCHMARK_F(LevelQueries, OverlapSphere)(benchmark::State& state) {
    for (auto _ : state) {
        const Probe& p = Next();
        benchmark::DoNotOptimize(world->OverlapSphere(p.origin, 5.0f));
    }
}

BENCHMARK_F(LevelQueries, CharacterMotorMove)(benchmark::State& state) {
    CharacterMotorDesc desc;
    desc.position = {0, 1.05f, 0};
    desc.radius = 0.4f;
    desc.height = 2.0f;
    CharacterMotor character(*world, desc);
    int i = 0;
    for (auto _ : state) {
        // Walk a square, so it keeps meeting crates and walls.
        const int side = (i++ / 100) % 4;
        // Each side lasts 100 moves of 0.1 m, so an unblocked walk covers a 10 m square and is
        // back at its start after 400 moves.
        const glm::vec3 along[] = {{0.1f, 0, 0}, {0, 0, 0.1f}, {-0.1f, 0, 0}, {0, 0, -0.1f}};
        // The constant 0.2 m downward part presses the character to the ground, so each move also
        // pays for floor contact.
        benchmark::DoNotOptimize(character.Move(along[side] + glm::vec3(0, -0.2f, 0)));
    }
}

/// A small live scene: the player's capsule walking, a moving platform with a rider, 20 crates kept awake
/// on and around it, falling shells, and a handful of triggers, in the level above.
void StepSmallScene(benchmark::State& state) {
    // A world of its own for each run, because the loop below moves bodies and adds shells that
    // would otherwise carry over.
    auto world = Level();
    CapsuleBodyDesc walkerDesc;
    walkerDesc.position = {0, 0.77f, 0};
    walkerDesc.height = 1.52f;
    walkerDesc.radius = 0.38f;
    CapsuleBody walker(*world, walkerDesc);

    BodyDesc platformDesc;
    platformDesc.type = BodyType::Kinematic;
    // Half the platform's height is 0.25, so it rests on the floor with its top at y 0.5.
    platformDesc.position = {5, 0.25f, 5};
    const BodyId platform = world->CreateBody(platformDesc);
    world->AddCollider(platform, BoxCollider({2, 0.25f, 2}, 15));

    std::vector<BodyId> crates;
    for (int i = 0; i < 20; ++i) {
        BodyDesc crate;
        crate.type = BodyType::Dynamic;
        // Five columns 0.8 m apart and four rows 0.7 m apart: crate 7 starts at x 4.6, y 1.0. The
        // crates are 0.6 m wide, so they start with gaps and the upper rows drop into stacks.
        crate.position = {static_cast<float>(i % 5) * 0.8f + 3.0f, 0.3f + static_cast<float>(i / 5) * 0.7f,
                          8.0f};
        crates.push_back(world->CreateBody(crate));
        world->AddCollider(crates.back(), BoxCollider({0.3f, 0.3f, 0.3f}, 0));
    }
    for (int i = 0; i < 5; ++i)
        AddStatic(*world, {static_cast<float>(i) * 3, 1, -4}, BoxCollider({1, 1, 1}, 0, true));
    std::vector<BodyId> shells;
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        // Only x and z are driven. The current y velocity is passed back in, otherwise gravity's
        // effect would be overwritten on every tick.
        world->SetLinearVelocity(
            walker.Body(), {std::sin(tick * 0.01f) * 4.0f, world->GetLinearVelocity(walker.Body()).y, 2.0f});
        // The target is computed from the tick, not from the last position, so x swings between 3
        // and 7 without drift.
        world->MovePosition(platform, {5 + std::sin(tick * 0.02f) * 2.0f, 0.25f, 5});
        // Resting bodies would otherwise fall asleep and the step would get cheaper as the run
        // goes on.
        for (BodyId crate : crates) world->WakeUp(crate);
        if (tick % 5 == 0) {  // a shot every 0.1 s ejects a shell that lives 1 s
            BodyDesc shell;
            shell.type = BodyType::Dynamic;
            shell.mass = 0.01f;
            shell.position = world->GetPosition(walker.Body()) + glm::vec3(0.3f, 0.5f, 0);
            shells.push_back(world->CreateBody(shell));
            world->AddCollider(shells.back(), BoxCollider({0.01f, 0.01f, 0.025f}, 13));
            world->AddForce(shells.back(), {0.5f, 1.0f, 0.1f}, ForceMode::VelocityChange);
            // Shells are stored oldest first. The eleventh appears at tick 55 and evicts the one
            // from tick 5, which has lived 50 ticks of 0.02 s, or 1 s. This also bounds the body
            // count, however many iterations run.
            if (shells.size() > 10) {
                world->DestroyBody(shells.front());
                shells.erase(shells.begin());
            }
        }
        world->Step(0.02f);
        benchmark::DoNotOptimize(world->Events().size());
    }
}
BENCHMARK(StepSmallScene);

/// The same level with nothing moving: the floor cost of a step.
void StepIdleLevel(benchmark::State& state) {
    auto world = Level();
    // Steps just what Level() built, so the difference from StepSmallScene is the price of the
    // added bodies and the calls that drive them.
    for (auto _ : state) world->Step(0.02f);
}
BENCHMARK(StepIdleLevel);

}  // namespace
