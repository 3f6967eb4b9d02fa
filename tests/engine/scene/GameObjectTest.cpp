// GameObject: messages by name (argument kinds and int/float conversion, mismatches and missing
// receivers, upward and broadcast delivery, subtypes, routines and UI-style calls through the one
// description), component queries over the hierarchy, finds by name and tag, layers.

#include <limits>

#include "SceneTestSupport.h"

namespace scenetest {
namespace {

using eng::GameObject;
using eng::MessageArg;
using eng::SendMessageOptions;

// Sends messages by name to components and checks who receives them, what the argument becomes and
// what gets logged. The fixture gives each test a Target object with one Receiver, which keeps the
// last value of each kind and counts its calls; refusals show up as an unchanged value, an
// unchanged count and a line in Problems(). Further tests build small hierarchies to check
// component queries, kept lookups, and finds by name and tag. Destroyed components stay until a
// frame has run, so those tests call Engine::Frame before asking again.
class SceneMessages : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the objects below are created in the scene it
        // prepares.
        SceneTest::SetUp();
        target = GameObject::Create("Target");
        receiver = target->AddComponent<Receiver>();
    }
    // Both pointers are borrowed: the engine owns the object and its component.
    GameObject* target = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(SceneMessages, EveryArgumentKindReachesItsReceiverWithIntFloatConversion) {
    GameObject* other = GameObject::Create("Other");
    target->SendMessage("OnInt", 7);
    EXPECT_EQ(receiver->intValue, 7);
    target->SendMessage("OnInt", 2.9f);  // truncates toward zero
    EXPECT_EQ(receiver->intValue, 2);
    target->SendMessage("OnInt", -2.9f);
    EXPECT_EQ(receiver->intValue, -2);
    target->SendMessage("OnFloat", 3);
    EXPECT_FLOAT_EQ(receiver->floatValue, 3.0f);
    target->SendMessage("OnFloat", 0.25);
    EXPECT_FLOAT_EQ(receiver->floatValue, 0.25f);
    target->SendMessage("OnBool", true);
    EXPECT_TRUE(receiver->boolValue);
    target->SendMessage("OnString", "Get 5000 Coins!");
    EXPECT_EQ(receiver->stringValue, "Get 5000 Coins!");
    target->SendMessage("OnVec", glm::vec3(1, 2, 3));
    EXPECT_EQ(receiver->vecValue, glm::vec3(1, 2, 3));
    target->SendMessage("OnObject", other);
    EXPECT_EQ(receiver->objectValue.Get(), other);
    target->SendMessage("OnTransform", other->transform());
    EXPECT_EQ(receiver->transformValue, other->transform());
    target->SendMessage("OnNothing", 42);  // a receiver without a parameter ignores the argument
    // One call per send above: three to OnInt, two to OnFloat, and one each to OnBool, OnString,
    // OnVec, OnObject, OnTransform and OnNothing.
    EXPECT_EQ(receiver->calls, 11);
    EXPECT_TRUE(Problems().empty());
}

// A float without an int value is refused with a log line, never converted into some count.
TEST_F(SceneMessages, AFloatWithoutAnIntValueIsRefusedByAnIntReceiver) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The last two are the nearest floats outside int's range: 2147483648 is one above the
    // maximum, and -2147483904 is the next float below the minimum, as floats of that size lie 256
    // apart.
    const float refused[] = {nan, inf, -inf, 3.0e9f, -3.0e9f, 2147483648.0f, -2147483904.0f};
    for (const float f : refused) {
        SCOPED_TRACE(f);
        // A marker value that no conversion here could produce, so a refused send that still wrote
        // something would show.
        receiver->intValue = 12345;
        // The log grows over the loop, so the old size is the index of the first line this send
        // adds; the ASSERT below keeps that index valid.
        const size_t before = Problems().size();
        target->SendMessage("OnInt", f);
        EXPECT_EQ(receiver->intValue, 12345);
        ASSERT_GT(Problems().size(), before);
        EXPECT_NE(Problems()[before].find("has no int value"), std::string::npos) << Problems()[before];
    }
    EXPECT_EQ(receiver->calls, 0);
    // The ends of int's range that a float holds exactly still convert.
    const struct {
        float in;
        // 2147483520 is the largest float below 2 to the 31st, and the minimum is a power of two,
        // so both convert exactly. -0.9 truncates to 0.
        int out;
    } kept[] = {{-2147483648.0f, std::numeric_limits<int>::min()}, {2147483520.0f, 2147483520}, {-0.9f, 0}};
    for (const auto& c : kept) {
        target->SendMessage("OnInt", c.in);
        EXPECT_EQ(receiver->intValue, c.out) << c.in;
    }
    EXPECT_EQ(receiver->calls, 3);
    // Delayed calls and routines started by name take the same road.
    EXPECT_FALSE(eng::MessageArg(nan).As<int>());
    // The result can be empty, as for NaN above, so callers must test it before use; 7.9 loses its
    // fraction and gives 7.
    EXPECT_EQ(eng::MessageArg(7.9f).As<int>(), 7);
}

TEST_F(SceneMessages, AMismatchedArgumentWarnsAndSkipsThatReceiverOnly) {
    // Only int and float stand in for each other: an int 1 is not taken as a bool, and a missing
    // argument is not taken as a zero vector.
    const struct {
        const char* message;
        MessageArg arg;
        const char* warning;
    } bad[] = {
        {"OnInt", MessageArg("ten"),
         "SendMessage \"OnInt\" to Receiver on \"Target\": expected int argument, got string"},
        {"OnBool", MessageArg(1), "expected bool argument, got int"},
        {"OnVec", MessageArg(), "expected vector argument, got none"},
        {"OnObject", MessageArg(1.5f), "expected object argument, got float"},
    };
    for (const auto& c : bad) {
        // RequireReceiver is set so that a wrongly reported missing receiver would be logged and
        // caught after the loop.
        target->SendMessage(c.message, c.arg, SendMessageOptions::RequireReceiver);
        EXPECT_TRUE(Logged(c.warning)) << c.warning;
    }
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_FALSE(Logged("has no receiver"));  // a mismatched receiver is still a receiver
}

TEST_F(SceneMessages, AMissingReceiverIsLoggedOnlyWhenOneIsRequired) {
    target->SendMessage("NobodyAnswers", 1);
    target->SendMessage("onint", 1);  // names are case-sensitive
    EXPECT_TRUE(Problems().empty());
    target->SendMessage("NobodyAnswers", 1, SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(Logged("SendMessage \"NobodyAnswers\" has no receiver on \"Target\""));
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(SceneMessages, UpwardsReachesParentsBroadcastReachesActiveChildrenNothingReachesInactiveObjects) {
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(target->transform());
    auto* childReceiver = child->AddComponent<Receiver>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(target->transform());
    auto* hiddenReceiver = hidden->AddComponent<Receiver>();
    // Done after AddComponent, so the Receiver on it has already woken and only the inactive state
    // can keep messages away.
    hidden->SetActive(false);

    // Upward delivery begins at the sender itself and then goes on to its parents.
    child->SendMessageUpwards("OnInt", 5);
    EXPECT_EQ(childReceiver->intValue, 5);
    EXPECT_EQ(receiver->intValue, 5);

    target->BroadcastMessage("OnInt", 9);
    EXPECT_EQ(receiver->intValue, 9);
    EXPECT_EQ(childReceiver->intValue, 9);
    EXPECT_EQ(hiddenReceiver->calls, 0);

    // Even a direct, required send does not get through to an inactive object.
    hidden->SendMessage("OnInt", 1, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(hiddenReceiver->calls, 0);
}

TEST_F(SceneMessages, EveryComponentDeclaringTheNameReceivesDisabledOnesToo) {
    auto* second = target->AddComponent<Receiver>();
    // Disabling stops a component's updates, not its messages.
    second->enabled = false;
    target->SendMessage("OnInt", 3);
    EXPECT_EQ(receiver->intValue, 3);
    EXPECT_EQ(second->intValue, 3);
}

TEST_F(SceneMessages, ASubtypeAnswersItsBaseMessagesThroughItsOverride) {
    auto* zombie = GameObject::Create("Z")->AddComponent<Zombie>();
    zombie->gameObject()->SendMessage("ApplyDamage", true);
    // Exactly one hit: the base's description and the subtype's override count as one receiver and
    // not two.
    EXPECT_EQ(zombie->hits, 1);
    EXPECT_FLOAT_EQ(zombie->health, 50.0f);
    EXPECT_NE(zombie->type().FindField("health"), nullptr);
    EXPECT_EQ(zombie->type().name(), "Zombie");
}

TEST_F(SceneMessages, AMessageNamingARoutineStartsItAndCallMethodReachesOneComponent) {
    target->SendMessage("CountTo", 3);
    EXPECT_EQ(receiver->routineSteps, 1);  // ran at once up to its first wait
    Frames(3);
    // The first step ran inside SendMessage, so two of the three frames bring the rest, and the
    // last adds nothing.
    EXPECT_EQ(receiver->routineSteps, 3);

    auto* second = target->AddComponent<Receiver>();
    // CallMethod addresses this component alone and returns whether it has the method; the first
    // Receiver on the same object keeps its 0.
    EXPECT_TRUE(second->CallMethod("OnInt", 4));
    EXPECT_EQ(second->intValue, 4);
    EXPECT_EQ(receiver->intValue, 0);
    EXPECT_FALSE(second->CallMethod("Missing"));
    EXPECT_TRUE(Logged("CallMethod: Receiver on \"Target\" has no method \"Missing\""));
}

TEST_F(SceneMessages, AnInternedIdSendsTheSameWay) {
    const eng::MessageId onInt("OnInt");
    target->SendMessage(onInt, 12);
    EXPECT_EQ(receiver->intValue, 12);
    EXPECT_EQ(onInt.name(), "OnInt");
    EXPECT_EQ(eng::MessageId::Find("OnInt"), onInt);
    // Looking up an unknown name gives an empty id instead of an error.
    EXPECT_TRUE(eng::MessageId::Find("NeverDeclaredAnywhere").empty());
}

TEST_F(SceneMessages, ComponentQueriesWalkTheHierarchyAndSkipInactiveObjectsUnlessAsked) {
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(target->transform());
    auto* zombie = child->AddComponent<Zombie>();
    GameObject* grandchild = GameObject::Create("Grandchild");
    grandchild->transform()->SetParent(child->transform());
    auto* deep = grandchild->AddComponent<Receiver>();

    EXPECT_EQ(target->GetComponentInChildren<Receiver>(), receiver);  // itself first
    EXPECT_EQ(target->GetComponentInChildren<Enemy>(), zombie);       // subtypes count
    // The result runs from the object itself downwards, so the parent's component comes before the
    // grandchild's.
    EXPECT_EQ(target->GetComponentsInChildren<Receiver>(), (std::vector<Receiver*>{receiver, deep}));
    EXPECT_EQ(deep->GetComponentInParent<Enemy>(), zombie);
    EXPECT_EQ(grandchild->GetComponent("Receiver"), deep);
    EXPECT_EQ(grandchild->GetComponent("Enemy"), nullptr);  // by name: the exact type only

    // This makes Grandchild inactive as well. The upward search from deep then passes over the
    // zombie unless inactive objects are asked for.
    child->SetActive(false);
    EXPECT_EQ(target->GetComponentInChildren<Enemy>(), nullptr);
    EXPECT_EQ(target->GetComponentInChildren<Enemy>(true), zombie);
    EXPECT_EQ(deep->GetComponentInParent<Enemy>(), nullptr);
    EXPECT_EQ(deep->GetComponentInParent<Enemy>(true), zombie);
}

TEST_F(SceneMessages, TypeQueriesGiveEachObjectItsOwnAnswerWhateverWasAskedBefore) {
    // One answer is learnt per component type: asking of one object must not colour the next.
    GameObject* plain = GameObject::Create("Plain");
    auto* enemy = plain->AddComponent<Enemy>();
    GameObject* mixed = GameObject::Create("Mixed");
    mixed->AddComponent<Receiver>();
    auto* zombie = mixed->AddComponent<Zombie>();
    // The first round fills whatever the lookups remember and the second reads it back, so a
    // wrongly shared answer would show in one of them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(plain->GetComponent<Zombie>(), nullptr) << "a base is not its subtype";
        EXPECT_EQ(plain->GetComponent<Enemy>(), enemy);
        EXPECT_EQ(mixed->GetComponent<Enemy>(), zombie) << "found past a component of another type";
        EXPECT_EQ(mixed->GetComponent<Zombie>(), zombie);
        // Every component matches the base type, so the first one added is returned.
        EXPECT_EQ(mixed->GetComponent<eng::Component>(), mixed->GetComponent<Receiver>());
        EXPECT_EQ(mixed->GetComponents<Enemy>(), (std::vector<Enemy*>{zombie}));
        EXPECT_EQ(plain->GetComponent<Receiver>(), nullptr);
    }
    // Answers are kept per object until its list changes.
    auto* added = plain->AddComponent<Receiver>();
    EXPECT_EQ(plain->GetComponent<Receiver>(), added) << "a miss is forgotten when a component comes";
    eng::Destroy(enemy);
    // The enemy remains on the object until this frame ends, and only then must the remembered hit
    // be dropped.
    eng::Engine::Frame(0.02);
    EXPECT_EQ(plain->GetComponent<Enemy>(), nullptr) << "and a hit when it goes";
}

TEST_F(SceneMessages, AKeptComponentLookupAnswersAsGetComponentThroughDestructionAndOtherObjects) {
    GameObject* a = GameObject::Create("A");
    auto* first = a->AddComponent<Zombie>();
    auto* second = a->AddComponent<Zombie>();
    GameObject* b = GameObject::Create("B");
    auto* other = b->AddComponent<Zombie>();
    // Asks for the base type while the objects hold subtypes, so it has to follow the same
    // matching as GetComponent.
    eng::CachedComponent<Enemy> cache;
    EXPECT_EQ(cache.Get(nullptr), nullptr);
    EXPECT_EQ(cache.Get(a), first);
    EXPECT_EQ(cache.Get(b), other) << "another object, another answer";
    EXPECT_EQ(cache.Get(a), first);
    eng::Destroy(first);
    // After this frame the kept component is freed, so the next Get must notice that before
    // handing out the old pointer.
    eng::Engine::Frame(0.02);
    EXPECT_EQ(cache.Get(a), second) << "the kept one is gone: asked again";
    eng::Destroy(second);
    eng::Engine::Frame(0.02);
    EXPECT_EQ(cache.Get(a), nullptr);
    auto* late = a->AddComponent<Enemy>();
    EXPECT_EQ(cache.Get(a), late) << "a miss is not kept";
}

TEST_F(SceneMessages, FindsByNameAndTagSeeActiveObjectsInCreationOrder) {
    GameObject* a = GameObject::Create("Gangster");
    a->tag = "Gangsters";
    GameObject* b = GameObject::Create("Gangster");
    b->tag = "Gangsters";
    GameObject* c = GameObject::Create("Hidden");
    c->tag = "Gangsters";
    c->SetActive(false);
    EXPECT_EQ(GameObject::Find("Gangster"), a);
    EXPECT_EQ(GameObject::FindWithTag("Gangsters"), a);
    // The third object has the same tag but is inactive, so two are returned, in the order they
    // were created.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Gangsters"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);
    a->SetLayer(31);
    // A refused layer changes nothing: the 31 set just before stays.
    a->SetLayer(32);
    EXPECT_EQ(a->layer(), 31);
    EXPECT_TRUE(Logged("GameObject \"Gangster\": layer 32 refused (expected 0..31)"));
}

}  // namespace
}  // namespace scenetest
