#include "ui/qt/qt_toolkit.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontDatabase>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <string>

#include "ui/qt/icon_files.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/window_widget.h"

namespace smsdock::qt {

namespace {

// The window's default font: the character height of the classic 9-point dialog font, in a
// face that has the Chinese characters. When none of the preferred faces is installed, the
// first face the font database knows to cover simplified Chinese stands in for them; when there
// is no such face at all, the program carries on with what it has and says so once.
QFont DefaultFont() {
    QStringList families = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                            QStringLiteral("WenQuanYi Micro Hei"),
                            QStringLiteral("Droid Sans Fallback")};
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    const bool preferredInstalled = std::any_of(
        families.begin(), families.end(),
        [&](const QString& family) { return chinese.contains(family, Qt::CaseInsensitive); });
    if (!preferredInstalled) {
        if (chinese.isEmpty()) {
            std::fprintf(stderr,
                         "smsdock: no font with Chinese characters is installed, Chinese text may "
                         "show as boxes (Debian: apt-get install fonts-noto-cjk)\n");
        } else {
            families.append(chinese.front());
        }
    }
    families.append(QStringLiteral("sans-serif"));
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(12);
    return font;
}

// The program's icon in every size the desktop asks for; the window manager picks the one that
// fits its title bar or task switcher, at any device pixel ratio.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const auto png = IconFile("smsdock-" + std::to_string(size) + ".png");
        QPixmap pixmap;
        if (pixmap.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG"))
            icon.addPixmap(pixmap);
    }
    return icon;
}

class QtEventLoop final : public backend::EventLoop {
  public:
    void Run() override { loop_.exec(); }
    void Quit() override { loop_.quit(); }

  private:
    QEventLoop loop_;
};

}  // namespace

// Receives the wake-up events posted by other threads and has the window thread run the queued
// calls. The event itself carries nothing: the calls travel through the layer's hand-over.
class QtToolkit::WakeReceiver : public QObject {
  public:
    WakeReceiver(std::function<void()> wake, QObject* parent)
        : QObject(parent), wake_(std::move(wake)) {}

  protected:
    void customEvent(QEvent*) override { wake_(); }

  private:
    std::function<void()> wake_;
};

QtToolkit::QtToolkit(int& argc, char** argv, std::function<void()> wake)
    : qt_(std::make_unique<QApplication>(argc, argv)),
      wakeReceiver_(new WakeReceiver(std::move(wake), qt_.get())) {  // owned by the application
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Ties the windows to the installed desktop entry, smsdock.desktop, and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("smsdock"));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setFont(DefaultFont());
}

void QtToolkit::WakeWindowThread() {
    // An event in the window thread's own queue reaches it in whichever event loop it runs.
    // Posting is thread-safe.
    QCoreApplication::postEvent(wakeReceiver_, new QEvent(QEvent::User));  // Qt owns it
}

void QtToolkit::Defer(std::function<void()> routine) {
    QTimer::singleShot(0, qt_.get(), std::move(routine));
}

int QtToolkit::RunMainLoop() {
    return QApplication::exec();
}

void QtToolkit::QuitMainLoop(int code) {
    QCoreApplication::exit(code);
}

std::unique_ptr<backend::EventLoop> QtToolkit::NewEventLoop() {
    return std::make_unique<QtEventLoop>();
}

std::unique_ptr<backend::WindowView> QtToolkit::NewWindow(const WindowDescription& description,
                                                          backend::WindowEvents& events) {
    return std::make_unique<WindowWidget>(description, events);
}

void QtToolkit::SetClipboardText(std::u16string_view text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(ToQString(text));
}

std::optional<std::u16string> QtToolkit::ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText()) return std::nullopt;
    return ToUtf16(data->text());
}

void QtToolkit::OpenUrl(std::u16string_view url) {
    QDesktopServices::openUrl(QUrl(ToQString(url)));
}

void QtToolkit::SetBusyCursor(bool busy) {
    if (busy) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtToolkit::Abandon() {
    for (auto& box : boxes_)
        (void)box.release();
    boxes_.clear();
    (void)qt_.release();
}

}  // namespace smsdock::qt

namespace smsdock::backend {

std::unique_ptr<Toolkit> StartToolkit(int& argc, char** argv, std::function<void()> wake) {
    return std::make_unique<qt::QtToolkit>(argc, argv, std::move(wake));
}

}  // namespace smsdock::backend
