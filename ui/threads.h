#pragma once

// Threads besides the window thread (see lifecycle.h for what they may call).

#include <functional>

namespace smsdock {

// Starts a detached thread running `routine`. False when the thread could not be started.
bool StartThread(void (*routine)());

// The same for a routine that carries state of its own (a watch's shared run, say).
bool StartWorkerThread(std::function<void()> routine);

// How many threads started by StartThread or StartWorkerThread have not yet returned from
// their routine. Nothing waits for a detached thread, but whoever must know that one has
// finished (before the program's state is looked at, say) can wait for this to fall.
int RunningWorkerThreads();

// Whether the calling thread is the window thread.
bool OnWindowThread();

// Runs `steps`, which call the routines of the window layer, on the window thread as one unit:
// no event handler and no other thread's call runs between them. Called on the window thread it
// runs them at once; once the shutdown has begun, from another thread, not at all.
void RunAsOneUnit(const std::function<void()>& steps);

}  // namespace smsdock
