#pragma once

// What a watch of a number makes of each read of its message page, as plain values: which
// messages are new since the watch's first read, and which new code, if any, goes on the
// clipboard. No window is involved, so the rules can be checked on their own.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pages/message_page.h"
#include "text/text.h"

namespace smsdock {

struct WatchRead {
    std::vector<bool> isNew;  // per row, in page order
    // The code to copy: that of the newest new message carrying one (the page lists the newest
    // first), unless that message or that code was copied or passed over before.
    std::optional<Text> code;
    std::optional<std::size_t> codeRow;
};

class NewMessageTracker {
  public:
    // Takes a read of the page. The first read is the baseline: nothing in it is new.
    WatchRead Read(const std::vector<MessageRow>& rows);
    // Whether a message would count as new now, without taking a read.
    bool IsNew(const MessageRow& row) const;

  private:
    using Key = std::pair<std::string, std::string>;  // text and time: one message
    static Key KeyOf(const MessageRow& row) { return {row.content.str(), row.time.str()}; }

    std::optional<std::set<Key>> baseline_;
    std::set<Key> handled_;  // new messages with a code already copied or passed over
    std::set<std::string> copiedCodes_;
};

}  // namespace smsdock
