// Conditions that own what they read (a shared flag, as a callback shares it): each is released once,
// whether its wait ends, its routine is stopped mid-wait or its host goes; and a condition may start
// routines or stop its own without freeing itself while it runs. Run under AddressSanitizer, a
// double release or a freed condition fails here.

#include <memory>

#include "SceneTestSupport.h"
#include "engine/scene/Scheduler.h"

namespace scenetest {
namespace {

using eng::GameObject;
using eng::Routine;

class Waiter : public eng::Component {
    ENG_COMPONENT(Waiter);

    Routine UntilFlag(std::shared_ptr<bool> flag) {
        auto raised = [flag] { return *flag; };
        co_await eng::WaitUntil(raised);
        Journal::Add("until done");
    }
    Routine WhileFlag(std::shared_ptr<bool> flag) {
        const std::function<bool()> busy = [flag] { return *flag; };
        co_await eng::WaitWhile(busy);
        Journal::Add("while done");
    }
    Routine Idle() { co_await eng::WaitForSeconds(100.0f); }
    /// Its condition starts routines on this host, enough to move the routine table, then reads its
    /// captures. Small and trivially copyable, it is kept inside the wait itself, which moves too.
    Routine StartsOthers(int* checks) {
        co_await eng::WaitUntil([this, checks] {
            for (int i = 0; i < 4096; ++i) StartCoroutine(Idle());
            return ++*checks >= 2;
        });
        Journal::Add("starter done");
    }
    /// Its condition stops the routine it belongs to (`stopper`), then reads its state.
    eng::RoutineHandle stopper;
    Routine StopsOwnRoutine(std::shared_ptr<int> checks) {
        auto stops = [this, checks] {
            StopCoroutine(stopper);
            return ++*checks > 100;
        };
        co_await eng::WaitUntil(stops);
        Journal::Add("never");
    }
};
ENG_DESCRIBE(Waiter) {}

class OwningConditions : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        host = GameObject::Create("Host");
        waiter = host->AddComponent<Waiter>();
    }
    GameObject* host = nullptr;
    Waiter* waiter = nullptr;
};

TEST_F(OwningConditions, EachIsReleasedOnceWhenItsWaitEndsItsRoutineStopsOrItsHostGoes) {
    auto until = std::make_shared<bool>(false);
    auto whileFlag = std::make_shared<bool>(true);
    const std::weak_ptr<bool> untilSeen = until, whileSeen = whileFlag;
    const auto a = waiter->StartCoroutine(waiter->UntilFlag(until));
    const auto b = waiter->StartCoroutine(waiter->WhileFlag(whileFlag));
    Frames(3);
    EXPECT_TRUE(a.IsRunning() && b.IsRunning());
    EXPECT_EQ(until.use_count(), 4);  // here, the routine's parameter, its named condition, the wait's copy
    *until = true;
    *whileFlag = false;
    until.reset();
    whileFlag.reset();
    Frames(1);
    EXPECT_TRUE(Journal::Has("until done") && Journal::Has("while done"));
    EXPECT_TRUE(untilSeen.expired() && whileSeen.expired());

    auto stopped = std::make_shared<bool>(false);
    const std::weak_ptr<bool> stoppedSeen = stopped;
    const auto c = waiter->StartCoroutine(waiter->UntilFlag(std::move(stopped)));
    Frames(2);
    waiter->StopCoroutine(c);
    EXPECT_TRUE(stoppedSeen.expired());

    auto orphan = std::make_shared<bool>(false);
    const std::weak_ptr<bool> orphanSeen = orphan;
    waiter->StartCoroutine(waiter->WhileFlag(std::move(orphan)));
    Frames(2);
    eng::Destroy(host);
    Frames(1);
    EXPECT_TRUE(orphanSeen.expired());
    EXPECT_FALSE(Journal::Has("never"));
}

TEST_F(OwningConditions, AConditionThatStartsRoutinesOrStopsItsOwnKeepsItsStateWhileItRuns) {
    int starterChecks = 0;
    const auto starter = waiter->StartCoroutine(waiter->StartsOthers(&starterChecks));
    Frames(3);
    EXPECT_TRUE(Journal::Has("starter done"));
    EXPECT_FALSE(starter.IsRunning());
    EXPECT_EQ(starterChecks, 2);

    auto stopperChecks = std::make_shared<int>(0);
    const std::weak_ptr<int> stopperSeen = stopperChecks;
    waiter->stopper = waiter->StartCoroutine(waiter->StopsOwnRoutine(std::move(stopperChecks)));
    Frames(2);
    EXPECT_FALSE(waiter->stopper.IsRunning());
    EXPECT_TRUE(stopperSeen.expired());
    EXPECT_FALSE(Journal::Has("never"));
}

}  // namespace
}  // namespace scenetest
