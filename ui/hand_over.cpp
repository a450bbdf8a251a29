/*
 * Implements the hand-over queue. Dispatch queues a call and blocks. RunPending moves each queued
 * call into running_ and starts it. Finish, or CancelAll at the shutdown, marks the call finished
 * and wakes the waiters.
 */
#include "ui/hand_over.h"

namespace smsdock {

bool HandOver::Dispatch(Start start) {
    auto call = std::make_shared<PendingCall>();
    call->start = std::move(start);
    std::unique_lock lock(mutex_);
    if (shuttingDown_) return false;
    pending_.push_back(call);
    // Woken under the lock, before the shutdown can begin: the toolkit is still there.
    wake_();
    // notify_all wakes every waiting caller, and each one checks only its own call's flag.
    finished_.wait(lock, [&] { return call->finished; });
    return !call->cancelled;
}

void HandOver::Finish(const Call& call) {
    {
        std::lock_guard lock(mutex_);
        // A call that CancelAll already finished has been taken out of running_, so it is left
        // alone here.
        if (call->finished) return;
        call->finished = true;
        running_.erase(call);
    }
    finished_.notify_all();
}

void HandOver::RunPending() {
    for (;;) {
        Call call;
        {
            std::lock_guard lock(mutex_);
            if (shuttingDown_ || pending_.empty()) return;
            call = std::move(pending_.front());
            pending_.pop_front();
            running_.insert(call);
        }
        // `start` runs outside the lock because it may call Finish at once, and Finish takes the
        // same non-recursive mutex.
        call->start(call);
    }
}

void HandOver::CancelAll() {
    std::deque<Call> dropped;
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
        for (const auto& call : pending_)
            call->finished = call->cancelled = true;
        for (const auto& call : running_)
            call->finished = call->cancelled = true;
        // The dropped calls are released only when `dropped` goes out of scope, after the mutex
        // has been unlocked.
        dropped.swap(pending_);
        running_.clear();
    }
    finished_.notify_all();
}

}  // namespace smsdock
