#pragma once

// Makes the view of a control from its description (ui/backend/views.h), of the kind it names.

#include <windows.h>

#include <memory>

#include "ui/backend/views.h"
#include "ui/window_description.h"

namespace smsdock {
class ListRows;
}

namespace smsdock::win32 {

class Win32Window;

// Null when the kind cannot be made (a list view without rows) or Windows refused its window.
std::unique_ptr<backend::ControlView> MakeControl(const ControlDescription& description,
                                                  Win32Window& window, HWND parent,
                                                  backend::ControlEvents& events,
                                                  const ListRows* rows);

}  // namespace smsdock::win32
