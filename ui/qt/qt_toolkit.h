#pragma once

// The toolkit on Qt 6 Widgets (ui/backend/toolkit.h): the Qt application, the wake-up of the
// window thread through its own event queue, event loops, windows, message boxes, the clipboard,
// the browser, the busy cursor and desktop notifications over D-Bus.

#include <QApplication>
#include <QMessageBox>
#include <functional>
#include <memory>
#include <vector>

#include "ui/backend/toolkit.h"

namespace smsdock::qt {

class QtToolkit final : public backend::Toolkit {
  public:
    QtToolkit(int& argc, char** argv, std::function<void()> wake);
    ~QtToolkit() override = default;

    void WakeWindowThread() override;
    void Defer(std::function<void()> routine) override;
    int RunMainLoop() override;
    void QuitMainLoop(int code) override;
    std::unique_ptr<backend::EventLoop> NewEventLoop() override;
    std::unique_ptr<backend::WindowView> NewWindow(const WindowDescription& description,
                                                   backend::WindowEvents& events) override;
    void StartMessageBox(const backend::MessageBoxRequest& request, backend::WindowView* owner,
                         std::function<void(int result)> done) override;
    void CloseMessageBoxes() override;
    void SetClipboardText(std::u16string_view text) override;
    std::optional<std::u16string> ClipboardText() override;
    void OpenUrl(std::u16string_view url) override;
    void SetBusyCursor(bool busy) override;
    void NotifyDesktop(std::u16string_view title, std::u16string_view body) override;
    void Abandon() override;

  private:
    class WakeReceiver;
    void DisposeBox(QMessageBox* box);

    std::unique_ptr<QApplication> qt_;
    // Made with qt_, before any other thread can call in; other threads post their wake-up to
    // it. It goes with qt_.
    WakeReceiver* wakeReceiver_ = nullptr;
    std::vector<std::unique_ptr<QMessageBox>> boxes_;  // boxes without an owner window
};

}  // namespace smsdock::qt
