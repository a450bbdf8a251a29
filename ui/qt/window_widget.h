#pragma once

// A window on Qt: a top-level widget of the described client size at the described place, the
// parent of its controls' widgets. Window thread only.

#include <QWidget>

#include "ui/backend/views.h"
#include "ui/window_description.h"

namespace smsdock::qt {

class WindowWidget : public QWidget, public backend::WindowView {
  public:
    WindowWidget(const WindowDescription& description, backend::WindowEvents& events);

    backend::ControlView* CreateControl(const ControlDescription& description,
                                        backend::ControlView* group, backend::ControlEvents& events,
                                        const ListRows* rows) override;
    void SetCaption(std::u16string_view caption) override;
    void SetOwner(backend::WindowView& owner) override;
    void SetModal() override { setWindowModality(Qt::ApplicationModal); }
    void Show() override { show(); }
    void BringForward() override;
    void Close() override { close(); }
    void RequestAttention() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    backend::WindowEvents& events_;
};

}  // namespace smsdock::qt
