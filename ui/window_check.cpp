/*
 * Checks a window description and its event bindings before anything is built. One pass over the
 * controls, in order, records each name's kind, so a parent must be a group box seen earlier. A
 * second pass checks each binding against RaisesEvent. The first problem found is returned as a
 * message.
 */
#include "ui/window_check.h"

#include <map>

namespace smsdock {

bool RaisesEvent(ControlKind kind, Event event) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::RadioButton:
            return event == Event::Clicked;
        case ControlKind::ListView:
            return event == Event::Clicked || event == Event::DoubleClicked ||
                   event == Event::MenuRequested;
        case ControlKind::PictureBox:
            return event == Event::LeftButtonDown;
        case ControlKind::Timer:
            return event == Event::Tick;
        // Labels of every kind, group boxes and combo boxes raise no events, so no handler can be
        // bound to them.
        default:
            return false;
    }
}

std::string WindowDescriptionError(const WindowDescription& description,
                                   const std::vector<EventBinding>& events) {
    std::map<std::string, ControlKind, std::less<>> kinds;
    for (const ControlDescription& control : description.controls) {
        // Only names seen so far are checked, so the second use of a name is the one reported.
        if (control.name.empty() || kinds.count(control.name))
            return "control name missing or used twice: " + control.name;
        if (!control.parent.empty()) {
            const auto group = kinds.find(control.parent);
            // For example, a button whose parent is "box" fails if "box" comes after it or is not
            // a group box.
            if (group == kinds.end() || group->second != ControlKind::GroupBox)
                return "no group box " + control.parent + " for " + control.name;
        }
        kinds.emplace(control.name, control.kind);
    }
    for (const EventBinding& binding : events) {
        // An empty control name addresses the window itself.
        if (binding.control.empty()) {
            if (binding.event != Event::Created) return "a window raises only its created event";
            continue;
        }
        const auto control = kinds.find(binding.control);
        if (control == kinds.end() || !RaisesEvent(control->second, binding.event))
            return "no control " + binding.control + " with that event";
    }
    return {};
}

}  // namespace smsdock
