// The registry of class-level fields: Engine::Reset puts each back at its start value after the
// scene is gone, handles count as reset only when cleared, and registering again changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/ClassFields.h"

namespace scenetest {
namespace {

using eng::ClassFields;

struct Counter {
    int made = 0;
};

// A class with one field of each kind the registry knows.
struct Holder {
    // Each initialiser has to match the start value given in DescribeStatics, here 3 and 3;
    // otherwise the field would count as changed before any test touched it.
    inline static int count = 3;
    inline static std::string label = "start";
    inline static std::vector<int> list;
    inline static const char* raw = nullptr;
    inline static eng::Ref<eng::GameObject> object;
    inline static std::unique_ptr<Counter> lazy;
    inline static std::unique_ptr<Counter> owned = std::make_unique<Counter>();
    inline static int customValue = 0;
    // Not registered, so a reset leaves it alone and entries pile up until a test clears it.
    inline static std::vector<std::string> resetOrder;

    // The order of these calls is the order in which NotAtStart lists changed fields, which a test
    // below compares exactly.
    static void DescribeStatics(eng::ClassFieldsBuilder& f) {
        f.Field("count", &count, 3);
        f.Field("label", &label, std::string("start"));
        f.Field("list", &list, {});
        f.Field("raw", &raw, nullptr);
        // Handles and owning pointers take no start value: theirs is empty.
        f.Field("object", &object);
        f.Field("lazy", &lazy);
        // A reset makes a new object here, so the address cannot tell whether it is at its start;
        // the last function judges by content, and made = 4 counts as changed.
        f.Owned(
            "owned", &owned, [] { return std::make_unique<Counter>(); },
            [](const Counter& c) { return c.made == 0; });
        f.Custom(
            "custom", &customValue,
            [] {
                customValue = 0;
                resetOrder.push_back("custom");
            },
            [] { return customValue == 0; });
    }
};

// Writes a class-level flag while the scene is torn down, as registrations clearing themselves do.
struct Teardown {
    inline static bool destroyedSeen = false;
    static void DescribeStatics(eng::ClassFieldsBuilder& f) {
        f.Field("destroyedSeen", &destroyedSeen, false);
    }
};

class Recorder : public eng::Component {
    ENG_COMPONENT(Recorder);

protected:
    // Runs while Engine::Reset tears the scene down, so the flag is false afterwards only if
    // fields are restored later than that.
    void OnDestroy() override { Teardown::destroyedSeen = true; }
};
ENG_DESCRIBE(Recorder) {}

class ClassFieldsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Runs before each test, though the registry outlasts a single test; this relies on
        // repeated registration being ignored.
        eng::RegisterClassFields<Holder>("Holder");
        eng::RegisterClassFields<Teardown>("Teardown");
    }
};

// Moves all eight registered fields off their start values. `owned` keeps its object and changes
// only inside it, so its content check is exercised.
void DisturbHolder() {
    Holder::count = 9;
    Holder::label = "changed";
    Holder::list = {1};
    Holder::raw = "x";
    Holder::object = eng::GameObject::Create("Kept");
    Holder::lazy = std::make_unique<Counter>();
    Holder::owned->made = 4;
    Holder::customValue = 7;
}

TEST_F(ClassFieldsTest, ResetPutsEveryKindOfFieldBackAndTheCheckSeesEachChange) {
    DisturbHolder();
    const std::vector<std::string> changed = {"Holder.count", "Holder.label",  "Holder.list",
                                              "Holder.raw",   "Holder.object", "Holder.lazy",
                                              "Holder.owned", "Holder.custom"};
    EXPECT_EQ(ClassFields::NotAtStart(), changed);

    // Kept for comparing addresses only; the reset destroys the Counter it points to.
    Counter* before = Holder::owned.get();
    eng::Engine::Reset();
    EXPECT_EQ(ClassFields::NotAtStart(), std::vector<std::string>());
    EXPECT_EQ(Holder::count, 3);
    EXPECT_EQ(Holder::label, "start");
    EXPECT_EQ(Holder::raw, nullptr);
    EXPECT_EQ(Holder::lazy, nullptr);
    ASSERT_NE(Holder::owned, nullptr);
    EXPECT_NE(Holder::owned.get(), before);
}

TEST_F(ClassFieldsTest, AHandleToADestroyedObjectIsNotAtStartUntilCleared) {
    Holder::object = eng::GameObject::Create("Gone");
    eng::Destroy(Holder::object);
    Frames(1);
    // Get already gives null, yet the field is still reported: the check asks whether the handle
    // was cleared, not whether its object lives.
    ASSERT_EQ(Holder::object.Get(), nullptr);
    EXPECT_EQ(ClassFields::NotAtStart(), std::vector<std::string>{"Holder.object"});
    eng::Engine::Reset();
    EXPECT_TRUE(ClassFields::NotAtStart().empty());
}

TEST_F(ClassFieldsTest, FieldsAreRestoredAfterTheSceneIsTornDown) {
    eng::GameObject::Create("Host")->AddComponent<Recorder>();
    eng::Engine::Reset();
    // The component's teardown wrote the flag; the reset that followed put it back.
    EXPECT_FALSE(Teardown::destroyedSeen);
    EXPECT_TRUE(ClassFields::NotAtStart().empty());
}

TEST_F(ClassFieldsTest, RegisteringAgainIsIgnoredAndATakenNameKeepsItsField) {
    const size_t count = ClassFields::Names().size();
    eng::RegisterClassFields<Holder>("Holder");
    EXPECT_EQ(ClassFields::Names().size(), count);
    EXPECT_FALSE(Logged("ClassFields"));

    Holder::resetOrder.clear();
    eng::Engine::Reset();
    EXPECT_EQ(Holder::resetOrder, std::vector<std::string>{"custom"});  // once, not twice

    // Static, so the address handed to the registry stays valid after the test ends.
    static int other = 1;
    // Same name but another address: the registration is refused with a log line, and
    // Holder::count stays the registered field.
    eng::ClassFieldsBuilder("Holder").Field("count", &other, 1);
    EXPECT_TRUE(Logged("\"Holder.count\" is registered for another field"));
    EXPECT_EQ(ClassFields::Names().size(), count);
    EXPECT_TRUE(ClassFields::Contains("Holder.count"));
    EXPECT_FALSE(ClassFields::Contains("Holder.missing"));
}

}  // namespace
}  // namespace scenetest
