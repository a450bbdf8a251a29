/*
 * Implements the wait: a first read of the number's messages fixes what counts as old, then reads
 * repeat at a jittered interval until a message that is new and carries a code appears, or the
 * deadline passes. Between reads the loop redraws a status line once a second with the time left,
 * the read count and the last failure. LimitsUntil cuts each read's timeouts to the time left. A
 * failed later read only records its reason for the status line and the final message.
 */
#include "cli/code_wait.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "text/case_fold.h"
#include "text/console.h"

namespace smsdock::cli {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The status line a person watching the terminal sees; nothing when standard error is not a
// terminal (or a Windows console without virtual-terminal sequences), so scripts get errors only.
class StatusLine {
  public:
    // The line is drawn only where SupportsStatusLine says standard error can take it, and only
    // then is EraseStatusLineOnInterrupt set up.
    StatusLine() : shown_(SupportsStatusLine(StandardStream::kError)) {
        if (shown_) EraseStatusLineOnInterrupt();
    }
    ~StatusLine() { Clear(); }
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    void Show(const std::string& text) {
        if (!shown_) return;
        // A carriage return and the erase-to-end-of-line sequence let each call overwrite the
        // previous line in place.
        WriteUtf8(StandardStream::kError, "\r\x1b[K" + text);
        written_ = true;
    }
    void Clear() {
        if (!written_) return;
        WriteUtf8(StandardStream::kError, "\r\x1b[K");
        written_ = false;
    }

  private:
    bool shown_;
    bool written_ = false;
};

// Reads never come closer than the interval; a random part of up to a tenth of it on top
// keeps many waiting scripts from reading the site in step.
Clock::duration NextGap(int intervalSeconds, std::mt19937& random) {
    // Example: an interval of 20 seconds gives 20000 ms and a jitter of 0 to 2000 ms, so reads
    // come 20 to 22 seconds apart.
    const auto interval = milliseconds(seconds(intervalSeconds));
    std::uniform_int_distribution<long long> jitter(0, interval.count() / 10);
    return interval + milliseconds(jitter(random));
}

// The usual limits, but no exchange outlives the wait.
TransferLimits LimitsUntil(Clock::time_point deadline) {
    TransferLimits limits = ProcessTransferLimits();
    // At least one second stays even past the deadline, so a last read still gets a usable
    // timeout; with 300 ms left both timeouts become 1000 ms, and neither ever exceeds the usual
    // limit.
    const auto left = std::max(std::chrono::duration_cast<milliseconds>(deadline - Clock::now()),
                               milliseconds(1000));
    limits.connectTimeout = std::min(limits.connectTimeout, left);
    limits.exchangeTimeout = std::min(limits.exchangeTimeout, left);
    return limits;
}

std::string TimeLeft(Clock::duration left) {
    // Rounds up and never goes below zero: 125.3 seconds left prints as 2:06, and a passed
    // deadline as 0:00.
    const auto total = std::chrono::ceil<seconds>(std::max(left, Clock::duration::zero())).count();
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(total / 60),
                  static_cast<long long>(total % 60));
    return text;
}

}  // namespace

std::optional<FoundMessage> FirstNewMessageWithCode(const std::vector<Message>& first,
                                                    const std::vector<Message>& now,
                                                    const std::optional<std::string>& from) {
    // Messages count as already seen by their raw text and time together, so the same text at a
    // new time is new.
    std::set<std::pair<std::string, std::string>> seen;
    for (const Message& m : first)
        seen.emplace(m.raw, m.time);
    const std::string wanted = from ? FoldCaseUtf8(*from) : std::string();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Message& m = now[i];
        if (!m.code || seen.count({m.raw, m.time})) continue;
        if (from && FoldCaseUtf8(m.text).find(wanted) == std::string::npos) continue;
        return FoundMessage{m, static_cast<int>(i) + 1};
    }
    return {};
}

int RunWait(const Invocation& invocation) {
    const auto start = Clock::now();
    const auto deadline = start + seconds(invocation.timeoutSeconds);
    StatusLine status;
    std::mt19937 random(std::random_device{}());

    auto firstRead = ReadMessages(invocation.number, LimitsUntil(deadline));
    if (!firstRead.value) {
        status.Clear();
        ReportUnreadable(firstRead.failure);
        return kExitUnreadable;
    }
    const std::vector<Message> first = std::move(*firstRead.value);
    int reads = 1;
    std::string lastFailure;
    auto nextRead = start + NextGap(invocation.intervalSeconds, random);

    for (;;) {
        // Sleeps in steps of at most one second until the next read or the deadline, whichever
        // comes first, redrawing the status line at each step.
        for (auto now = Clock::now(); now < std::min(nextRead, deadline); now = Clock::now()) {
            std::string line = "waiting for a new code on " + invocation.number + ": " +
                               TimeLeft(deadline - now) + " left, " + std::to_string(reads) +
                               (reads == 1 ? " read" : " reads");
            if (!lastFailure.empty()) line += ", last read failed: " + lastFailure;
            status.Show(line);
            std::this_thread::sleep_for(
                std::min<Clock::duration>(seconds(1), std::min(nextRead, deadline) - now));
        }
        // With --timeout 0 the deadline equals the start, so after the first read this breaks at
        // once, and the wait ends timed out with 1 read.
        if (Clock::now() >= deadline) break;

        const auto readStart = Clock::now();
        auto read = ReadMessages(invocation.number, LimitsUntil(deadline));
        ++reads;
        // The next read is timed from this read's start, so a slow read shortens the pause after
        // it rather than pushing later reads back.
        nextRead = readStart + NextGap(invocation.intervalSeconds, random);
        if (!read.value) {
            lastFailure = read.failure.reason;
            continue;
        }
        lastFailure.clear();
        if (auto found = FirstNewMessageWithCode(first, *read.value, invocation.from)) {
            status.Clear();
            const std::string out = invocation.json
                                        ? MessageAsJson(found->message, found->index) + "\n"
                                        : *found->message.code + "\n";
            WriteUtf8(StandardStream::kOut, out);
            return kExitDone;
        }
    }

    status.Clear();
    std::string reason = "smsdock-cli: no new code for " + invocation.number + " within " +
                         std::to_string(invocation.timeoutSeconds) + " seconds (" +
                         std::to_string(reads) + (reads == 1 ? " read" : " reads");
    if (!lastFailure.empty()) reason += "; the last read failed: " + lastFailure;
    WriteUtf8(StandardStream::kError, reason + ")\n");
    return kExitTimedOut;
}

}  // namespace smsdock::cli
