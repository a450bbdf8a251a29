#pragma once

// Threads besides the window thread (see lifecycle.h for what they may call).

namespace smsdock {

// Starts a detached thread running `routine`. False when the thread could not be started.
bool StartThread(void (*routine)());

// Whether the calling thread is the window thread.
bool OnWindowThread();

}  // namespace smsdock
