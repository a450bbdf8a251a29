// The hand-over of calls to the window thread, whose part the test's own thread plays: calls run
// there in order, a caller waits until its call is finished, and the shutdown lets every waiting
// caller go and refuses new ones.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/hand_over.h"

namespace smsdock {
namespace {

// Counts the wake-ups HandOver asks for and lets the test wait for the next one.
class WakeUps {
  public:
    std::function<void()> Routine() {
        return [this] {
            {
                std::lock_guard lock(mutex_);
                ++count_;
            }
            woken_.notify_all();
        };
    }
    int Count() {
        std::lock_guard lock(mutex_);
        return count_;
    }
    void WaitFor(int count) {
        std::unique_lock lock(mutex_);
        woken_.wait(lock, [&] { return count_ >= count; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int count_ = 0;
};

TEST(HandOverTest, CallsRunOnTheWindowThreadInOrderAndTheCallerWaitsForTheirFinish) {
    WakeUps wakeUps;
    HandOver handOver(wakeUps.Routine());
    const std::thread::id windowThread = std::this_thread::get_id();
    std::vector<std::string> ran;  // window thread only
    HandOver::Call held;

    std::atomic<bool> returned{false};
    bool result = false;
    std::thread worker([&] {
        // Finished at once.
        EXPECT_TRUE(handOver.Dispatch([&](const HandOver::Call& call) {
            EXPECT_EQ(std::this_thread::get_id(), windowThread);
            ran.push_back("first");
            handOver.Finish(call);
        }));
        // Finished later, by the window thread, once something else has happened there.
        result = handOver.Dispatch([&](const HandOver::Call& call) {
            ran.push_back("second");
            held = call;
        });
        returned = true;
    });
    for (int wakes = 1; !held; ++wakes) {
        wakeUps.WaitFor(wakes);
        handOver.RunPending();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(returned.load());
    handOver.Finish(held);
    handOver.Finish(held);  // a second finish does nothing
    worker.join();
    EXPECT_TRUE(result);
}

TEST(HandOverTest, TheShutdownLetsWaitingCallersGoAndRefusesNewOnes) {
    enum class Stage { kQueued, kRunning };
    for (const Stage stage : {Stage::kQueued, Stage::kRunning}) {
        SCOPED_TRACE(stage == Stage::kQueued ? "queued" : "running");
        WakeUps wakeUps;
        HandOver handOver(wakeUps.Routine());
        HandOver::Call held;
        bool started = false;
        bool result = true;
        std::thread worker([&] {
            result = handOver.Dispatch([&](const HandOver::Call& call) {
                started = true;
                held = call;
            });
        });
        wakeUps.WaitFor(1);
        if (stage == Stage::kRunning) handOver.RunPending();
        handOver.CancelAll();
        worker.join();
        EXPECT_FALSE(result);
        EXPECT_EQ(started, stage == Stage::kRunning);
        // The call the shutdown dropped may still be finished by its routine.
        if (held) handOver.Finish(held);

        // After the shutdown nothing is queued, run or woken for.
        bool ranLater = false;
        std::thread late([&] {
            EXPECT_FALSE(handOver.Dispatch([&](const HandOver::Call&) { ranLater = true; }));
        });
        late.join();
        handOver.RunPending();
        EXPECT_FALSE(ranLater);
        EXPECT_EQ(wakeUps.Count(), 1);
    }
}

}  // namespace
}  // namespace smsdock
