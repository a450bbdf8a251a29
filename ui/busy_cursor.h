#pragma once

// The busy cursor over the program's windows.

namespace smsdock {

// While it lives, the program's windows show the busy cursor: a handler that keeps the window
// thread waiting (for a page, say) holds one around the wait. Made on another thread it shows
// nothing, since that thread's waiting leaves the windows responsive; on every thread it counts
// as a request of the window under way.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    bool shown_ = false;
};

// Whether a BusyCursor lives on any thread: a request of the window is under way.
bool RequestUnderWay();

}  // namespace smsdock
