#pragma once

// What a window description must be for the window layer to build it, checked before any
// toolkit object is made. Internal to the window layer.

#include <string>
#include <vector>

#include "ui/window_description.h"

namespace smsdock {

// Whether controls of the kind raise the event, so that a handler may be bound to it.
bool RaisesEvent(ControlKind kind, Event event);

// Why the window cannot be built; "" when it can. Every control has a name no other control of
// the window has; a control's parent is a group box described before it; every binding is the
// window's created event or an event its control raises.
std::string WindowDescriptionError(const WindowDescription& description,
                                   const std::vector<EventBinding>& events);

}  // namespace smsdock
