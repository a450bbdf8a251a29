#pragma once

// Watching a number: its messages are read again and again until its code arrives, which then
// goes on the clipboard by itself. The reads run on a thread of their own, so the window stays
// responsive; whatever a read shows reaches the window as one unit on the window thread.

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "pages/message_page.h"
#include "text/text.h"

namespace smsdock {

// The clock of a watch. The program uses the defaults; tests shorten them.
struct WatchTiming {
    using Duration = std::chrono::milliseconds;
    Duration interval{20'000};  // between two reads, with a random part of up to `jitter`
    Duration jitter{2'000};     // either way
    Duration minimumGap{15'000};
    Duration duration{600'000};  // how long a watch lasts
    Duration tick{1'000};        // how often the status line's count-down is written
    // How long a text that the count-down did not write (a copy's confirmation, a new code)
    // stays on the status line before the count-down takes it back.
    Duration statusHold{8'000};
};

// The time from the start of one read to the start of the next: the interval with its random
// part, never below the minimum gap.
WatchTiming::Duration NextReadGap(const WatchTiming& timing, std::mt19937& random);

struct WatchRun;

// One watch at a time. Everything but the watch's own thread runs on the window thread.
class MessageWatch {
  public:
    explicit MessageWatch(WatchTiming timing = {});
    ~MessageWatch();  // ends a watch that still runs, silently
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    // Starts watching `number`, ending any other watch. `firstRead` is what listing the
    // number's messages at once showed (nothing when the page could not be read; the watch's
    // first good read then stands in for it). Messages not there at that first read are new.
    void Start(const Text& number, const std::optional<std::vector<MessageRow>>& firstRead);
    // Ends the watch; with `say`, the status line reads "已停止自动刷新 NUMBER".
    void End(bool say);
    // The number being watched, if a watch runs.
    std::optional<Text> Number() const;
    // After the watched number's messages were listed again: marks the new ones again.
    void MarkNewMessages();

  private:
    WatchTiming timing_;
    std::shared_ptr<WatchRun> run_;
};

}  // namespace smsdock
