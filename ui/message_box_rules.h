#pragma once

// What a message box's flags ask for, as the classic message box reads them: its buttons with
// their captions and results, its icon, and what it keeps from being used while it is open.
// Shared by every backend; internal to the window layer.

#include <string_view>
#include <vector>

namespace smsdock {

enum class BoxButton { kOk, kCancel, kAbort, kRetry, kIgnore, kYes, kNo };

struct BoxChoice {
    BoxButton button;
    int result;  // kIdOk … (message_box.h)
    std::u16string_view caption;
    friend bool operator==(const BoxChoice&, const BoxChoice&) = default;
};

// The buttons of the low four bits, in the order the box offers them; the first is the default.
std::vector<BoxChoice> BoxButtonsOf(int flags);

enum class BoxIcon { kNone, kError, kQuestion, kWarning, kInformation };
BoxIcon BoxIconOf(int flags);

enum class BoxModality {
    kNone,     // every window stays usable
    kOwner,    // its owner window is disabled
    kProgram,  // the program's windows are disabled
};

// An owned box disables its owner. Without an owner, a box shown for the window thread disables
// the program's windows unless it is system modal; one shown for another thread disables none,
// since that thread has no windows.
BoxModality BoxModalityOf(int flags, bool owned, bool forWindowThread);

// A system-modal box stays above every window.
bool BoxStaysOnTop(int flags);

}  // namespace smsdock
