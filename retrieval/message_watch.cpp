#include "retrieval/message_watch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "codes/message_reading.h"
#include "http/http_request.h"
#include "pages/listing_page.h"
#include "retrieval/clipboard.h"
#include "retrieval/message_codes.h"
#include "retrieval/new_messages.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "text/code_page.h"
#include "text/gbk_literal.h"
#include "text/regex_matcher.h"
#include "text/text_ops.h"
#include "ui/busy_cursor.h"
#include "ui/desktop_alert.h"
#include "ui/list_operations.h"
#include "ui/properties.h"
#include "ui/threads.h"

namespace smsdock {

using Clock = std::chrono::steady_clock;

// What a watch's thread shares with the window thread. `cancelled` is guarded by `mutex`; the
// fields below it are touched only on the window thread (in units handed over by the watch's
// thread, or by MessageWatch itself).
struct WatchRun {
    WatchRun(Text watched, WatchTiming clock) : number(std::move(watched)), timing(clock) {}

    const Text number;
    const WatchTiming timing;

    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;

    bool ended = false;
    NewMessageTracker tracker;
    Text countdown;  // the last count-down written, or the status the watch may replace
    Text heldText;   // another text seen on the status line, and since when
    Clock::time_point heldSince;

    // Waits until `until` or the cancellation; false when cancelled.
    bool SleepUntil(Clock::time_point until) {
        std::unique_lock lock(mutex);
        return !wake.wait_until(lock, until, [&] { return cancelled; });
    }
    void Cancel() {
        {
            std::lock_guard lock(mutex);
            cancelled = true;
        }
        wake.notify_all();
    }
};

WatchTiming::Duration NextReadGap(const WatchTiming& timing, std::mt19937& random) {
    std::uniform_int_distribution<long long> jitter(-timing.jitter.count(), timing.jitter.count());
    return std::max(timing.minimumGap, timing.interval + WatchTiming::Duration(jitter(random)));
}

namespace {

Text Countdown(const Text& number, Clock::duration left) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
    return Gbk("正在自动刷新 ") + number + Gbk(" 的短信，剩余 ") +
           IntToText(static_cast<int>(seconds / 60)) + Gbk(" 分 ") +
           IntToText(static_cast<int>(seconds % 60)) + Gbk(" 秒");
}

// Writes the count-down unless another text came to the status line less than `statusHold`
// ago. Window thread.
void ShowCountdown(WatchRun& run, Clock::duration left) {
    const Text shown = Caption(kMainWindow, kStatusLine);
    const auto now = Clock::now();
    if (shown != run.countdown) {
        if (shown != run.heldText) {
            run.heldText = shown;
            run.heldSince = now;
        }
        if (now - run.heldSince < run.timing.statusHold) return;
    }
    run.countdown = Countdown(run.number, left);
    SetCaption(kMainWindow, kStatusLine, run.countdown);
}

// Whether the message list holds exactly these cells, and no row beyond them. Window thread.
bool ListShows(const std::vector<std::vector<Text>>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t column = 0; column < cells[i].size(); ++column)
            if (GetCellText(kMainWindow, kMessageList, static_cast<int>(i),
                            static_cast<int>(column)) != cells[i][column])
                return false;
    return GetCellText(kMainWindow, kMessageList, static_cast<int>(cells.size()), 0).empty();
}

// The message list as a read of the watch shows it: the rows in page order, a new one with "新"
// before its number and in the marked colour, every code emphasized. A list that already shows
// exactly that is left alone, so its selection stays. Window thread.
void ShowMessages(const std::vector<MessageRow>& rows, const std::vector<bool>& isNew) {
    std::vector<std::vector<Text>> cells;
    cells.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        cells.push_back({(isNew[i] ? Gbk("新") : Text()) + IntToText(static_cast<int>(i) + 1),
                         rows[i].content, rows[i].time});
    if (ListShows(cells)) return;
    DeleteAllRows(kMainWindow, kMessageList);
    AppendRows(kMainWindow, kMessageList, cells);
    for (std::size_t i = 0; i < rows.size(); ++i)
        SetRowMarks(kMainWindow, kMessageList, static_cast<int>(i),
                    CodeMarks(rows[i].content, isNew[i]));
}

// A code that arrived: on the clipboard, in the status line, and drawn to the user's attention.
void AnnounceCode(WatchRun& run, const Text& code, const MessageRow& message) {
    SetClipboardText(code);
    const Text status = Gbk("收到新验证码：") + code + Gbk("（已复制）");
    SetCaption(kMainWindow, kStatusLine, status);
    run.heldText = status;
    run.heldSince = Clock::now();
    RequestAttention(kMainWindow);
    NotifyDesktop(status, Utf8ToAnsi(Text(ReadMessage(message.content))));
}

// One read of the watched number's page on the watch's thread. A read that fails leaves the
// list as it was.
void ReadOnce(const std::shared_ptr<WatchRun>& run) {
    const Bytes body = HttpRequest(MessagePageUrl(run->number));
    if (body.empty()) return;
    RegexMatcher matcher;
    const std::vector<MessageRow> rows = MessageRows(matcher, PageText(body));
    RunAsOneUnit([&] {
        if (run->ended) return;
        const WatchRead read = run->tracker.Read(rows);
        ShowMessages(rows, read.isNew);
        if (read.code) AnnounceCode(*run, *read.code, rows[*read.codeRow]);
    });
}

void Watch(const std::shared_ptr<WatchRun>& run) {
    std::mt19937 random(std::random_device{}());
    const auto start = Clock::now();
    const auto deadline = start + run->timing.duration;
    auto nextRead = start + NextReadGap(run->timing, random);
    auto nextCountdown = start;
    for (;;) {
        // Between reads: the count-down once a tick; a read never starts while another request
        // of the window is under way.
        for (;;) {
            const auto now = Clock::now();
            if (now >= deadline) {
                RunAsOneUnit([&] {
                    if (run->ended) return;
                    run->ended = true;
                    SetCaption(kMainWindow, kStatusLine, Gbk("已停止自动刷新 ") + run->number);
                });
                return;
            }
            const bool due = now >= nextRead;
            if (due && !RequestUnderWay()) break;
            if (now >= nextCountdown) {
                RunAsOneUnit([&] {
                    if (!run->ended) ShowCountdown(*run, deadline - now);
                });
                nextCountdown = now + run->timing.tick;
            }
            // A due read looks again soon whether the other request has ended.
            const auto wakeAt =
                std::min({nextCountdown, deadline, due ? now + run->timing.tick / 10 : nextRead});
            if (!run->SleepUntil(wakeAt)) return;
        }
        nextRead = Clock::now() + NextReadGap(run->timing, random);
        ReadOnce(run);
        std::lock_guard lock(run->mutex);
        if (run->cancelled) return;
    }
}

}  // namespace

MessageWatch::MessageWatch(WatchTiming timing) : timing_(timing) {}

MessageWatch::~MessageWatch() {
    End(false);
}

void MessageWatch::Start(const Text& number,
                         const std::optional<std::vector<MessageRow>>& firstRead) {
    End(false);
    auto run = std::make_shared<WatchRun>(number, timing_);
    if (firstRead) (void)run->tracker.Read(*firstRead);
    // What listing the messages wrote is the watch's own: the count-down may replace it at once.
    run->countdown = Caption(kMainWindow, kStatusLine);
    if (!StartWorkerThread([run] { Watch(run); })) return;  // no thread, no watch
    run_ = std::move(run);
}

void MessageWatch::End(bool say) {
    if (!run_) return;
    const std::shared_ptr<WatchRun> run = std::exchange(run_, nullptr);
    run->Cancel();
    if (run->ended) return;
    run->ended = true;
    if (say) SetCaption(kMainWindow, kStatusLine, Gbk("已停止自动刷新 ") + run->number);
}

std::optional<Text> MessageWatch::Number() const {
    if (!run_ || run_->ended) return std::nullopt;
    return run_->number;
}

void MessageWatch::MarkNewMessages() {
    if (!run_ || run_->ended) return;
    for (int row = 0;; ++row) {
        const Text index = GetCellText(kMainWindow, kMessageList, row, 0);
        if (index.empty()) break;
        const MessageRow message{GetCellText(kMainWindow, kMessageList, row, 1),
                                 GetCellText(kMainWindow, kMessageList, row, 2)};
        if (!run_->tracker.IsNew(message)) continue;
        SetCellText(kMainWindow, kMessageList, row, 0, Gbk("新") + index);
        SetRowMarks(kMainWindow, kMessageList, row, CodeMarks(message.content, true));
    }
}

}  // namespace smsdock
