#pragma once

// The window classes the Win32 backend registers, and how their messages reach the objects
// behind them. A window of its own (a program window, the toolkit's message window) carries its
// MessageTarget from CreateWindowExW's parameter; a control (its own class or a subclassed
// common control) is found through ControlWindow::FromHandle.

#include <windows.h>

#include <optional>

namespace smsdock::win32 {

inline constexpr wchar_t kMessageWindowClass[] = L"SmsDock.Messages";
inline constexpr wchar_t kProgramWindowClass[] = L"SmsDock.Window";
inline constexpr wchar_t kLabelClass[] = L"SmsDock.Label";
inline constexpr wchar_t kPictureClass[] = L"SmsDock.Picture";

class MessageTarget {
  public:
    // The answer to a message, or none for the default handling.
    virtual std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM w, LPARAM l) = 0;

  protected:
    ~MessageTarget() = default;
};

// Creates a window of one of the classes above whose messages go to `target` (which must
// outlive the window, or destroy it first).
HWND CreateTargetWindow(const wchar_t* windowClass, DWORD extendedStyle, DWORD style,
                        const wchar_t* title, int left, int top, int width, int height, HWND parent,
                        MessageTarget& target);

// The window procedure of the backend's own control classes, and the subclass procedure of the
// common controls it uses: both hand the message to the control's OnMessage.
LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
LRESULT CALLBACK ControlSubclassProc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                     DWORD_PTR data);
inline constexpr UINT_PTR kSubclassId = 1;

// The classes, registered for as long as it lives.
class RegisteredClasses {
  public:
    RegisteredClasses();
    ~RegisteredClasses();
    RegisteredClasses(const RegisteredClasses&) = delete;
    RegisteredClasses& operator=(const RegisteredClasses&) = delete;
    // Leaves the classes registered (Toolkit::Abandon).
    void Abandon() { registered_ = false; }

  private:
    bool registered_ = true;
};

// Hands a message that a control sends to its parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR...,
// WM_DRAWITEM) to the control it is about; none when it is about no control of the backend.
std::optional<LRESULT> ReflectToControl(UINT message, WPARAM w, LPARAM l);

}  // namespace smsdock::win32
