#pragma once

// The hand-over of calls from other threads to the window thread. A call is queued under a
// mutex and the window thread is woken through the toolkit (an event in its own queue, which
// every event loop it runs handles: the main one, a modal window's, a message box's); the window
// thread runs the queued calls in order and marks each finished, and the caller waits on a
// condition variable until then. Every hand-over is thus ordered by this one mutex, which
// ThreadSanitizer sees (it cannot see the locks inside a toolkit built without it, so a payload
// handed over through the toolkit's own queue would read as a race).
//
// The shutdown marks every queued or running call finished under the same mutex and refuses new
// ones, so a caller that is still waiting, or that comes later, returns at once; no wake-up is
// asked for after that. Internal to the window layer.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace smsdock {

class HandOver {
    struct PendingCall {
        std::function<void(const std::shared_ptr<PendingCall>&)> start;
        bool finished = false;   // guarded by mutex_
        bool cancelled = false;  // finished by the shutdown instead
    };

  public:
    using Call = std::shared_ptr<PendingCall>;
    using Start = std::function<void(const Call&)>;

    // `wake` asks the window thread to run RunPending soon; it is called under the mutex, and
    // never once CancelAll has run.
    explicit HandOver(std::function<void()> wake) : wake_(std::move(wake)) {}

    // Any thread but the window thread: queues `start` for the window thread and waits until
    // the call is finished, which `start` does by passing its argument to Finish, at once or
    // later. False when the shutdown dropped the call, before it ran or while it was running.
    bool Dispatch(Start start);
    // Any thread. Finishing a call twice, or one the shutdown dropped, does nothing.
    void Finish(const Call& call);

    // Window thread: runs the queued calls in order.
    void RunPending();
    // Window thread, at the shutdown: finishes every queued or running call as dropped and
    // refuses new ones.
    void CancelAll();

  private:
    std::function<void()> wake_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool shuttingDown_ = false;
    std::deque<Call> pending_;
    std::set<Call> running_;
};

}  // namespace smsdock
