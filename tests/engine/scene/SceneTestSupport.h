#pragma once
// Shared fixture and small components for the scene tests: a journal that records what ran in order,
// a log capture, and a data folder of test scenes and templates (tests/engine/scene/data).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace scenetest {

/// What ran, in order ("A.Awake", "B.Update@3" ...).
struct Journal {
    static std::vector<std::string>& Lines();
    static void Add(std::string line);
    /// Index of the first line equal to `line`, or -1.
    static int IndexOf(const std::string& line);
    static bool Has(const std::string& line) { return IndexOf(line) >= 0; }
    static int Count(const std::string& line);
};

std::string TestDataDir();

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Lines logged at warning or error level since the test began.
    const std::vector<std::string>& Problems() const { return problems; }
    bool Logged(const std::string& part) const;
    void Frames(int count, double dt = 0.02);

private:
    std::vector<std::string> problems;
    std::string previousDataDir;
    eng::LogSink previousSink;
};

/// Records every lifecycle hook as "<object name>.<hook>".
class Probe : public eng::Component {
    ENG_COMPONENT(Probe);
    std::string label;               // content field; journal lines use it when set
    eng::Ref<eng::GameObject> peer;  // Awake records whether the peer and its label are already there
    int updates = 0;
    std::string Name() const;

protected:
    void Awake() override;
    void OnEnable() override { Journal::Add(Name() + ".OnEnable"); }
    void Start() override { Journal::Add(Name() + ".Start"); }
    void FixedUpdate() override { Journal::Add(Name() + ".FixedUpdate"); }
    void Update() override {
        ++updates;
        Journal::Add(Name() + ".Update");
    }
    void LateUpdate() override { Journal::Add(Name() + ".LateUpdate"); }
    void OnGUI() override { Journal::Add(Name() + ".OnGUI"); }
    void OnDisable() override { Journal::Add(Name() + ".OnDisable"); }
    void OnDestroy() override { Journal::Add(Name() + ".OnDestroy"); }
};

/// Three types that only differ in name, for the execution order table.
#define SCENETEST_ORDERED(Type)                                             \
    class Type : public eng::Component {                                    \
        ENG_COMPONENT(Type);                                                \
                                                                            \
    protected:                                                              \
        void Awake() override { Journal::Add(#Type ".Awake"); }             \
        void Start() override { Journal::Add(#Type ".Start"); }             \
        void FixedUpdate() override { Journal::Add(#Type ".FixedUpdate"); } \
        void Update() override { Journal::Add(#Type ".Update"); }           \
        void LateUpdate() override { Journal::Add(#Type ".LateUpdate"); }   \
    };
SCENETEST_ORDERED(Alpha)
SCENETEST_ORDERED(Beta)
SCENETEST_ORDERED(Gamma)

/// Message receivers of every parameter kind.
class Receiver : public eng::Component {
    ENG_COMPONENT(Receiver);
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::string stringValue;
    glm::vec3 vecValue{0.0f};
    eng::Ref<eng::GameObject> objectValue;
    eng::Transform* transformValue = nullptr;
    int calls = 0;
    int routineSteps = 0;

    void OnInt(int v) { intValue = v, ++calls; }
    void OnFloat(float v) { floatValue = v, ++calls; }
    void OnBool(bool v) { boolValue = v, ++calls; }
    void OnString(const std::string& v) { stringValue = v, ++calls; }
    void OnVec(glm::vec3 v) { vecValue = v, ++calls; }
    void OnObject(eng::Ref<eng::GameObject> v) { objectValue = v, ++calls; }
    void OnTransform(eng::Transform* v) { transformValue = v, ++calls; }
    void OnNothing() { ++calls; }
    eng::Routine CountTo(int n);
};

/// A base and a subtype that takes over the base's description.
class Enemy : public eng::Component {
    ENG_COMPONENT(Enemy);
    float health = 100;
    virtual void ApplyDamage(bool headShot) { health -= headShot ? 50 : 10; }
};
class Zombie : public Enemy {
    ENG_COMPONENT(Zombie);
    int hits = 0;
    void ApplyDamage(bool headShot) override {
        ++hits;
        Enemy::ApplyDamage(headShot);
    }
};

enum class Mode { Idle = 0, Fight = 5 };

/// A field of every kind the content loader fills.
class Everything : public eng::Component {
    ENG_COMPONENT(Everything);
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    glm::vec3 v{0.0f};
    glm::quat q{1, 0, 0, 0};
    glm::vec4 color{0.0f};
    Mode mode = Mode::Idle;
    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::Transform> point;
    eng::Ref<Receiver> receiver;
    eng::AssetPath asset;
    eng::TemplateRef prefab;
    std::vector<int> ints;
    std::vector<eng::Ref<eng::GameObject>> objects;
    std::vector<eng::TemplateRef> prefabs;
    int undescribed = 7;  // not in the description: copies keep the constructor value
};

}  // namespace scenetest
