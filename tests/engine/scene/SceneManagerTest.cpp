// Scenes: the build list, loading at once and asynchronously with activation held back at 0.9,
// objects kept across loads, failures that leave the current scene in place, and the loaded hook.

#include <algorithm>

#include "SceneTestSupport.h"
#include "engine/scene/Scheduler.h"

namespace scenetest {
namespace {

using eng::AsyncOperation;
using eng::Engine;
using eng::GameObject;
using eng::Ref;
using eng::Routine;
using eng::SceneManager;

// A class-level registration of the kind the game's screens keep, plus timers that should end with it.
class Registered : public eng::Component {
    ENG_COMPONENT(Registered);
    // Static, so it outlives scenes and tests. Because it is a Ref, it reads null once its object
    // is gone and needs no clearing in OnDestroy. The last instance to wake takes it over.
    static inline Ref<Registered> instance;
    int ticks = 0;
    void Tick() { ++ticks; }
    // Never returns, so it counts as running until it is stopped or its host goes.
    Routine Forever() {
        for (;;) co_await eng::NextFrame();
    }
    // The operation is taken by value, so the routine holds its own handle across the wait,
    // whatever becomes of the caller's.
    Routine AwaitLoad(AsyncOperation op) {
        co_await op;
        // The name is read on resuming, so the line shows which scene was active when the wait
        // ended.
        Journal::Add("load awaited, active " + SceneManager::ActiveSceneName());
    }

protected:
    void Awake() override { instance = this; }
};
// Described as a method so that InvokeRepeating can find it by the string "Tick".
ENG_DESCRIBE(Registered) { d.Method("Tick", &Registered::Tick); }

// Asks for a scene change in the middle of its Update.
class Changer : public eng::Component {
    ENG_COMPONENT(Changer);

protected:
    void Update() override {
        if (SceneManager::ActiveSceneName() != "menu") return;
        // Called from within a frame, this only notes the request: the next lines still run on a
        // live object in the old scene.
        SceneManager::LoadScene("level1");
        if (gameObject()->activeInHierarchy() && SceneManager::ActiveSceneName() == "menu")
            Journal::Add("still in the menu after asking");
    }
    void OnDestroy() override { Journal::Add("changer destroyed"); }
};
ENG_DESCRIBE(Changer) {}

class SceneLoads : public SceneTest {};

TEST_F(SceneLoads, TheBuildListComesFromDataAndNamesScenesByPosition) {
    // A scene's index is its place in this list, so "level1" is 1. "broken" and "missing" are
    // listed for the failure test, which needs names that are known but cannot be loaded.
    EXPECT_EQ(SceneManager::BuildList(),
              (std::vector<std::string>{"menu", "level1", "level2", "broken", "missing"}));
    // No scene has been loaded yet, which reads as -1.
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), -1);
    // Outside a frame the swap happens inside the call, so the new name can be read on the next
    // line.
    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "level1");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 1);
    EXPECT_NE(GameObject::Find("Level1Root/Spawn"), nullptr);
    // Five entries give positions 0 to 4, so 9 is refused and the current scene is left alone.
    EXPECT_FALSE(SceneManager::LoadScene(9));
    EXPECT_TRUE(Logged("no scene at build position 9"));
}

TEST_F(SceneLoads, ActivationReplacesEverythingButKeptObjectsAndEndsTheirTimers) {
    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    GameObject* kept = GameObject::Create("Kept");
    auto* keeper = kept->AddComponent<Registered>();
    eng::DontDestroyOnLoad(kept);
    GameObject* keptChild = GameObject::Create("KeptChild");
    keptChild->transform()->SetParent(kept->transform());
    // Only a root can be kept. The call is refused with a logged problem, yet the child survives
    // below because its root is kept.
    eng::DontDestroyOnLoad(keptChild);
    EXPECT_TRUE(Logged("DontDestroyOnLoad: \"KeptChild\" is not a root object; it goes with its root"));
    GameObject* temporary = GameObject::Create("Temporary");
    auto* gone = temporary->AddComponent<Receiver>();
    // Started by name and far from finished after two frames, so it can only end along with its
    // host.
    gone->StartCoroutine("CountTo", 1000);
    const Ref<Receiver> goneRef = gone;
    keeper->StartCoroutine(keeper->Forever());
    // First due after 0.02 s and then every 0.02 s, which is one tick for each default frame.
    keeper->InvokeRepeating("Tick", 0.02f, 0.02f);
    Frames(2);
    const Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(menuRoot);

    ASSERT_TRUE(SceneManager::LoadScene("level1"));
    EXPECT_TRUE(Journal::Has("menu.OnDestroy"));
    EXPECT_FALSE(menuRoot);
    EXPECT_FALSE(goneRef);
    // `Forever` on the keeper is the one left; `CountTo` went with "Temporary".
    EXPECT_EQ(eng::Scheduler::Get().RunningRoutineCount(), 1u);  // the kept one
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(GameObject::Find("Kept/KeptChild"), keptChild);
    Frames(3);
    // Two ticks before the load and three after it: the kept object's timer ran on without a
    // restart.
    EXPECT_EQ(keeper->ticks, 5);
    // Only the three frames after the swap count, 3 x 0.02 = 0.06 s; the two frames spent in the
    // menu do not.
    EXPECT_NEAR(eng::Time::timeSinceLevelLoad(), 0.06f, 1e-6f);
}

TEST_F(SceneLoads, TemplatesNothingHoldsAreDroppedWhenTheNextSceneActivatesAndHeldOnesStay) {
    ASSERT_TRUE(SceneManager::LoadScene("level2"));  // its objects hold the enemy template
    GameObject* kept = GameObject::Create("Kept");
    eng::DontDestroyOnLoad(kept);
    kept->AddComponent<Everything>()->prefab = eng::LoadTemplate("templates/loop.json");
    // Weak pointers, so the test does not itself keep the templates alive and can watch them go.
    const std::weak_ptr<const eng::Template> enemy = eng::LoadTemplate("templates/enemy.json");
    const std::weak_ptr<const eng::Template> loop = eng::LoadTemplate("templates/loop.json");
    EXPECT_EQ(eng::LoadTemplate("templates/two_roots.json"), nullptr);
    // Shows the template was alive before the load; without this, the expired() check below would
    // prove nothing.
    ASSERT_FALSE(enemy.expired());

    ASSERT_TRUE(SceneManager::LoadScene("level1"));
    EXPECT_TRUE(enemy.expired());
    EXPECT_EQ(eng::LoadTemplate("templates/loop.json"), loop.lock());  // the kept object's, the same
    EXPECT_NE(eng::LoadTemplate("templates/enemy.json"), nullptr);     // read again when asked for
    // A broken template stays remembered, so it is still reported once only.
    EXPECT_EQ(eng::LoadTemplate("templates/two_roots.json"), nullptr);
    // Asked for twice, with a scene change in between, yet a single logged line names the file.
    EXPECT_EQ(
        std::count_if(Problems().begin(), Problems().end(),
                      [](const std::string& l) { return l.find("two_roots.json") != std::string::npos; }),
        1);
}

TEST_F(SceneLoads, ClassLevelRegistrationsReadNullOnceTheirSceneIsGone) {
    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    // Not marked as kept, so the object and its registration go with the menu.
    GameObject::Create("Screen")->AddComponent<Registered>();
    ASSERT_TRUE(Registered::instance);
    SceneManager::LoadScene("level1");
    EXPECT_FALSE(Registered::instance);
}

TEST_F(SceneLoads, AnAsyncLoadStopsAt09WhileActivationIsHeldThenSwapsAtTheEndOfAFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    GameObject* kept = GameObject::Create("Loader");
    eng::DontDestroyOnLoad(kept);
    auto* loader = kept->AddComponent<Registered>();

    AsyncOperation op = SceneManager::LoadSceneAsync("level1");
    ASSERT_TRUE(op);
    op.SetAllowSceneActivation(false);
    // The waiting routine runs on a kept object; on a menu object it would end with the menu,
    // before it could report.
    loader->StartCoroutine(loader->AwaitLoad(op));
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);
    // One frame is enough to bring the load to 0.9, where it stays for as long as activation is
    // held back.
    Engine::Frame(0.02);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    Frames(5);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    op.SetAllowSceneActivation(true);
    // The swap comes at the end of this frame: Awake has run by the time Frame returns, but Start
    // waits for the next one.
    Engine::Frame(0.02);
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "level1");
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_TRUE(Journal::Has("level1.Awake"));
    EXPECT_FALSE(Journal::Has("level1.Start"));  // next frame
    Engine::Frame(0.02);
    EXPECT_TRUE(Journal::Has("level1.Start"));
    EXPECT_TRUE(Journal::Has("load awaited, active level1"));
}

TEST_F(SceneLoads, AnUnknownOrUnreadableSceneFailsVisiblyAndTheCurrentSceneStays) {
    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    const AsyncOperation unknown = SceneManager::LoadSceneAsync("map9");
    // A name outside the build list gives a handle that reads false. It also counts as done, so
    // code that waits for isDone does not wait forever; failed() tells it from a success.
    EXPECT_FALSE(unknown);
    EXPECT_TRUE(unknown.failed());
    EXPECT_TRUE(unknown.isDone());
    EXPECT_FLOAT_EQ(unknown.progress(), 0.0f);
    EXPECT_TRUE(
        Logged("SceneManager::LoadSceneAsync: unknown scene \"map9\" (not in the build list build.json)"));
    EXPECT_FALSE(SceneManager::LoadScene("map9"));

    const AsyncOperation broken = SceneManager::LoadSceneAsync("broken");
    // This name is in the build list, so the operation is real at first and the failure shows only
    // after a frame has worked on it.
    EXPECT_TRUE(broken);
    Engine::Frame(0.02);
    EXPECT_TRUE(broken.failed());
    EXPECT_TRUE(Logged("scenes/broken.json: line 3, column"));

    // Listed too, but without a file behind it; outside a frame LoadScene reports that directly by
    // returning false.
    EXPECT_FALSE(SceneManager::LoadScene("missing"));
    EXPECT_TRUE(Logged("no resource \"scenes/missing.json\""));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoads, LoadSceneDuringAFrameSwapsAtTheEndOfThatFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    GameObject::Find("MenuRoot")->AddComponent<Changer>();
    Engine::Frame(0.02);
    EXPECT_LT(Journal::IndexOf("still in the menu after asking"), Journal::IndexOf("changer destroyed"));
    // OnGUI of the same frame still runs in the old scene, so the swap waits for the whole frame
    // and not just for the update that asked.
    EXPECT_LT(Journal::IndexOf("menu.OnGUI"), Journal::IndexOf("changer destroyed"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "level1");
}

TEST_F(SceneLoads, TheLoadedHookRunsAfterTheNewSceneHasWoken) {
    std::vector<std::string> seen;
    const int id = SceneManager::AddSceneLoadedListener([&](const std::string& name, int index) {
        // The suffix is added only if the new scene's Awake is already in the journal, which turns
        // the order into part of the compared text: "level1" at position 1 gives "level1#1 awake".
        seen.push_back(name + "#" + std::to_string(index) + (Journal::Has("level1.Awake") ? " awake" : ""));
    });
    SceneManager::LoadScene("level1");
    // Removed before the second load, so "menu" must not show up in `seen`.
    SceneManager::RemoveSceneLoadedListener(id);
    SceneManager::LoadScene("menu");
    EXPECT_EQ(seen, std::vector<std::string>{"level1#1 awake"});
}

TEST_F(SceneLoads, TemplateInstancesInAScenePickUpOverridesAndCanBeReferenced) {
    ASSERT_TRUE(SceneManager::LoadScene("level2"));
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    GameObject* boss = GameObject::FindWithTag("Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->name, "Boss");
    EXPECT_EQ(boss->layer(), 9);
    EXPECT_EQ(boss->transform()->position(), glm::vec3(10, 0, 0));
    EXPECT_FLOAT_EQ(boss->GetComponent<Zombie>()->health, 500.0f);
    eng::Transform* head = boss->transform()->Find("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->gameObject()->activeSelf());
    // The override reaches below the instance's root, to a component on its child.
    EXPECT_EQ(head->gameObject()->GetComponent<Probe>()->label, "boss head");
    // The template's own reference points inside its own copy.
    EXPECT_EQ(boss->GetComponent<Everything>()->object.Get(), head->gameObject());

    GameObject* plain = GameObject::Find("Enemy");
    ASSERT_NE(plain, nullptr);
    // The boss shows 500 and this instance 80: an override stays with its own instance and does
    // not reach others.
    EXPECT_FLOAT_EQ(plain->GetComponent<Zombie>()->health, 80.0f);
    EXPECT_EQ(plain->GetComponent<Everything>()->object->transform()->parent(), plain->transform());

    const auto* watcher = GameObject::Find("Watcher")->GetComponent<Everything>();
    // Objects outside an instance can refer to its children as well as to its root, and get the
    // copy in the scene, not the template.
    EXPECT_EQ(watcher->object.Get(), head->gameObject());
    EXPECT_EQ(watcher->receiver.Get(), boss->GetComponent<Receiver>());
    ASSERT_TRUE(watcher->prefab);
    EXPECT_EQ(watcher->prefab->path(), "templates/enemy.json");
}

}  // namespace
}  // namespace scenetest
