// The program's start routine with the real start-up check, run in a child process by
// startup_process_test.cpp, for the paths that end the program or depend on a fresh process.
// The sites come from the environment, as in the program. It prints, in the order things
// happen:
//
//   open <url>                                   a page handed to the URL opener
//   box <caption>|<text>|owner <window>|rows <n>  a message box, answered with OK afterwards
//   check returned, then state lines             the check returned; the window is then closed
//                                                (state <control name> <value>)
//   exit globals released                        the exit handlers ran, after ReleaseGlobals
//   colour <r> <g> <b>                           the status line's colour after a tick of the
//                                                recolour timer
//
//   notice_probe check    the created event starts the check on a worker
//   notice_probe colours  the first three ticks of the recolour timer; no check
//   notice_probe close    the check starts on a worker and the window is closed 300 ms later,
//                         while the worker still waits for the notice site

#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "app/events.h"
#include "app/shell.h"
#include "notice/advert_timers.h"
#include "notice/startup_check.h"
#include "state/control_names.h"
#include "state/globals.h"
#include "state/window_names.h"
#include "tests/ui/gui_harness.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/message_box.h"
#include "ui/properties.h"
#include "ui/test_driver.h"
#include "ui/url_opener.h"

namespace smsdock {
namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::atomic<bool> checkReturned{false};
Text privacyHint;

int Rows() {
    return driver::Control(kMainWindow, kNumberList).exists
               ? driver::List(kMainWindow, kNumberList).rows
               : -1;
}

void ReportAtExit() {
    const bool released = LatestVersion.Get().empty() && JumpLink.Get().empty();
    Say(released ? "exit globals released" : "exit globals still held");
}

std::string StateLine(std::string_view control, const std::string& value) {
    return "state " + std::string(control) + " " + value;
}

std::string PictureState(std::string_view box) {
    const driver::Size picture = driver::PictureSize(kMainWindow, box);
    return StateLine(box, std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                              (Visible(kMainWindow, box) ? " shown" : " hidden"));
}

void ReportAndClose() {
    Say("check returned");
    Say("state rows " + std::to_string(Rows()));
    Say(PictureState(kNoticePicture));
    Say(PictureState(kAdvertPicture));
    Say(StateLine(kAdvertTimer, std::to_string(Period(kMainWindow, kAdvertTimer))));
    Say(std::string("state popup ") + (driver::WindowOpen(kUpdatePopup) ? "open" : "none"));
    const Text notice = Caption(kMainWindow, kNoticeLabel);
    Say(StateLine(kNoticeLabel,
                  notice == privacyHint ? std::string("privacy hint") : gui::Utf8(notice)));
    driver::CloseAllWindows();
}

// Answers message boxes and notices the end of the check, on the window thread, for as long as
// the process lasts.
void Watch() {
    static driver::RepeatingAction poll(10, [] {
        if (const auto box = driver::OpenMessageBox()) {
            Say("box " + box->caption + "|" + box->text + "|owner " +
                (box->owner.empty() ? std::string("none") : box->owner) + "|rows " +
                std::to_string(Rows()));
            driver::PressMessageBoxButton(kIdOk);
        } else if (checkReturned.exchange(false)) {
            poll.Stop();
            ReportAndClose();
        }
    });
}

void CheckCreated() {
    RegisterExitHandler(&ReportAtExit);  // after ReleaseGlobals, which the start routine added
    privacyHint = Caption(kMainWindow, kNoticeLabel);
    // A row from before, so that clearing the list shows.
    SetCellText(kMainWindow, kNumberList, InsertRow(kMainWindow, kNumberList), 1, "old");
    Watch();
    std::thread([] {
        RunStartupCheck();
        checkReturned = true;
    }).detach();
}

void CloseCreated() {
    RegisterExitHandler(&ReportAtExit);
    std::thread([] {
        RunStartupCheck();
        Say("check returned");
    }).detach();
    driver::RunLater(300, [] {
        Say("closing");
        driver::CloseAllWindows();
    });
}

void ColourTick() {
    static int ticks = 0;
    RecolourStatusLine();
    if (ticks++ >= 3) return;
    const Colour colour = TextColour(kMainWindow, kStatusLine);
    Say("colour " + std::to_string(colour & 0xFF) + " " + std::to_string(colour >> 8 & 0xFF) + " " +
        std::to_string(colour >> 16 & 0xFF));
    if (ticks == 3) driver::RunLater(0, [] { driver::CloseAllWindows(); });
}

void ColoursCreated() {
    RegisterExitHandler(&ReportAtExit);
}

// The program's event table with the created event (and, for colours, the recolour timer's
// tick) replaced.
std::vector<EventBinding> Events(const std::string& mode) {
    const bool colours = mode == "colours";
    void (*created)() = colours ? &ColoursCreated : mode == "close" ? &CloseCreated : &CheckCreated;
    std::vector<EventBinding> events = MainWindowEvents();
    for (EventBinding& binding : events) {
        if (binding.event == Event::Created) binding = Bind("", Event::Created, created);
        if (colours && binding.control == kRecolourTimer)
            binding = Bind(kRecolourTimer, Event::Tick, &ColourTick);
    }
    return events;
}

}  // namespace
}  // namespace smsdock

int main(int argc, char** argv) {
    using namespace smsdock;
    const std::string mode = argc > 1 ? argv[1] : "";
    RunWindowLayerProgram(argc, argv, [mode] {
        InitialiseWindowLayer();
        SetUrlOpener([](const Text& url) { Say("open " + gui::Utf8(url)); });
        return StartRoutine(Events(mode));
    });
}
