// Message boxes, from the call to the result. A box shown for the window thread waits in a local
// event loop (ShowMessageAndWait). A box shown for another thread is started on the window
// thread through the cross-thread hand-over (Application::Dispatch), which keeps the calling
// thread waiting until the box's result finishes the call (StartMessageBox).

#include "ui/message_box.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QMessageBox>
#include <atomic>
#include <memory>
#include <vector>

#include "text/gbk_literal.h"
#include "ui/application.h"
#include "ui/qt_text.h"

namespace smsdock {

namespace {

void ConfigureButtons(QMessageBox& box, int flags) {
    using B = QMessageBox::StandardButton;
    struct Choice {
        B button;
        const char* caption;
    };
    std::vector<Choice> choices;
    switch (flags & 0xF) {
        case kMbOkCancel:
            choices = {{B::Ok, "确定"}, {B::Cancel, "取消"}};
            break;
        case kMbAbortRetryIgnore:
            choices = {{B::Abort, "中止"}, {B::Retry, "重试"}, {B::Ignore, "忽略"}};
            break;
        case kMbYesNoCancel:
            choices = {{B::Yes, "是"}, {B::No, "否"}, {B::Cancel, "取消"}};
            break;
        case kMbYesNo:
            choices = {{B::Yes, "是"}, {B::No, "否"}};
            break;
        case kMbRetryCancel:
            choices = {{B::Retry, "重试"}, {B::Cancel, "取消"}};
            break;
        default:
            choices = {{B::Ok, "确定"}};
            break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& choice : choices)
        buttons |= choice.button;
    box.setStandardButtons(buttons);
    for (const Choice& choice : choices)
        box.button(choice.button)->setText(QString::fromUtf8(choice.caption));
    box.setDefaultButton(choices.front().button);
}

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
        case kMbIconError:
            return QMessageBox::Critical;
        case kMbIconQuestion:
            return QMessageBox::Question;
        case kMbIconWarning:
            return QMessageBox::Warning;
        case kMbIconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int ResultOf(const QMessageBox& box) {
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return kIdOk;
        case QMessageBox::Cancel:
            return kIdCancel;
        case QMessageBox::Abort:
            return kIdAbort;
        case QMessageBox::Retry:
            return kIdRetry;
        case QMessageBox::Ignore:
            return kIdIgnore;
        case QMessageBox::Yes:
            return kIdYes;
        case QMessageBox::No:
            return kIdNo;
        default:
            return 0;
    }
}

}  // namespace

int ShowMessage(const Text& text, int flags, const std::optional<Text>& caption,
                std::string_view owner) {
    Application& app = Application::Instance();
    if (!app.Initialised() || app.OnWindowThread())
        return app.ShowMessageAndWait(text, flags, caption, owner);
    // Shown for another thread: the box is shown without blocking the window thread, and this
    // thread waits until it is closed.
    auto result = std::make_shared<std::atomic<int>>(0);
    app.Dispatch([&, result](const auto& call) {
        // The box may outlive this call (the shutdown drops the call first), so the result
        // callback holds nothing of this frame.
        app.StartMessageBox(text, flags, caption, owner, false, [result, call](int pressed) {
            result->store(pressed);
            Application::Instance().Finish(call);
        });
    });
    return result->load();
}

void Application::StartMessageBox(const Text& text, int flags, const std::optional<Text>& caption,
                                  std::string_view owner, bool forWindowThread,
                                  std::function<void(int)> done) {
    // Whatever ends the box, `done` runs once.
    auto pending = std::make_shared<std::function<void(int)>>(std::move(done));
    auto finish = [pending](int result) {
        if (!*pending) return;
        const std::function<void(int)> once = std::move(*pending);
        *pending = nullptr;
        once(result);
    };
    if (!qt_) {
        finish(0);
        return;
    }
    if (!(flags & kMbSystemModal)) flags |= kMbTaskModal;

    LayerWindow* ownerWindow = owner.empty() ? nullptr : FindWindow(owner);
    QMessageBox* box = nullptr;
    if (ownerWindow) {
        box = new QMessageBox(ownerWindow);  // owned by its owner window
    } else {
        boxes_.push_back(std::make_unique<QMessageBox>());
        box = boxes_.back().get();
    }
    box->setTextFormat(Qt::PlainText);
    box->setText(ToQString(text));
    box->setWindowTitle(ToQString(caption.value_or(Gbk("信息："))));
    box->setIcon(IconOf(flags));
    ConfigureButtons(*box, flags);
    // An owner is disabled while its box is open. Without one, a task-modal box shown for the
    // window thread disables the program's windows; one shown for another thread disables none,
    // since that thread has no windows.
    if (ownerWindow) {
        box->setWindowModality(Qt::WindowModal);
    } else if (forWindowThread && (flags & kMbTaskModal)) {
        box->setWindowModality(Qt::ApplicationModal);
    } else {
        box->setWindowModality(Qt::NonModal);
    }
    if (flags & kMbSystemModal) box->setWindowFlag(Qt::WindowStaysOnTopHint);

    QObject::connect(box, &QMessageBox::finished, box, [this, box, finish] {
        finish(ResultOf(*box));
        DisposeBox(box);
    });
    QObject::connect(box, &QObject::destroyed, [finish] { finish(0); });
    box->show();
}

int Application::ShowMessageAndWait(const Text& text, int flags, const std::optional<Text>& caption,
                                    std::string_view owner) {
    struct Waiting {
        int result = 0;
        bool over = false;
        QEventLoop* loop = nullptr;
    };
    auto waiting = std::make_shared<Waiting>();
    QEventLoop loop;
    waiting->loop = &loop;
    StartMessageBox(text, flags, caption, owner, true, [waiting](int result) {
        waiting->result = result;
        waiting->over = true;
        if (waiting->loop) waiting->loop->quit();
    });
    if (!waiting->over) {
        ++loopDepth_;
        loop.exec();
        --loopDepth_;
    }
    waiting->loop = nullptr;
    return waiting->result;
}

void Application::DisposeBox(QMessageBox* box) {
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        if (it->get() == box) {
            it->release();
            boxes_.erase(it);
            break;
        }
    }
    box->deleteLater();  // not inside its own signal
}

}  // namespace smsdock
