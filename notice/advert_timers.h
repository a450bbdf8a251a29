#pragma once

// The main window's handlers for what the notice document asked for after the start-up check:
// the advert picture revealed by the advert timer, the status line recoloured by the recolour
// timer and the link behind the notice picture. All run on the window thread.

#include "ui/window_description.h"

namespace smsdock {

// Tick of the advert timer: shows the advert picture above the usage notes it covers.
void ShowAdvertPicture();

// Tick of the recolour timer: gives the status line a text colour from three draws of this
// thread's generator (red, green, blue, in that order).
void RecolourStatusLine();

// Left press on the notice picture: opens JumpLink unless it is "无". The pointer and keys are
// ignored.
void OpenPictureLink(const EventArgs& args);

}  // namespace smsdock
