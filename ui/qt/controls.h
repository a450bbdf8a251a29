#pragma once

// The Qt widgets behind the control kinds (ui/backend/views.h), each drawing and reporting the
// way the window layer's contract says. List views are in list_view.h. Window thread only.

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "ui/backend/views.h"
#include "ui/window_description.h"

namespace smsdock {
class ListRows;
}

namespace smsdock::qt {

// Makes the view of a control as a child of `parent`; null for a kind it cannot make.
backend::ControlView* CreateControl(const ControlDescription& description, QWidget* parent,
                                    backend::ControlEvents& events, const ListRows* rows);

// The pixel pitch between two lines of label text in the font (ui/label_layout.h).
int LinePitch(const QFont& font);

// Places a control's widget as its description says: name, font, place and size, shown or not.
void Place(QWidget* widget, const ControlDescription& description);
// The pointer and the modifier keys of a mouse event, as an event passes them.
EventArgs PointerArgs(const QMouseEvent* event);
QColor ToQColor(Colour colour);
// Shows the items at a point of `widget` and returns at once.
void ShowMenuAt(QWidget* widget, int x, int y, std::vector<backend::MenuEntry> entries);

// A view on a widget of class W: shown or hidden, its place among its siblings, its menu.
template <class W>
class WidgetView : public W, public backend::ControlView {
  public:
    explicit WidgetView(QWidget* parent) : W(parent) {}
    bool Visible() const override { return !this->isHidden(); }
    void SetVisible(bool visible) override { this->setVisible(visible); }
    void BringToTop() override { this->raise(); }
    void SendToBack() override { this->lower(); }
    void ShowMenu(int x, int y, std::vector<backend::MenuEntry> entries) override {
        ShowMenuAt(this, x, y, std::move(entries));
    }
};

// Labels, transparent labels and the hyperlink label, laid out as ui/label_layout.h says.
class TextLabel : public WidgetView<QWidget> {
  public:
    TextLabel(const ControlDescription& description, QWidget* parent,
              backend::ControlEvents& events);
    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override;
    Colour TextColour() const { return colour_; }
    // The text as drawn, line breaks as U+2028.
    const QString& ShownText() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    backend::ControlEvents& events_;
    bool link_;
    QString shown_;
    Colour colour_ = 0;
};

class Button : public WidgetView<QPushButton> {
  public:
    Button(const ControlDescription& description, QWidget* parent, backend::ControlEvents& events);
    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override;
};

// Radio buttons that share a parent form one group (Qt's auto-exclusive buttons).
class RadioButton : public WidgetView<QRadioButton> {
  public:
    RadioButton(const ControlDescription& description, QWidget* parent,
                backend::ControlEvents& events);
    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override;
    bool Checked() const override { return isChecked(); }
};

class GroupBox : public WidgetView<QGroupBox> {
  public:
    GroupBox(const ControlDescription& description, QWidget* parent);
    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override;
};

// A drop-down list: not editable, items in insertion order. Adding items never selects one.
class ComboBox : public WidgetView<QComboBox> {
  public:
    ComboBox(const ControlDescription& description, QWidget* parent);
    void SetTextColour(Colour colour) override;
    int CurrentSelection() const override { return currentIndex(); }
    void SetCurrentSelection(int index) override { setCurrentIndex(index); }
    void ClearItems() override { clear(); }
    void AddItem(std::u16string_view text) override;
};

// Shows a picture scaled down to fit, never enlarged, centred. The whole box is opaque: where
// there is no picture it shows the window's background, never the controls beneath it.
class PictureBox : public WidgetView<QWidget> {
  public:
    PictureBox(const ControlDescription& description, QWidget* parent,
               backend::ControlEvents& events);
    bool SetPicture(const Bytes& picture) override;
    const QImage& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    backend::ControlEvents& events_;
    QImage picture_;
};

class Timer : public QTimer, public backend::ControlView {
  public:
    Timer(const ControlDescription& description, QObject* parent, backend::ControlEvents& events);
    void StartTimer(int milliseconds) override { start(milliseconds); }
    void StopTimer() override { stop(); }
};

}  // namespace smsdock::qt
