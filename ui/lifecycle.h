#pragma once

// The window layer's life: starting the program, registering and loading windows, running the
// message loop and ending the program.
//
// Threads. The thread that calls InitialiseWindowLayer is the window thread: it owns every
// window and runs every event handler. Any other thread may call the window layer's routines
// (these and those of properties.h, list_operations.h, pictures.h, message_box.h, url_opener.h
// and clipboard.h); each such call runs on the window thread while the caller waits for it, so
// its result and its effects are exactly as if the window thread had made it. Once the shutdown
// has begun, calls from other threads do nothing and return the defaults (empty text, 0, -1,
// false). The hand-over itself is Application::Call (application.h).
//
// A name that matches no open window or no control of it, or a property the control's kind does
// not have, makes a write do nothing and a read return the default. Nothing is reported.

#include <functional>
#include <string_view>
#include <vector>

#include "ui/window_description.h"

namespace smsdock {

// Runs `startRoutine` as the program's start routine with the process arguments at hand for
// InitialiseWindowLayer, then the shutdown with its result as the exit code. Never returns.
[[noreturn]] void RunWindowLayerProgram(int argc, char** argv,
                                        const std::function<int()>& startRoutine);

// Sets up the window layer on the calling thread, which becomes the window thread. Calling it
// again does nothing.
void InitialiseWindowLayer();

// Makes a window description known under its name, with the handlers bound to its events.
// Replaces an earlier description of the same name for windows loaded afterwards.
void RegisterWindow(WindowDescription description, std::vector<EventBinding> events);

// Adds a routine to the exit handlers, which the shutdown runs once each in the order they were
// registered. A routine already in the list is not added again.
void RegisterExitHandler(void (*handler)());

// Creates and shows the registered window `window`, then raises its created event. With
// `owner` the window stays above that window and is destroyed with it. A modal load disables
// the program's other windows and returns when the window closes; a modeless load returns at
// once. A window of that name that is still open is restored (when minimised) or activated
// instead, and the call returns at once. False when the window cannot be built.
bool LoadWindow(std::string_view window, std::string_view owner = {}, bool modal = false);

// Loads the start window modeless with no owner. When it cannot be built, shows the run-time
// error box, drops the exit handlers and ends the process with exit code -1.
void LoadStartWindow(std::string_view window);

// Runs the message loop on the window thread. It ends, returning 0, when the last window of the
// program has been destroyed.
int RunMessageLoop();

// Ends the program with `exitCode`: on the window thread the exit handlers run and the windows
// are released, then the process ends. Called from another thread, it hands the shutdown to the
// window thread and waits there for good.
[[noreturn]] void EndProgram(int exitCode);

}  // namespace smsdock
