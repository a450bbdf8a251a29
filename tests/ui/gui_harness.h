#pragma once

// What the GUI tests share beside the test driver (ui/test_driver.h), which does everything they
// do to a window.

#include <functional>
#include <string>
#include <vector>

#include "text/text.h"

namespace smsdock::gui {

// Initialises the window layer for this test process; the calling thread is the window thread.
void UseWindowLayer();

// A Text as UTF-8, for messages and for comparing with what the test driver reads.
std::string Utf8(const Text& text);

// Records what the window layer hands to the URL opener while it lives.
class OpenedUrls {
  public:
    OpenedUrls();
    ~OpenedUrls();
    const std::vector<Text>& urls() const { return urls_; }

  private:
    std::vector<Text> urls_;
    std::function<void(const Text&)> previous_;
};

}  // namespace smsdock::gui
