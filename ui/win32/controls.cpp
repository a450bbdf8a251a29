/*
 * Builds the Win32 view for a control's description, choosing the class from the kind the
 * description names. Views are built through one helper that returns null instead of a view whose
 * window Windows refused. The timer is the only kind built from its events alone. A list view also
 * needs the rows it shows, and without them none is made.
 */
#include "ui/win32/controls.h"

#include "ui/win32/buttons.h"
#include "ui/win32/combo_box.h"
#include "ui/win32/label.h"
#include "ui/win32/list_view.h"
#include "ui/win32/picture_box.h"
#include "ui/win32/timer.h"

namespace smsdock::win32 {

namespace {

// Builds C from the arguments as given and hands it back as a generic view. A control whose handle
// is still null after construction is destroyed here, so the caller only has to test the result
// for null.
template <class C, class... Args>
std::unique_ptr<backend::ControlView> Made(Args&&... args) {
    auto control = std::make_unique<C>(std::forward<Args>(args)...);
    if (!control->Handle()) return nullptr;
    return control;
}

}  // namespace

std::unique_ptr<backend::ControlView> MakeControl(const ControlDescription& description,
                                                  Win32Window& window, HWND parent,
                                                  backend::ControlEvents& events,
                                                  const ListRows* rows) {
    switch (description.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
        case ControlKind::HyperlinkLabel:
            return Made<Label>(description, window, parent, events);
        case ControlKind::Button:
            return Made<PushButton>(description, window, parent, events);
        case ControlKind::RadioButton:
            return Made<RadioButton>(description, window, parent, events);
        case ControlKind::GroupBox:
            return Made<GroupBox>(description, window, parent, events);
        case ControlKind::ComboBox:
            return Made<ComboBox>(description, window, parent, events);
        case ControlKind::ListView:
            if (!rows) return nullptr;
            return Made<ListView>(description, window, parent, events, *rows);
        case ControlKind::PictureBox:
            return Made<PictureBox>(description, window, parent, events);
        case ControlKind::Timer:
            return Made<Timer>(events);
    }
    // Reached only for a kind value that matches none of the enumerators listed above.
    return nullptr;
}

}  // namespace smsdock::win32
