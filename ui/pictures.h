#pragma once

// Pictures for picture boxes: fetching one and showing it. Any thread may call these (see
// lifecycle.h).

#include <string_view>

#include "text/text.h"

namespace smsdock {

// One GET of the URL on the calling thread; the body, whatever the status, or empty Bytes on
// any failure.
Bytes FetchPicture(const Text& url);

// Picture of a picture box: the bytes of a PNG or JPEG file. Empty or undecodable bytes leave
// the box without a picture; its visibility does not change.
void SetPicture(std::string_view window, std::string_view control, const Bytes& picture);

}  // namespace smsdock
