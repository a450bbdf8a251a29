/*
 * Starts the program: sets up the window layer and exit clean-up, registers both windows (only the
 * main one with events), shows the main window and runs the message loop; also puts the start-up
 * check on its own thread.
 */
#include "app/shell.h"

#include "app/events.h"
#include "app/windows.h"
#include "notice/startup_check.h"
#include "state/globals.h"
#include "state/window_names.h"
#include "ui/lifecycle.h"
#include "ui/threads.h"

namespace smsdock {

int StartRoutine(const std::vector<EventBinding>& mainWindowEvents) {
    InitialiseWindowLayer();
    RegisterExitHandler(&ReleaseGlobals);
    RegisterWindow(MainWindowDescription(), mainWindowEvents);
    RegisterWindow(UpdatePopupDescription(), {});
    LoadStartWindow(kMainWindow);
    RunMessageLoop();
    return 0;
}

int StartRoutine() {
    return StartRoutine(MainWindowEvents());
}

void StartStartupWorker() {
    StartThread(&RunStartupCheck);
}

}  // namespace smsdock
