/*
 * Passes picture fetching to the HTTP picture fetch and hands picture bytes to the named control's
 * SetPicture.
 */
#include "ui/pictures.h"

#include "http/picture_fetch.h"
#include "ui/control_access.h"

namespace smsdock {

Bytes FetchPicture(const Text& url) {
    return FetchPictureBytes(url);
}

void SetPicture(std::string_view window, std::string_view control, const Bytes& picture) {
    OnControl(window, control, [&](Control& c) { c.SetPicture(picture); });
}

}  // namespace smsdock
