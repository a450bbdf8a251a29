#pragma once

// The properties of a control, read and written by window and control name, and its place in
// the stacking order. Any thread may call these (see lifecycle.h).

#include <string_view>

#include "text/text.h"
#include "ui/window_description.h"

namespace smsdock {

// Caption: the text a label, button, radio button, group box or hyperlink label shows, or the
// caption of a window when `control` is empty. Read back byte for byte as written.
Text Caption(std::string_view window, std::string_view control);
void SetCaption(std::string_view window, std::string_view control, const Text& text);

// TextColour (0x00BBGGRR) of a label's caption.
Colour TextColour(std::string_view window, std::string_view control);
void SetTextColour(std::string_view window, std::string_view control, Colour colour);

// A colour from the low 8 bits of red, green and blue.
constexpr Colour Rgb(int red, int green, int blue) {
    return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
           static_cast<Colour>(blue & 0xFF) << 16;
}

// Visible: the control's own shown-or-hidden state.
bool Visible(std::string_view window, std::string_view control);
void SetVisible(std::string_view window, std::string_view control, bool visible);

// Period of a timer in milliseconds. A value below 0 counts as 0; writing the period the timer
// already has changes nothing; otherwise the timer stops and, for a value above 0, restarts
// with the new period.
int Period(std::string_view window, std::string_view control);
void SetPeriod(std::string_view window, std::string_view control, int milliseconds);

// Checked state of a radio button; the radio buttons of a group are checked one at a time.
bool Checked(std::string_view window, std::string_view control);

// CurrentSelection of a combo box: the 0-based index of the selected item, -1 when none.
// Writing an index outside the items leaves no selection.
int CurrentSelection(std::string_view window, std::string_view control);
void SetCurrentSelection(std::string_view window, std::string_view control, int index);

// SelectedRow of a list view: the 0-based index of the selected row, -1 when none.
int SelectedRow(std::string_view window, std::string_view control);

// Puts a control above the controls it overlaps, without moving, sizing or activating it.
void BringToTop(std::string_view window, std::string_view control);

}  // namespace smsdock
