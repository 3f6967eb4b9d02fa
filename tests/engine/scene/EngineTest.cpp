// Lifecycle and frame order: build whole, then wake, then start; start before the first update;
// activation, enabling, objects made mid-frame; the frame's fixed order, the execution order table,
// and Engine::Reset back to the first-start state.

#include "SceneTestSupport.h"
#include "engine/scene/LiveCounts.h"
#include "engine/scene/Scheduler.h"

namespace scenetest {
namespace {

using eng::Engine;
using eng::GameObject;
using eng::Random;
using eng::Time;

// Drives the engine one Engine::Frame at a time and checks which hooks ran and in what order.
// Small components write lines to the static Journal; a test builds objects by hand or from scene
// text, runs frames, then compares the whole journal or the positions of single lines. Awake and
// OnEnable run while an object is made or loaded, Start waits for the next start pass, and
// destruction takes effect as a frame ends. Frame length matters: 0.02 brings a fixed step, the
// shorter first frames do not. Execution order, engine hooks and time are static too, so tests
// that alter them put them back.
class SceneLifecycle : public SceneTest {};

// Makes a Probe object during its first Update or Start, as spawners do.
class Spawner : public eng::Component {
    ENG_COMPONENT(Spawner);
    // Picks the hook that spawns. It can be set after AddComponent, because Start does not run
    // until the next frame.
    bool inStart = false;

protected:
    void Start() override {
        if (inStart) Spawn("FromStart");
    }
    void Update() override {
        Journal::Add("Spawner.Update");
        if (!inStart && !spawned) Spawn("FromUpdate");
    }

private:
    void Spawn(const char* name) {
        // Set before the object is made, so the spawn in Update happens once; otherwise the second
        // frame of a test would create another "FromUpdate".
        spawned = true;
        GameObject::Create(name)->AddComponent<Probe>();
    }
    bool spawned = false;
};
ENG_DESCRIBE(Spawner) {}

// Types that override only some hooks: the frame loop skips the others, and must still run these.
class StartsAndEnds : public eng::Component {
    ENG_COMPONENT(StartsAndEnds);

protected:
    void Start() override { Journal::Add("StartsAndEnds.Start"); }
    void OnDestroy() override { Journal::Add("StartsAndEnds.OnDestroy"); }
};
ENG_DESCRIBE(StartsAndEnds) {}

class LateOnly : public eng::Component {
    ENG_COMPONENT(LateOnly);

protected:
    // Writes the object's name and not the type's, so a line tells which object ran even when
    // LateOnlySubtype inherits this hook.
    void LateUpdate() override { Journal::Add(gameObject()->name + ".LateUpdate"); }
};
ENG_DESCRIBE(LateOnly) {}

// Overrides nothing itself: its base's LateUpdate is its own.
class LateOnlySubtype : public LateOnly {
    ENG_COMPONENT(LateOnlySubtype);
};
ENG_DESCRIBE(LateOnlySubtype) {}

class NoHooks : public eng::Component {
    ENG_COMPONENT(NoHooks);
};
ENG_DESCRIBE(NoHooks) {}

TEST_F(SceneLifecycle, EachTypeGetsTheHooksItOrItsBaseOverridesInTheUsualOrder) {
    // A is created before B, so without this entry A.LateUpdate would come first; the expected
    // list below has B ahead of A.
    eng::ExecutionOrder::Set("LateOnlySubtype", -10);  // sorts before LateOnly in its pass
    GameObject* a = GameObject::Create("A");
    a->AddComponent<StartsAndEnds>();
    a->AddComponent<NoHooks>();
    a->AddComponent<LateOnly>();
    GameObject::Create("B")->AddComponent<LateOnlySubtype>();
    GameObject::Create("C")->AddComponent<Probe>();
    Engine::Frame(0.02);
    EXPECT_EQ(
        Journal::Lines(),
        (std::vector<std::string>{"C.Awake", "C.OnEnable", "StartsAndEnds.Start", "C.Start", "C.FixedUpdate",
                                  "C.Update", "B.LateUpdate", "A.LateUpdate", "C.LateUpdate", "C.OnGUI"}));
    EXPECT_NE(a->GetComponent<NoHooks>(), nullptr);
    // Emptied so that the checks below see the second frame alone; A.LateUpdate is already in the
    // journal from the first.
    Journal::Lines().clear();
    eng::Destroy(a);
    Engine::Frame(0.02);
    EXPECT_EQ(Journal::Count("StartsAndEnds.OnDestroy"), 1);
    EXPECT_EQ(Journal::IndexOf("A.LateUpdate"), -1);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    // The table is static, so the -10 entry is taken out again and does not sort later tests.
    eng::ExecutionOrder::Clear();
}

TEST_F(SceneLifecycle, LoadBuildsTheWholeFileThenWakesEveryComponentThenStartsThem) {
    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"label": "A", "peer": "@A/B"}}],
         "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"label": "B", "peer": "@A"}}]}]}
    ]})",
                                                   "wake.json");
    ASSERT_TRUE(result.ok);
    // A wakes seeing B built and filled in, though B comes later in the file.
    const std::vector<std::string> woken = {"A.Awake", "A sees B", "A.OnEnable",
                                            "B.Awake", "B sees A", "B.OnEnable"};
    // Awake and OnEnable run as a pair for A before B wakes, and no Start appears yet: loading
    // stops after waking, and the next frame starts both.
    EXPECT_EQ(Journal::Lines(), woken);

    // Both starts come before either update, so an Update may rely on its peer's Start having run.
    Engine::Frame(0.01);  // no fixed step in this frame
    EXPECT_LT(Journal::IndexOf("B.Start"), Journal::IndexOf("A.Update"));
    EXPECT_LT(Journal::IndexOf("A.Start"), Journal::IndexOf("B.Start"));
}

TEST_F(SceneLifecycle, ObjectsMadeDuringUpdateWakeAtOnceAndStartBeforeTheirFirstUpdate) {
    GameObject::Create("S")->AddComponent<Spawner>();
    Engine::Frame(0.01);
    // AddComponent wakes the new Probe before it returns, so the two lines sit directly behind the
    // spawner's own: with Spawner.Update at index n, Awake is n + 1 and OnEnable n + 2.
    const int update = Journal::IndexOf("Spawner.Update");
    EXPECT_EQ(Journal::IndexOf("FromUpdate.Awake"), update + 1);
    EXPECT_EQ(Journal::IndexOf("FromUpdate.OnEnable"), update + 2);
    EXPECT_FALSE(Journal::Has("FromUpdate.Start"));
    EXPECT_FALSE(Journal::Has("FromUpdate.LateUpdate"));  // not started yet

    Engine::Frame(0.01);
    EXPECT_LT(Journal::IndexOf("FromUpdate.Start"), Journal::IndexOf("FromUpdate.Update"));
}

TEST_F(SceneLifecycle, ObjectsMadeDuringStartStartInTheSamePassAndUpdateThatFrame) {
    // The start pass has to pick up a component added while it is running; if it worked from a
    // fixed list, FromStart would miss this frame's Update.
    GameObject::Create("S")->AddComponent<Spawner>()->inStart = true;
    Engine::Frame(0.01);
    EXPECT_LT(Journal::IndexOf("FromStart.Start"), Journal::IndexOf("FromStart.Update"));
    EXPECT_EQ(Journal::Count("FromStart.Update"), 1);
}

TEST_F(SceneLifecycle, InactiveObjectsWakeAndStartAtFirstActivationOnly) {
    eng::SceneLoader::LoadText(
        R"({"objects": [{"name": "Off", "active": false, "children": [{"name": "Kid", "components": [{"type": "Probe"}]}]}]})",
        "inactive.json");
    Engine::Frame(0.02);
    EXPECT_TRUE(Journal::Lines().empty());

    GameObject* off = GameObject::Find("Off");
    EXPECT_EQ(off, nullptr);  // finds see active objects only
    // RootObjects also lists inactive objects, which makes it the way to reach one that Find does
    // not return.
    off = eng::SceneManager::RootObjects().front();
    // Activating the parent wakes the child inside this call, with no frame in between; Start
    // still waits for the next frame.
    off->SetActive(true);
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Kid.Awake", "Kid.OnEnable"}));
    Engine::Frame(0.005);  // short frames: no fixed step in this test's journal
    EXPECT_LT(Journal::IndexOf("Kid.Start"), Journal::IndexOf("Kid.Update"));

    // From here on the journal shows a second activation: OnEnable comes again, but Awake and
    // Start do not, since they run once in a component's life.
    Journal::Lines().clear();
    off->SetActive(false);
    off->SetActive(true);
    Engine::Frame(0.005);
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Kid.OnDisable", "Kid.OnEnable", "Kid.Update",
                                                          "Kid.LateUpdate", "Kid.OnGUI"}));
}

TEST_F(SceneLifecycle, DisabledComponentsWakeButGetNoEnableStartOrUpdatesUntilEnabled) {
    eng::SceneLoader::LoadText(
        R"({"objects": [{"name": "P", "components": [{"type": "Probe", "enabled": false}]}]})",
        "disabled.json");
    auto* probe = GameObject::Find("P")->GetComponent<Probe>();
    Frames(3);
    // Awake depends on the object being active, not on the component being enabled, so it is the
    // one line after three frames.
    EXPECT_EQ(Journal::Lines(), std::vector<std::string>{"P.Awake"});
    EXPECT_EQ(probe->updates, 0);

    // Assigning enabled runs the hook within the assignment: OnEnable is already the last line
    // before another frame begins, and OnDisable likewise below.
    probe->enabled = true;
    EXPECT_EQ(Journal::Lines().back(), "P.OnEnable");
    Engine::Frame(0.01);
    EXPECT_LT(Journal::IndexOf("P.Start"), Journal::IndexOf("P.Update"));
    probe->enabled = false;
    EXPECT_EQ(Journal::Lines().back(), "P.OnDisable");
    Frames(2);
    // The one update is from the single enabled frame; the two frames after disabling add none.
    EXPECT_EQ(probe->updates, 1);
}

// Records each hook slot and component hook of one frame.
class FrameOrder : public eng::Component {
    ENG_COMPONENT(FrameOrder);
    void Delayed() { Journal::Add("delayed call"); }
    // StartCoroutine runs this up to the first wait during Start. The next frame resumes it after
    // Update and the delayed calls, and once more after OnGUI, so one routine marks two places in
    // the frame.
    eng::Routine EveryWait() {
        co_await eng::NextFrame();
        Journal::Add("routine");
        co_await eng::WaitForEndOfFrame();
        Journal::Add("end of frame");
    }

protected:
    void Start() override {
        Invoke("Delayed", 0.02f);  // due in the next frame
        StartCoroutine(EveryWait());
    }
    void FixedUpdate() override { Journal::Add("FixedUpdate"); }
    void Update() override { Journal::Add("Update"); }
    void LateUpdate() override { Journal::Add("LateUpdate"); }
    void OnGUI() override {
        Journal::Add("OnGUI");
        // Destroys the object in the second frame, the one being recorded. The routine still gets
        // its end-of-frame step afterwards, which shows that OnDestroy is held back until the very
        // end.
        if (eng::Time::frameCount() == 2) eng::Destroy(gameObject());
    }
    void OnDestroy() override { Journal::Add("OnDestroy"); }
};
// Invoke looks its target up by text, so Delayed has to be described here under the same name.
ENG_DESCRIBE(FrameOrder) { d.Method("Delayed", &FrameOrder::Delayed); }

TEST_F(SceneLifecycle, AFrameRunsItsPassesInTheFixedOrder) {
    Engine::SetInputHook([] { Journal::Add("input"); });
    // to_string gives six decimals, so a step of 0.02 becomes "0.020000" and the first four
    // characters leave "0.02".
    Engine::SetPhysicsStepHook([](float dt) { Journal::Add("physics " + std::to_string(dt).substr(0, 4)); });
    Engine::SetPhysicsEventsHook([] { Journal::Add("physics events"); });
    Engine::SetUiDispatchHook([] { Journal::Add("ui"); });
    Engine::SetRenderHook([] { Journal::Add("render"); });
    GameObject::Create("F")->AddComponent<FrameOrder>();

    Engine::Frame(0.02);  // Start: schedules the delayed call and the routine
    // Drops the first frame's lines, so that the comparison covers exactly one frame with
    // everything already scheduled.
    Journal::Lines().clear();
    Engine::Frame(0.02);
    const std::vector<std::string> expected = {"input",      "FixedUpdate", "physics 0.02", "physics events",
                                               "ui",         "Update",      "delayed call", "routine",
                                               "LateUpdate", "render",      "OnGUI",        "end of frame",
                                               "OnDestroy"};
    EXPECT_EQ(Journal::Lines(), expected);

    // An empty function takes a hook off; left in place, these would go on writing lines into the
    // journals of later tests.
    Engine::SetInputHook({});
    Engine::SetPhysicsStepHook({});
    Engine::SetPhysicsEventsHook({});
    Engine::SetUiDispatchHook({});
    Engine::SetRenderHook({});
}

TEST_F(SceneLifecycle, TheExecutionOrderTableSortsEveryPassWithTiesInCreationOrder) {
    // Beta is not listed and sorts between the two, after -100 and before 50. The file lists Gamma
    // first and Alpha last, so file order cannot pass for sorted order.
    eng::ExecutionOrder::SetTable({{"Alpha", -100}, {"Gamma", 50}});
    eng::SceneLoader::LoadText(R"({"objects": [
        {"name": "G", "components": [{"type": "Gamma"}]},
        {"name": "B1", "components": [{"type": "Beta"}]},
        {"name": "A", "components": [{"type": "Alpha"}]}]})",
                               "order.json");
    GameObject::Create("B2")->AddComponent<Beta>();
    Engine::Frame(0.02);

    // A reference to the live journal: pass reads whatever is in it when called, so it still works
    // after the clear further down.
    const auto& j = Journal::Lines();
    // Gives the type names that ran one hook, in journal order. The dot is part of the match:
    // "Beta.LateUpdate" ends in "Update" but not in ".Update", so the passes do not mix.
    auto pass = [&](const std::string& hook) {
        std::vector<std::string> order;
        for (const auto& line : j)
            if (line.ends_with("." + hook)) order.push_back(line.substr(0, line.find('.')));
        return order;
    };
    // B2 is added after the load and wakes at once, so its Beta follows Gamma here; in the later
    // passes it is sorted in next to the other Beta.
    EXPECT_EQ(pass("Awake"),
              (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Beta"}));  // the loaded batch, then B2
    for (const char* hook : {"Start", "FixedUpdate", "Update", "LateUpdate"})
        EXPECT_EQ(pass(hook), (std::vector<std::string>{"Alpha", "Beta", "Beta", "Gamma"})) << hook;

    Journal::Lines().clear();
    eng::ExecutionOrder::Set("Alpha", 100);  // re-sorted before the next pass
    Engine::Frame(0.01);
    // Alpha at 100 now goes behind Gamma at 50, and the two unlisted Betas lead.
    EXPECT_EQ(pass("Update"), (std::vector<std::string>{"Beta", "Beta", "Gamma", "Alpha"}));
    eng::ExecutionOrder::Clear();
}

class Thrower : public eng::Component {
    ENG_COMPONENT(Thrower);

protected:
    void Update() override { throw std::runtime_error("boom"); }
};
ENG_DESCRIBE(Thrower) {}

TEST_F(SceneLifecycle, AnExceptionInGameCodeIsLoggedAndTheFrameGoesOn) {
    // T is created first, so its Update throws before P's turn; P.Update then proves that the
    // exception ended one hook and not the pass.
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("P")->AddComponent<Probe>();
    Engine::Frame(0.01);
    EXPECT_TRUE(Logged("Update of Thrower on \"T\" threw: boom"));
    EXPECT_TRUE(Journal::Has("P.Update"));
}

// Class-level fields of the kind game code keeps, cleared by a reset callback.
class Registry : public eng::Component {
    ENG_COMPONENT(Registry);
    // The reset callback does not touch this. The Ref turns false by itself when Reset destroys
    // the component it points to.
    static inline eng::Ref<Registry> instance;
    static inline int missionsPlayed = 0;
    void Tick() {}

protected:
    void Awake() override { instance = this; }
};
ENG_DESCRIBE(Registry) { d.Method("Tick", &Registry::Tick); }

TEST_F(SceneLifecycle, ResetReturnsToTheFirstStartState) {
    static bool callbackAdded = false;
    // Callbacks stay registered across Reset, so the static flag keeps it to one when the test
    // runs repeatedly in one process.
    if (!callbackAdded) Engine::OnReset([] { Registry::missionsPlayed = 0; });
    callbackAdded = true;

    ASSERT_TRUE(eng::SceneManager::LoadScene("menu"));
    GameObject* kept = GameObject::Create("Kept");
    // Keeps the object through scene loads, but not through Reset, which must destroy it along
    // with the menu scene.
    eng::DontDestroyOnLoad(kept);
    auto* registry = kept->AddComponent<Registry>();
    kept->AddComponent<Probe>();
    registry->InvokeRepeating("Tick", 1, 1);
    // The routine is hosted by the Probe on Kept while its body belongs to a Receiver on MenuRoot,
    // so Reset has to end a routine that spans two objects and two lifetimes.
    kept->GetComponent<Probe>()->StartCoroutine(
        GameObject::Find("MenuRoot")->AddComponent<Receiver>()->CountTo(100));
    Registry::missionsPlayed = 3;
    Time::SetTimeScale(0.5f);
    Random::SetSource([] { return 0u; });
    Frames(5);

    Engine::Reset();
    EXPECT_TRUE(Journal::Has("Kept.OnDestroy"));
    EXPECT_TRUE(Journal::Has("menu.OnDestroy"));
    EXPECT_TRUE(eng::SceneManager::RootObjects().empty());
    EXPECT_FALSE(Registry::instance);
    EXPECT_EQ(Registry::missionsPlayed, 0);
    EXPECT_EQ(eng::Scheduler::Get().RunningRoutineCount(), 0u);
    EXPECT_EQ(eng::Scheduler::Get().PendingInvokeCount(), 0u);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "");
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Random::InitState(Random::kStartSeed);
    // Takes the first draw after the start seed. The draw after the second Reset can match it only
    // if Reset seeds again; a continuing sequence would give the next number.
    const int expected = Random::Range(0, 1 << 30);
    Engine::Reset();
    EXPECT_EQ(Random::Range(0, 1 << 30), expected);
}

// The live counts a long run compares between two visits of the same screen: objects are counted
// until they are freed at the end of the frame they were destroyed in, routines and delayed calls
// until they end or their host goes.
TEST_F(SceneLifecycle, LiveCountsFollowObjectsRoutinesAndDelayedCalls) {
    const size_t objects = eng::LiveGameObjectCount();
    GameObject* host = GameObject::Create("Host");
    auto* receiver = host->AddComponent<Receiver>();
    GameObject* copy = eng::Instantiate(host);
    // Three objects are now new: Host, its copy and Child. Child hangs under the copy, so
    // destroying the copy later takes the count from +3 to +1.
    GameObject::Create("Child")->transform()->SetParent(copy->transform());
    EXPECT_EQ(eng::LiveGameObjectCount(), objects + 3);

    // Two routines of different length on one host: three frames are enough to finish the count to
    // 2 but not the count to 100.
    receiver->StartCoroutine(receiver->CountTo(2));
    receiver->StartCoroutine(receiver->CountTo(100));
    receiver->Invoke("OnNothing", 10.0f);
    EXPECT_EQ(eng::RunningRoutineCount(), 2u);
    EXPECT_EQ(eng::PendingInvokeCount(), 1u);
    Frames(3);
    EXPECT_EQ(eng::RunningRoutineCount(), 1u) << "the short routine has ended";

    eng::Destroy(copy);
    EXPECT_EQ(eng::LiveGameObjectCount(), objects + 3) << "freed at the end of the frame, not before";
    Frames(1);
    EXPECT_EQ(eng::LiveGameObjectCount(), objects + 1) << "the copy went with its child";

    eng::Destroy(host);
    Frames(1);
    EXPECT_EQ(eng::LiveGameObjectCount(), objects);
    EXPECT_EQ(eng::RunningRoutineCount(), 0u) << "a routine ends with its host";
    EXPECT_EQ(eng::PendingInvokeCount(), 0u) << "so does a delayed call";
}

}  // namespace
}  // namespace scenetest
