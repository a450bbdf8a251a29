/*
 * Puts the calling thread in charge of the window layer, converts GBK Text to UTF-8 through
 * UTF-16, and records opened URLs until destruction restores the previous opener.
 */
#include "tests/ui/gui_harness.h"

#include "text/code_page.h"
#include "ui/lifecycle.h"
#include "ui/url_opener.h"

namespace smsdock::gui {

void UseWindowLayer() {
    InitialiseWindowLayer();
}

std::string Utf8(const Text& text) {
    return Utf16ToText(TextToUtf16(text, kCodePageGbk), kCodePageUtf8).str();
}

OpenedUrls::OpenedUrls()
    : previous_(SetUrlOpener([this](const Text& url) { urls_.push_back(url); })) {}

OpenedUrls::~OpenedUrls() {
    SetUrlOpener(previous_);
}

}  // namespace smsdock::gui
