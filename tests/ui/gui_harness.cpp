#include "tests/ui/gui_harness.h"

#include "ui/lifecycle.h"
#include "ui/url_opener.h"

namespace smsdock::gui {

void UseWindowLayer() {
    InitialiseWindowLayer();
}

OpenedUrls::OpenedUrls()
    : previous_(SetUrlOpener([this](const Text& url) { urls_.push_back(url); })) {}

OpenedUrls::~OpenedUrls() {
    SetUrlOpener(previous_);
}

}  // namespace smsdock::gui
