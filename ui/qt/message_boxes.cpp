// Message boxes on Qt: a QMessageBox as the layer's request describes it, shown without waiting;
// whoever closes it, the result goes to the layer.

#include <QAbstractButton>
#include <QMessageBox>

#include "ui/qt/qt_text.h"
#include "ui/qt/qt_toolkit.h"
#include "ui/qt/window_widget.h"

namespace smsdock::qt {

namespace {

// Maps each layer button to the Qt standard button whose slot it uses; the caption is set
// separately afterwards.
QMessageBox::StandardButton StandardButtonOf(BoxButton button) {
    switch (button) {
        case BoxButton::kOk:
            return QMessageBox::Ok;
        case BoxButton::kCancel:
            return QMessageBox::Cancel;
        case BoxButton::kAbort:
            return QMessageBox::Abort;
        case BoxButton::kRetry:
            return QMessageBox::Retry;
        case BoxButton::kIgnore:
            return QMessageBox::Ignore;
        case BoxButton::kYes:
            return QMessageBox::Yes;
        case BoxButton::kNo:
            return QMessageBox::No;
    }
    // Any value the switch does not name gets NoButton.
    return QMessageBox::NoButton;
}

QMessageBox::Icon IconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::kError:
            return QMessageBox::Critical;
        case BoxIcon::kQuestion:
            return QMessageBox::Question;
        case BoxIcon::kWarning:
            return QMessageBox::Warning;
        case BoxIcon::kInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

Qt::WindowModality ModalityOf(BoxModality modality) {
    switch (modality) {
        case BoxModality::kOwner:
            return Qt::WindowModal;
        case BoxModality::kProgram:
            return Qt::ApplicationModal;
        default:
            return Qt::NonModal;
    }
}

// Choices that map to the same standard button share one Qt button, which shows the later choice's
// caption. The first choice becomes the default button.
void ConfigureButtons(QMessageBox& box, const std::vector<BoxChoice>& choices) {
    QMessageBox::StandardButtons buttons;
    for (const BoxChoice& choice : choices)
        buttons |= StandardButtonOf(choice.button);
    box.setStandardButtons(buttons);
    for (const BoxChoice& choice : choices)
        box.button(StandardButtonOf(choice.button))->setText(ToQString(choice.caption));
    if (!choices.empty()) box.setDefaultButton(StandardButtonOf(choices.front().button));
}

// The result of the button that closed the box; 0 for none.
int ResultOf(const QMessageBox& box, const std::vector<BoxChoice>& choices) {
    // When no listed button closed the box, no choice matches and the result is 0.
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const BoxChoice& choice : choices)
        if (StandardButtonOf(choice.button) == clicked) return choice.result;
    return 0;
}

}  // namespace

void QtToolkit::StartMessageBox(const backend::MessageBoxRequest& request,
                                backend::WindowView* owner, std::function<void(int result)> done) {
    QMessageBox* box = nullptr;
    // With an owner, the box is a Qt child of the owner window and is deleted with it. Without
    // one, boxes_ holds it until it is disposed of or CloseMessageBoxes runs.
    if (owner) {
        box = new QMessageBox(static_cast<WindowWidget*>(owner));  // owned by its owner window
    } else {
        boxes_.push_back(std::make_unique<QMessageBox>());
        box = boxes_.back().get();
    }
    box->setTextFormat(Qt::PlainText);
    box->setText(ToQString(request.text));
    box->setWindowTitle(ToQString(request.caption));
    box->setIcon(IconOf(request.icon));
    ConfigureButtons(*box, request.buttons);
    box->setWindowModality(ModalityOf(request.modality));
    if (request.onTop) box->setWindowFlag(Qt::WindowStaysOnTopHint);

    // On finishing, done gets the clicked button's result before the box is disposed of; the
    // connection's context is the box itself.
    QObject::connect(box, &QMessageBox::finished, box,
                     [this, box, done, choices = request.buttons] {
                         done(ResultOf(*box, choices));
                         DisposeBox(box);
                     });
    // Calls done with 0 whenever the box object is deleted.
    QObject::connect(box, &QObject::destroyed, [done] { done(0); });
    // show returns at once; the result arrives later through done.
    box->show();
}

void QtToolkit::CloseMessageBoxes() {
    // Deletes only the boxes without an owner; each box with an owner lives as long as its window.
    boxes_.clear();
}

void QtToolkit::DisposeBox(QMessageBox* box) {
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        if (it->get() == box) {
            (void)it->release();
            boxes_.erase(it);
            break;
        }
    }
    box->deleteLater();  // not inside its own signal
}

}  // namespace smsdock::qt
