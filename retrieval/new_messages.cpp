#include "retrieval/new_messages.h"

#include "codes/verification_code.h"

namespace smsdock {

WatchRead NewMessageTracker::Read(const std::vector<MessageRow>& rows) {
    WatchRead read;
    read.isNew.assign(rows.size(), false);
    if (!baseline_) {
        baseline_.emplace();
        for (const MessageRow& row : rows)
            baseline_->insert(KeyOf(row));
        return read;
    }
    bool newestSeen = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!IsNew(rows[i])) continue;
        read.isNew[i] = true;
        const std::optional<Text> code = FindVerificationCode(rows[i].content);
        if (!code) continue;
        // Only the newest new code counts; older ones that arrived with it are passed over for
        // good, and nothing is copied twice.
        const bool first = !newestSeen;
        newestSeen = true;
        if (!handled_.insert(KeyOf(rows[i])).second || !first) continue;
        if (!copiedCodes_.insert(code->str()).second) continue;
        read.code = code;
        read.codeRow = i;
    }
    return read;
}

bool NewMessageTracker::IsNew(const MessageRow& row) const {
    return baseline_ && !baseline_->count(KeyOf(row));
}

}  // namespace smsdock
