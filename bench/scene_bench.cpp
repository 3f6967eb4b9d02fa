// Scene layer costs: a message sent by name to a component, a frame carrying 10,000 live delayed calls
// and routines, and instantiating then destroying a 50-object template.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace {

// Quiet empties the engine before every benchmark, because objects, routines and delayed calls
// live in engine-wide state and would otherwise weigh on the next figure. Target is where the work
// lands: messages and delayed calls raise its hit count, and its two endless routines either wake
// each frame or sleep. ENG_DESCRIBE ties the strings used by SendMessage, Invoke and the template
// file to members, so a name must change on both sides together. Bystander only gives dispatch
// something to pass over.
class Target : public eng::Component {
    ENG_COMPONENT(Target);
    int hits = 0;
    float lastDamage = 0;
    void ApplyDamage(float amount) {
        lastDamage = amount;
        ++hits;
    }
    void OnNothing() {}
    void Tick() { ++hits; }
    eng::Routine EveryFrame() {
        for (;;) co_await eng::NextFrame();
    }
    eng::Routine Sleeper() {
        // At the 0.016 s step used below, one sleep lasts 62,500 frames.
        for (;;) co_await eng::WaitForSeconds(1000.0f);
    }
};
ENG_DESCRIBE(Target) {
    d.Field("hits", &Target::hits);
    d.Message("ApplyDamage", &Target::ApplyDamage);
    d.Message("OnNothing", &Target::OnNothing);
    // Bound as a method, not a message, for the Invoke and InvokeRepeating calls that name it.
    d.Method("Tick", &Target::Tick);
}

// Other components on the same object, without receivers, as a real enemy carries.
class Bystander : public eng::Component {
    ENG_COMPONENT(Bystander);
    float speed = 1;
};
ENG_DESCRIBE(Bystander) { d.Field("speed", &Bystander::speed); }

void Quiet() {
    eng::SetLogToStderr(false);
    eng::Engine::Reset();
}

void BM_SendMessageByName(benchmark::State& state) {
    Quiet();
    eng::GameObject* enemy = eng::GameObject::Create("Enemy");
    enemy->AddComponent<Bystander>();
    enemy->AddComponent<Bystander>();
    auto* target = enemy->AddComponent<Target>();
    for (auto _ : state) enemy->SendMessage("ApplyDamage", 12.5f);
    benchmark::DoNotOptimize(target->hits);
    eng::Engine::Reset();
}
BENCHMARK(BM_SendMessageByName);

void BM_SendMessageById(benchmark::State& state) {
    Quiet();
    eng::GameObject* enemy = eng::GameObject::Create("Enemy");
    enemy->AddComponent<Bystander>();
    enemy->AddComponent<Bystander>();
    auto* target = enemy->AddComponent<Target>();
    // The id is made once, outside the loop, so the gap to BM_SendMessageByName shows what passing
    // the name as a string costs per send.
    const eng::MessageId applyDamage("ApplyDamage");
    for (auto _ : state) enemy->SendMessage(applyDamage, 12.5f);
    benchmark::DoNotOptimize(target->hits);
    eng::Engine::Reset();
}
BENCHMARK(BM_SendMessageById);

void BM_SendMessageNoReceiver(benchmark::State& state) {
    Quiet();
    eng::GameObject* prop = eng::GameObject::Create("Prop");
    prop->AddComponent<Bystander>();
    // Bystander describes no such message, so this times a search that finds nothing.
    for (auto _ : state) prop->SendMessage("PickUpItem");
    eng::Engine::Reset();
}
BENCHMARK(BM_SendMessageNoReceiver);

// 10,000 live timers: 2,500 routines resumed every frame, 2,500 asleep for a long time, 4,000 delayed
// calls far ahead and 1,000 repeating calls that fall due every frame.
void BM_FrameWith10000TimersAndRoutines(benchmark::State& state) {
    Quiet();
    std::vector<Target*> hosts;
    for (int i = 0; i < 100; ++i) hosts.push_back(eng::GameObject::Create("Host")->AddComponent<Target>());
    // The modulo spreads the load evenly: each of the 100 hosts carries 25 routines of each kind,
    // 40 far calls and 10 repeating ones.
    for (int i = 0; i < 2500; ++i) hosts[i % 100]->StartCoroutine(hosts[i % 100]->EveryFrame());
    for (int i = 0; i < 2500; ++i) hosts[i % 100]->StartCoroutine(hosts[i % 100]->Sleeper());
    for (int i = 0; i < 4000; ++i) hosts[i % 100]->Invoke("Tick", 1000.0f + i);
    // The interval equals the frame step, so each call falls due again with every frame.
    for (int i = 0; i < 1000; ++i) hosts[i % 100]->InvokeRepeating("Tick", 0.0f, 0.016f);
    // Takes the first turn of the new routines and calls outside the timing.
    eng::Engine::Frame(0.016);
    for (auto _ : state) eng::Engine::Frame(0.016);
    // Read after the loop to show that the load was still there: the set-up starts 5,000 routines
    // and 5,000 delayed calls, none meant to end.
    state.counters["routines"] = static_cast<double>(eng::Scheduler::Get().RunningRoutineCount());
    state.counters["delayed calls"] = static_cast<double>(eng::Scheduler::Get().PendingInvokeCount());
    eng::Engine::Reset();
}
BENCHMARK(BM_FrameWith10000TimersAndRoutines)->Unit(benchmark::kMicrosecond);

std::string WriteFiftyObjectTemplate() {
    const auto dir = std::filesystem::temp_directory_path() / "scene_bench_data";
    std::filesystem::create_directories(dir / "templates");
    std::string children;
    // Starts at 1 because Root is the fiftieth object: the loop writes Part1 to Part49.
    for (int i = 1; i < 50; ++i) {
        if (i > 1) children += ",";
        children +=
            R"({"name": "Part)" + std::to_string(i) + R"(", "transform": {"position": [0, )" +
            std::to_string(i) +
            R"(, 0]}, "components": [{"type": "Bystander", "fields": {"speed": 2}}, {"type": "Target"}]})";
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // caller loads it.
    std::ofstream(dir / "templates" / "fifty.json")
        << R"({"objects": [{"name": "Root", "components": [{"type": "Target"}], "children": [)" << children
        << "]}]}";
    return dir.string();
}

void BM_InstantiateAndDestroyFiftyObjectTemplate(benchmark::State& state) {
    Quiet();
    const std::string previous = eng::DataDir();
    eng::SetDataDir(WriteFiftyObjectTemplate());
    // The template names its component types as strings, so both are registered before it is
    // loaded.
    eng::RegisterComponent<Target>();
    eng::RegisterComponent<Bystander>();
    const eng::TemplateRef fifty = eng::LoadTemplate("templates/fifty.json");
    // No return is needed: after SkipWithError the loop body is not entered, and the data folder
    // is still restored below.
    if (!fifty) state.SkipWithError("template did not load");
    for (auto _ : state) {
        eng::GameObject* copy = eng::Instantiate(fifty, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
        eng::Destroy(copy);
        eng::Engine::Frame(0.0);  // the destroy happens at the end of the frame
    }
    eng::Engine::Reset();
    eng::SetDataDir(previous);
}
BENCHMARK(BM_InstantiateAndDestroyFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

// The cost of a frame without objects, a floor against which to read the benchmarks that step
// frames.
void BM_EmptyFrame(benchmark::State& state) {
    Quiet();
    for (auto _ : state) eng::Engine::Frame(0.016);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
