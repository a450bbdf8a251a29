// Message boxes on Win32: the system's own MessageBoxW, with the buttons, icon and modality the
// layer decided. MessageBoxW waits until the box is closed, running a loop of its own, so the
// box is shown after StartMessageBox has returned: a box for the window thread from that
// thread's event loop (the program's windows wait while it is open, as they should), a box for
// another thread, or one that disables no window, on a thread of its own, so that the window
// thread goes on with its events (an owned one disables its owner from there).

#include <array>
#include <string>
#include <thread>

#include "ui/message_box.h"
#include "ui/win32/event_loop.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/window.h"

namespace smsdock::win32 {

namespace {

constexpr UINT kBoxClosedMessage = WM_APP + 3;  // as in toolkit.cpp

bool Offers(const std::vector<BoxChoice>& choices, BoxButton button) {
    for (const BoxChoice& choice : choices)
        if (choice.button == button) return true;
    return false;
}

// The MB_ flags of the buttons; the first offered is the default, which is MessageBoxW's too.
UINT ButtonFlags(const std::vector<BoxChoice>& choices) {
    using B = BoxButton;
    if (Offers(choices, B::kAbort)) return MB_ABORTRETRYIGNORE;
    if (Offers(choices, B::kYes)) return Offers(choices, B::kCancel) ? MB_YESNOCANCEL : MB_YESNO;
    if (Offers(choices, B::kRetry)) return MB_RETRYCANCEL;
    if (Offers(choices, B::kCancel)) return MB_OKCANCEL;
    return MB_OK;
}

UINT IconFlags(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::kError:
            return MB_ICONERROR;
        case BoxIcon::kQuestion:
            return MB_ICONQUESTION;
        case BoxIcon::kWarning:
            return MB_ICONWARNING;
        case BoxIcon::kInformation:
            return MB_ICONINFORMATION;
        case BoxIcon::kNone:
            break;
    }
    return 0;
}

UINT Flags(const backend::MessageBoxRequest& request) {
    UINT flags = ButtonFlags(request.buttons) | IconFlags(request.icon) | MB_SETFOREGROUND;
    // An owned box disables its owner (MB_APPLMODAL); an ownerless one for the window thread
    // disables the thread's windows (MB_TASKMODAL); one for another thread disables none.
    if (request.modality == BoxModality::kProgram) flags |= MB_TASKMODAL;
    if (request.onTop) flags |= MB_TOPMOST;
    return flags;
}

// The layer's result for MessageBoxW's answer: the offered button's, 0 for anything else.
int ResultOf(const std::vector<BoxChoice>& choices, int pressed) {
    for (const BoxChoice& choice : choices)
        if (choice.result == pressed) return choice.result;
    return 0;
}

// The buttons of the box the calling thread is about to show, while it shows it.
thread_local const std::vector<BoxChoice>* buttonsComing = nullptr;

// Gives the buttons of a box the layer's captions in place of the system's, as the box comes up:
// a hook on the thread that shows it, for as long as it lives.
class ButtonCaptions {
  public:
    explicit ButtonCaptions(const std::vector<BoxChoice>& choices)
        : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, Captions, nullptr, GetCurrentThreadId())) {
        buttonsComing = &choices;
    }
    ~ButtonCaptions() {
        buttonsComing = nullptr;
        if (hook_) UnhookWindowsHookEx(hook_);
    }
    ButtonCaptions(const ButtonCaptions&) = delete;
    ButtonCaptions& operator=(const ButtonCaptions&) = delete;

  private:
    static LRESULT CALLBACK Captions(int code, WPARAM w, LPARAM l) {
        const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(l);
        if (code == HC_ACTION && call->message == WM_INITDIALOG && buttonsComing) {
            for (const BoxChoice& choice : *buttonsComing) {
                const std::wstring caption(choice.caption.begin(), choice.caption.end());
                SetDlgItemTextW(call->hwnd, choice.result, caption.c_str());
            }
            buttonsComing = nullptr;  // the box's own dialogs, if any, keep theirs
        }
        return CallNextHookEx(nullptr, code, w, l);
    }

    HHOOK hook_;
};

int Show(const backend::MessageBoxRequest& request, HWND owner) {
    const std::wstring text(request.text.begin(), request.text.end());
    const std::wstring caption(request.caption.begin(), request.caption.end());
    const ButtonCaptions captions(request.buttons);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), Flags(request));
}

// Closes the message boxes a thread shows, as their first button would, the owned ones too when
// `ownedToo` (a box's own thread); their result, 0, was given already.
void CloseBoxesOf(DWORD thread, int firstButton, bool ownedToo) {
    struct Close {
        int button;
        bool ownedToo;
    } close{firstButton, ownedToo};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) -> BOOL {
            std::array<wchar_t, 16> name{};
            GetClassNameW(window, name.data(), static_cast<int>(name.size()));
            const auto& close = *reinterpret_cast<const Close*>(data);
            if (std::wstring_view(name.data()) == L"#32770" &&
                (close.ownedToo || !GetWindow(window, GW_OWNER))) {
                PostMessageW(window, WM_COMMAND, MAKEWPARAM(close.button, BN_CLICKED), 0);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&close));
}

}  // namespace

void Win32Toolkit::StartMessageBox(const backend::MessageBoxRequest& request,
                                   backend::WindowView* owner,
                                   std::function<void(int result)> done) {
    auto box = std::make_shared<PendingBox>();
    box->id = ++lastBoxId_;
    box->request = request;
    box->owner = owner ? static_cast<Win32Window*>(owner)->Handle() : nullptr;
    box->done = std::move(done);
    boxes_.emplace(box->id, box);
    // A box for another thread never makes the window thread wait in its loop: it has a thread
    // of its own, owned or not.
    if (!request.forWindowThread || (request.modality == BoxModality::kNone && !box->owner)) {
        box->onItsOwnThread = true;
        ShowBoxOnItsThread(box);
    } else {
        Defer([this, box] { ShowBoxHere(box); });
    }
}

void Win32Toolkit::ShowBoxHere(const std::shared_ptr<PendingBox>& box) {
    if (box->closed) return;
    box->shownOn->store(GetCurrentThreadId());
    int pressed = 0;
    {
        const LoopScope counted(LoopLevelCounter());
        pressed = Show(box->request, box->owner);
    }
    BoxClosed(box->id, pressed);
}

void Win32Toolkit::ShowBoxOnItsThread(const std::shared_ptr<PendingBox>& box) {
    // The thread holds only its own copy of the request and the two shared flags; it reports
    // back through the message window, and a report that comes after the toolkit went is
    // dropped with the window. Detached: at the shutdown the layer's `done` has had its 0, and
    // the process ends whether or not the user closed the box.
    std::thread([messages = messageWindow_.get(), id = box->id, request = box->request,
                 owner = box->owner, shownOn = box->shownOn, dropped = box->dropped] {
        shownOn->store(GetCurrentThreadId());
        if (dropped->load()) return;
        const int pressed = Show(request, owner);
        PostMessageW(messages, kBoxClosedMessage, static_cast<WPARAM>(id), pressed);
    }).detach();
}

int Win32Toolkit::BoxesOnTheirOwnThreads() const {
    int count = 0;
    for (const auto& [id, box] : boxes_)
        count += box->onItsOwnThread && !box->closed;
    return count;
}

void Win32Toolkit::BoxClosed(int id, int pressed) {
    const auto found = boxes_.find(id);
    if (found == boxes_.end()) return;
    const std::shared_ptr<PendingBox> box = found->second;
    boxes_.erase(found);
    if (!box->closed && box->done) box->done(ResultOf(box->request.buttons, pressed));
}

void Win32Toolkit::CloseMessageBoxes() {
    // An owned box on the window thread goes with its owner.
    for (auto& [id, box] : boxes_)
        if (!box->owner || box->onItsOwnThread) Drop(*box);
}

void Win32Toolkit::OwnerGoes(HWND owner) {
    // A box on a thread of its own does not go with an owner on the window thread by itself.
    for (auto& [id, box] : boxes_)
        if (box->owner == owner && box->onItsOwnThread) Drop(*box);
}

void Win32Toolkit::Drop(PendingBox& box) {
    if (box.closed) return;
    box.closed = true;
    box.dropped->store(true);
    if (box.done) box.done(0);
    const DWORD thread = box.shownOn->load();
    if (thread && !box.request.buttons.empty())
        CloseBoxesOf(thread, box.request.buttons.front().result, box.onItsOwnThread);
}

}  // namespace smsdock::win32
