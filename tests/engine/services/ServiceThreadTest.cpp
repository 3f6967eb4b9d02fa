// The services' worker thread on a hand-moved clock: nothing runs between Advance calls, and each task
// runs at its own due time, in order.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/services/ServiceThread.h"

namespace {

TEST(ServiceThread, AHandMovedClockRunsEachTaskAtItsOwnTimeOnTheWorker) {
    eng::ServiceThread worker("test", true);
    std::vector<double> ranAt;  // written on the worker, read after Advance returns
    bool onWorker = true;
    for (const double due : {3.0, 1.0, 1.0})
        worker.Schedule(due, [&] {
            ranAt.push_back(worker.Now());
            onWorker = onWorker && worker.OnWorker();
            if (ranAt.size() == 2) worker.Schedule(0.5, [&] { ranAt.push_back(worker.Now()); });
        });
    std::atomic<int> dueNow{0};
    worker.Schedule(0.0, [&] {
        ++dueNow;
        ranAt.push_back(-1.0);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(dueNow.load(), 0) << "nothing runs outside Advance";
    worker.Advance(0.0);
    EXPECT_EQ(ranAt, std::vector<double>{-1.0}) << "only what is due now";
    worker.Advance(5.0);
    EXPECT_EQ(ranAt, (std::vector<double>{-1.0, 1.0, 1.0, 1.5, 3.0}));
    EXPECT_TRUE(onWorker);
    EXPECT_DOUBLE_EQ(worker.Now(), 5.0);
}

}  // namespace
