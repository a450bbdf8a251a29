// The test driver's message boxes and pop-up menus on Win32. A message box is the system's own
// (MessageBoxW, a #32770 dialog), read through its windows: its caption, its text, its icon and
// its buttons by their ids, pressed as their click would. A pop-up menu is read from the HMENU
// the backend built for it; since TrackPopupMenuEx's loop would hold the test's next step until
// the menu goes, the backend keeps each menu for the driver (Win32Toolkit::HoldMenus), which
// tracks it when it chooses an item and clicks the item on screen.

#include <windows.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "ui/message_box.h"
#include "ui/test_driver.h"
#include "ui/win32/popup_menu.h"
#include "ui/win32/test_driver_support.h"
#include "ui/win32/toolkit.h"

namespace smsdock::driver {

using namespace support;

namespace {

// ---- Message boxes ----

// What a box's own thread posts when the box has been answered (as in toolkit.cpp).
constexpr UINT kBoxClosedMessage = WM_APP + 3;

// The ids of a message box's parts, as Windows and Wine give them.
constexpr int kBoxTextId = 0xFFFF;
constexpr std::array kBoxIconIds = {0x14, 0x440};
constexpr std::array kBoxButtonIds = {IDOK,  IDCANCEL, IDABORT,    IDRETRY,   IDIGNORE,
                                      IDYES, IDNO,     IDTRYAGAIN, IDCONTINUE};

bool IsDialog(HWND window) {
    std::array<wchar_t, 16> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return std::wstring_view(name.data()) == L"#32770";
}

// The message boxes of the program on screen, the topmost first (on any of its threads: a
// worker's box has one of its own).
std::vector<HWND> OpenBoxes() {
    std::vector<HWND> boxes;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId() && IsWindowVisible(window) && IsDialog(window) &&
                GetDlgItem(window, kBoxTextId))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

HWND OpenBox() {
    std::vector<HWND> boxes = OpenBoxes();
    // A box on a thread of its own comes up a moment after the layer asked for it; meanwhile
    // this thread answers only what that thread sends it (an owner's messages).
    const win32::Win32Toolkit* toolkit = Toolkit();
    const ULONGLONG end = GetTickCount64() + kGenerousWaitMs;
    while (toolkit && boxes.size() < static_cast<std::size_t>(toolkit->BoxesOnTheirOwnThreads()) &&
           GetTickCount64() < end) {
        MSG sent{};
        PeekMessageW(&sent, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        // A box answered a moment ago still counts until its thread's report, a posted message,
        // is handled: let the reports through, or this would wait for a box that has gone.
        MSG report{};
        while (PeekMessageW(&report, nullptr, kBoxClosedMessage, kBoxClosedMessage, PM_REMOVE))
            DispatchMessageW(&report);
        Sleep(5);
        boxes = OpenBoxes();
    }
    return boxes.empty() ? nullptr : boxes.front();
}

int IconOf(HWND box) {
    const std::pair<const wchar_t*, int> icons[] = {{IDI_HAND, kMbIconError},
                                                    {IDI_QUESTION, kMbIconQuestion},
                                                    {IDI_EXCLAMATION, kMbIconWarning},
                                                    {IDI_ASTERISK, kMbIconInformation}};
    for (const int id : kBoxIconIds) {
        HWND icon = GetDlgItem(box, id);
        if (!icon || !IsWindowVisible(icon)) continue;
        const auto shown = reinterpret_cast<HICON>(SendMessageW(icon, STM_GETICON, 0, 0));
        for (const auto& [system, flag] : icons)
            if (shown && shown == LoadIconW(nullptr, system)) return flag;
    }
    return 0;
}

// The box's buttons from left to right, as they are offered.
std::vector<HWND> ButtonsOf(HWND box) {
    std::vector<std::pair<LONG, HWND>> placed;
    for (const int id : kBoxButtonIds) {
        HWND button = GetDlgItem(box, id);
        if (!button || !IsWindowVisible(button)) continue;
        RECT place{};
        GetWindowRect(button, &place);
        placed.emplace_back(place.left, button);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<HWND> buttons;
    for (const auto& [left, button] : placed)
        buttons.push_back(button);
    return buttons;
}

void Press(HWND box, HWND button) {
    // What the dialog hears of a click on the button; across threads, once the box's thread
    // has handled it.
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

// ---- Pop-up menus ----

// The menu that is open: the one being tracked, else the one the backend holds for the driver.
win32::PopupMenu* ShownMenu() {
    win32::Win32Toolkit* toolkit = Toolkit();
    if (!toolkit) return nullptr;
    if (win32::PopupMenu* tracked = toolkit->MenuTracked()) return tracked;
    win32::PopupMenu* held = toolkit->HeldMenu();
    if (held && !held->Wanted()) {
        // Its control went, and the menu with it.
        (void)toolkit->TakeHeldMenu();
        return nullptr;
    }
    return held;
}

std::wstring ItemText(HMENU menu, int index) {
    std::array<wchar_t, 512> text{};
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = text.data();
    item.cch = static_cast<UINT>(text.size() - 1);
    GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &item);
    return text.data();
}

int ItemIndex(HMENU menu, std::string_view text) {
    const std::wstring wanted = Wide(text);
    for (int index = 0; index < GetMenuItemCount(menu); ++index)
        if (ItemText(menu, index) == wanted) return index;
    return -1;
}

// Chooses an item of the menu being tracked with the keyboard, as a user may: the arrow down to
// it from the top, then Enter. (Under Wine a click that SendInput makes on the item reaches the
// menu's loop, which still ends with nothing chosen.)
void ChooseWithKeys(int index) {
    std::vector<INPUT> inputs;
    const auto key = [&inputs](WORD code) {
        for (const DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = code;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    };
    for (int i = 0; i <= index; ++i)
        key(VK_DOWN);
    key(VK_RETURN);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Dismisses the menu if it is still tracked: the driver's click did not end it.
void EndMenuIfTracked(HMENU menu) {
    const win32::Win32Toolkit* toolkit = Toolkit();
    const win32::PopupMenu* tracked = toolkit ? toolkit->MenuTracked() : nullptr;
    if (tracked && tracked->Handle() == menu) EndMenu();
}

// Keeps trying, from inside the menu's loop, to click the item until the menu shows it; gives
// up after a while and dismisses the menu, so that the tracking ends whatever happens.
void ClickItemWhenShown(HWND owner, HMENU menu, int index, int attempts) {
    RECT item{};
    if (GetMenuItemRect(owner, menu, static_cast<UINT>(index), &item)) {
        ChooseWithKeys(index);
        RunLater(kGenerousWaitMs, [menu] { EndMenuIfTracked(menu); });
        return;
    }
    if (attempts <= 0) {
        EndMenu();
        return;
    }
    RunLater(10, [=] { ClickItemWhenShown(owner, menu, index, attempts - 1); });
}

}  // namespace

void support::HoldMenus() {
    if (win32::Win32Toolkit* toolkit = Toolkit()) toolkit->HoldMenus();
}

// ---- Message boxes --------------------------------------------------------------------------

std::optional<MessageBoxState> OpenMessageBox() {
    HWND box = OpenBox();
    if (!box) return std::nullopt;
    HWND owner = GetWindow(box, GW_OWNER);
    MessageBoxState state{.caption = Utf8(WindowText(box)),
                          .text = Utf8(WindowText(GetDlgItem(box, kBoxTextId))),
                          .plainText = true,  // MessageBoxW knows no markup
                          .icon = IconOf(box)};
    for (HWND button : ButtonsOf(box))
        state.buttons.push_back(Utf8(Shown(WindowText(button))));
    // An owned box disables its owner; an ownerless one on the window thread is task modal and
    // disables the thread's windows; one on a thread of its own disables none.
    if (owner) {
        state.modality = Modality::kOwner;
        state.owner = WindowNamed(owner);
    } else if (GetWindowThreadProcessId(box, nullptr) == GetCurrentThreadId()) {
        state.modality = Modality::kProgram;
    }
    return state;
}

bool PressMessageBoxButton(int result) {
    HWND box = OpenBox();
    HWND button = box ? GetDlgItem(box, result) : nullptr;
    if (!button || !IsWindowVisible(button)) return false;
    Press(box, button);
    return true;
}

bool CloseMessageBox() {
    HWND box = OpenBox();
    if (!box) return false;
    SendMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    // A box without a way to cancel keeps its close button disabled: its first button ends it.
    if (IsWindowVisible(box)) {
        const std::vector<HWND> buttons = ButtonsOf(box);
        if (!buttons.empty()) Press(box, buttons.front());
    }
    return true;
}

// ---- Pop-up menus ---------------------------------------------------------------------------

std::optional<std::vector<MenuItemState>> OpenMenu() {
    const win32::PopupMenu* menu = ShownMenu();
    if (!menu || !menu->Handle()) return std::nullopt;
    std::vector<MenuItemState> items;
    for (int index = 0; index < GetMenuItemCount(menu->Handle()); ++index) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STATE;
        GetMenuItemInfoW(menu->Handle(), static_cast<UINT>(index), TRUE, &item);
        // Windows has no checkable item that is not checked: the backend knows which are.
        const auto entry = static_cast<std::size_t>(index);
        items.push_back({Utf8(ItemText(menu->Handle(), index)),
                         entry < menu->Entries().size() && menu->Entries()[entry].checkable,
                         (item.fState & MFS_CHECKED) != 0, (item.fState & MFS_DISABLED) == 0});
    }
    return items;
}

bool ChooseMenuItem(std::string_view text) {
    win32::Win32Toolkit* toolkit = Toolkit();
    win32::PopupMenu* menu = ShownMenu();
    if (!toolkit || !menu || !menu->Handle()) return false;
    const int index = ItemIndex(menu->Handle(), text);
    if (index < 0) return false;
    // A click on a disabled item leaves the menu open and chooses nothing.
    const auto entry = static_cast<std::size_t>(index);
    if (entry < menu->Entries().size() && !menu->Entries()[entry].enabled) return true;
    if (menu == toolkit->MenuTracked()) {
        // Called from inside the menu's loop, which handles the keys once this returns.
        ChooseWithKeys(index);
        return true;
    }
    const std::shared_ptr<win32::PopupMenu> held = toolkit->TakeHeldMenu();
    const HWND owner = held->Owner();
    const HMENU handle = held->Handle();
    RunLater(0, [=] { ClickItemWhenShown(owner, handle, index, 500); });
    held->Track();
    // The chosen item's action runs from the event loop once the menu has gone.
    ProcessEventsFor(20);
    return true;
}

void CloseMenu() {
    win32::Win32Toolkit* toolkit = Toolkit();
    if (!toolkit) return;
    if (toolkit->MenuTracked()) {
        EndMenu();
    } else {
        (void)toolkit->TakeHeldMenu();
    }
}

}  // namespace smsdock::driver
