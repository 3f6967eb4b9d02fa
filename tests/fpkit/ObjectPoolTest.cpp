// The pooled instantiate: copies come back for reuse once hidden, a full pool hands out its oldest copy,
// and the pools forget their objects with the scene and at every reset.

#include <gtest/gtest.h>

#include <set>

#include "fpkit/ObjectPool.h"
#include "fpkit/PooledObject.h"
#include "tests/fpkit/KitTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

// Counts its lifecycle calls, so a test sees a reused copy woken once and enabled at every take.
class PoolProbe : public eng::Component {
    ENG_COMPONENT(PoolProbe);
    int awakes = 0;
    int enables = 0;
    int disables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};
ENG_DESCRIBE(PoolProbe) {}

constexpr const char* kSparkJson =
    R"({"objects": [{"name": "Spark", "components": [{"type": "PoolProbe"}]}]})";

class ObjectPoolTest : public fpkittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        eng::RegisterComponent<PoolProbe>();
        spark = TemplateFromText("templates/Spark.json", kSparkJson);
    }
    static eng::GameObject* Take(const eng::TemplateRef& source, const glm::vec3& at = glm::vec3(0.0f)) {
        return ObjectPool::Instantiate(source, at, glm::quat(1, 0, 0, 0));
    }
    eng::TemplateRef spark;
};

TEST_F(ObjectPoolTest, AReturnedCopyComesBackAtTheNewPoseAndTheCountStaysFlat) {
    eng::GameObject* first = Take(spark, {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ObjectPool::IsPooled(first));
    ObjectPool::Return(first);
    EXPECT_FALSE(first->activeSelf());

    eng::GameObject* again = Take(spark, {4, 5, 6});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->position(), glm::vec3(4, 5, 6));
    const auto* probe = again->GetComponent<PoolProbe>();
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 2);
    ObjectPool::Return(again);

    const size_t roots = eng::SceneManager::RootObjects().size();
    for (int i = 0; i < 500; ++i) {
        eng::GameObject* o = Take(spark);
        ASSERT_EQ(o, first);
        ObjectPool::Return(o);
        if (i % 50 == 0) Frames(1);
    }
    EXPECT_EQ(ObjectPool::Count(spark), 1);
    EXPECT_EQ(eng::SceneManager::RootObjects().size(), roots);
}

TEST_F(ObjectPoolTest, CopiesOutAreNeverHandedOutTwiceAndHidingFreesOne) {
    std::set<eng::GameObject*> out;
    for (int i = 0; i < 3; ++i) out.insert(Take(spark));
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(ObjectPool::CountOut(spark), 3);

    // Hidden by anyone, not only through the pool, a copy is free again.
    eng::GameObject* hidden = *out.begin();
    hidden->SetActive(false);
    EXPECT_EQ(ObjectPool::CountOut(spark), 2);
    EXPECT_EQ(Take(spark), hidden);
    EXPECT_EQ(ObjectPool::Count(spark), 3);
}

TEST_F(ObjectPoolTest, ADelayedReturnHidesOnTimeUnlessTheCopyIsTakenAgainFirst) {
    eng::GameObject* o = Take(spark);
    ObjectPool::Return(o, 0.5f);
    Run(0.4f);
    EXPECT_TRUE(o->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(o->activeSelf());

    // Taken again while a return is pending (the full pool below hands it out again): the new user
    // keeps it past the old time.
    ObjectPool::SetCapacity(1);
    EXPECT_EQ(Take(spark), o);
    ObjectPool::Return(o, 0.2f);
    EXPECT_EQ(Take(spark), o);
    Run(0.5f);
    EXPECT_TRUE(o->activeSelf());
}

TEST_F(ObjectPoolTest, AFullPoolHandsOutTheCopyOutLongestAndSaysSoOnce) {
    testsupport::LogCapture log;
    ObjectPool::SetCapacity(3);
    eng::GameObject* a = Take(spark);
    eng::GameObject* b = Take(spark);
    Take(spark);

    EXPECT_EQ(Take(spark), a);  // the oldest, disabled and enabled again for its new user
    EXPECT_EQ(a->GetComponent<PoolProbe>()->disables, 1);
    EXPECT_EQ(a->GetComponent<PoolProbe>()->enables, 2);
    EXPECT_EQ(Take(spark), b);
    EXPECT_EQ(ObjectPool::Count(spark), 3);
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.find("templates/Spark.json") != std::string::npos &&
            line.find("capacity of 3") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1) << log.All();

    ObjectPool::SetCapacity(0);
    EXPECT_EQ(ObjectPool::capacity(), 3);
    EXPECT_TRUE(log.Contains("capacity 0 refused"));
}

TEST_F(ObjectPoolTest, ReturningAnObjectFromNoPoolDestroysIt) {
    eng::GameObject* pooled = Take(spark);
    // A plain copy of a pooled object belongs to no pool, though it carries the mark's component.
    eng::GameObject* copy = eng::Instantiate(pooled);
    EXPECT_FALSE(ObjectPool::IsPooled(copy));
    const eng::Ref<eng::GameObject> copyRef(copy);
    ObjectPool::Return(copy);
    Frames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(ObjectPool::Count(spark), 1);

    testsupport::LogCapture log;
    EXPECT_EQ(Take(nullptr), nullptr);
    EXPECT_EQ(ObjectPool::Instantiate(static_cast<const eng::GameObject*>(nullptr), {}, {}), nullptr);
    EXPECT_EQ(log.Errors(), 2);
    ObjectPool::Return(nullptr);
}

TEST_F(ObjectPoolTest, ASceneObjectServesAsOriginalAndStaysAsItIs) {
    eng::GameObject* original = eng::GameObject::Create("LineEf");
    original->AddComponent<PoolProbe>();
    original->SetActive(false);  // kept hidden in the scene, as originals are

    eng::GameObject* copy = ObjectPool::Instantiate(original, {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(original->activeSelf());
    ObjectPool::Return(copy);
    EXPECT_EQ(ObjectPool::Instantiate(original, {}, glm::quat(1, 0, 0, 0)), copy);
    EXPECT_EQ(ObjectPool::Count(original), 1);
    EXPECT_EQ(ObjectPool::Count(spark), 0);  // one pool per source
}

// The pools hold only weak handles and forget their copies with the scene: the next scene starts with
// empty pools (its own capacity warning included) and fresh copies.
TEST_F(ObjectPoolTest, ASceneChangeAndAResetLeaveNoPoolPointingAtGoneObjects) {
    testsupport::ScratchDataDir data("fpkit_pool");
    data.Write("build.json", R"(["First", "Second"])");
    data.Write("scenes/First.json", R"({"objects": []})");
    data.Write("scenes/Second.json", R"({"objects": []})");
    data.Write("templates/Spark.json", kSparkJson);
    ASSERT_TRUE(eng::SceneManager::LoadBuildList());
    ASSERT_TRUE(eng::SceneManager::LoadScene("First"));
    testsupport::LogCapture log;
    ObjectPool::SetCapacity(2);
    const eng::TemplateRef fromFile = eng::LoadTemplate("templates/Spark.json");
    const eng::Ref<eng::GameObject> a(Take(fromFile));
    Take(fromFile);
    Take(fromFile);  // full: warned

    ASSERT_TRUE(eng::SceneManager::LoadScene("Second"));
    EXPECT_FALSE(a);
    EXPECT_EQ(ObjectPool::Count(fromFile), 0);
    eng::GameObject* fresh = Take(fromFile);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<PoolProbe>()->awakes, 1);
    Take(fromFile);
    Take(fromFile);  // full again in this scene: warned again
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.find("capacity of 2") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2) << log.All();

    const eng::Ref<eng::GameObject> b(fresh);
    eng::Engine::Reset();
    EXPECT_FALSE(b);
    EXPECT_EQ(ObjectPool::Count(fromFile), 0);
    EXPECT_EQ(ObjectPool::capacity(), ObjectPool::kDefaultCapacity);
    EXPECT_EQ(eng::ClassFields::NotAtStart(), std::vector<std::string>());  // no pool left behind
    ASSERT_TRUE(eng::Physics::Install("bullet"));
    EXPECT_NE(Take(eng::LoadTemplate("templates/Spark.json")), nullptr);
}

}  // namespace
