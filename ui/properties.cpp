/*
 * Reads and writes control properties by window and control name. Most calls go through OnControl
 * or WithControl, and the value given before the lambda is what a missing control yields. An empty
 * control name makes Caption and SetCaption act on the window itself, found through FindWindow
 * inside Application::Call.
 */
#include "ui/properties.h"

#include "ui/control_access.h"

namespace smsdock {

Text Caption(std::string_view window, std::string_view control) {
    if (control.empty()) {
        Application& app = Application::Instance();
        return app.Call(Text(), [&] {
            LayerWindow* found = app.FindWindow(window);
            // An unknown window gives empty text, the same as the default passed to Call.
            return found ? found->Caption() : Text();
        });
    }
    return WithControl(window, control, Text(), [](Control& c) { return c.Caption(); });
}

void SetCaption(std::string_view window, std::string_view control, const Text& text) {
    if (control.empty()) {
        Application& app = Application::Instance();
        // Call expects a result, so the lambda returns 0, which is then discarded.
        app.Call(0, [&] {
            if (LayerWindow* found = app.FindWindow(window)) found->SetCaption(text);
            return 0;
        });
        return;
    }
    OnControl(window, control, [&](Control& c) { c.SetCaption(text); });
}

Colour TextColour(std::string_view window, std::string_view control) {
    // A missing control reads as colour 0, which is also black, so black text and a missing label
    // look the same to the caller.
    return WithControl(window, control, Colour{0}, [](Control& c) { return c.TextColour(); });
}

void SetTextColour(std::string_view window, std::string_view control, Colour colour) {
    OnControl(window, control, [&](Control& c) { c.SetTextColour(colour); });
}

bool Visible(std::string_view window, std::string_view control) {
    return WithControl(window, control, false, [](Control& c) { return c.Visible(); });
}

void SetVisible(std::string_view window, std::string_view control, bool visible) {
    OnControl(window, control, [&](Control& c) { c.SetVisible(visible); });
}

int Period(std::string_view window, std::string_view control) {
    // 0 for a missing control is also what a timer whose period was set to 0 or below reports.
    return WithControl(window, control, 0, [](Control& c) { return c.Period(); });
}

void SetPeriod(std::string_view window, std::string_view control, int milliseconds) {
    OnControl(window, control, [&](Control& c) { c.SetPeriod(milliseconds); });
}

bool Checked(std::string_view window, std::string_view control) {
    return WithControl(window, control, false, [](Control& c) { return c.Checked(); });
}

int CurrentSelection(std::string_view window, std::string_view control) {
    return WithControl(window, control, -1, [](Control& c) { return c.CurrentSelection(); });
}

void SetCurrentSelection(std::string_view window, std::string_view control, int index) {
    OnControl(window, control, [&](Control& c) { c.SetCurrentSelection(index); });
}

int SelectedRow(std::string_view window, std::string_view control) {
    return WithControl(window, control, -1, [](Control& c) { return c.SelectedRow(); });
}

void BringToTop(std::string_view window, std::string_view control) {
    OnControl(window, control, [](Control& c) { c.BringToTop(); });
}

}  // namespace smsdock
