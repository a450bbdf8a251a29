#pragma once

// Handing a web page to the desktop's browser. Any thread may call these (see lifecycle.h).

#include <functional>

#include "text/text.h"

namespace smsdock {

// Hands an http or https URL (the scheme in any letter case, something after "//"), unchanged,
// to the URL opener and returns at once; failures are ignored. Anything else (an empty text,
// "无", a file: or javascript: link, a local program's path) opens nothing: links arrive in a
// document fetched over plain HTTP, and only a web page is safe to hand to the desktop.
void OpenUrl(const Text& url);

// Replaces the URL opener (by default the desktop's browser launch) and returns the previous
// one. The opener runs on the window thread.
using UrlOpener = std::function<void(const Text& url)>;
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace smsdock
