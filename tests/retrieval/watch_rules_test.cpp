// What a watch makes of its reads, without a window: which messages are new, which code goes
// on the clipboard, and how far apart the reads are.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "retrieval/message_watch.h"
#include "retrieval/new_messages.h"
#include "text/gbk_literal.h"

namespace smsdock {
namespace {

MessageRow Message(const char* utf8, const char* time) {
    return {Gbk(utf8), Gbk(time)};
}

const MessageRow kOldCode = Message("【示例网】验证码 111111，5分钟内有效", "10:00");
const MessageRow kChat = Message("周末一起吃饭吗", "10:01");
const MessageRow kFirstCode = Message("【示例网】验证码 482913，5分钟内有效", "10:05");
const MessageRow kSecondCode = Message("Your verification code is 775533", "10:06");

TEST(NewMessageTrackerTest, TheFirstReadIsTheBaselineAndCopiesNothing) {
    NewMessageTracker tracker;
    const WatchRead first = tracker.Read({kOldCode, kChat});
    EXPECT_EQ(first.isNew, (std::vector<bool>{false, false}));
    EXPECT_FALSE(first.code);
    // The same messages again: still nothing new, the old code is never copied.
    EXPECT_FALSE(tracker.Read({kOldCode, kChat}).code);
}

TEST(NewMessageTrackerTest, ANewMessageWithACodeIsCopiedOnceAndStaysMarked) {
    NewMessageTracker tracker;
    tracker.Read({kOldCode, kChat});
    const WatchRead arrived = tracker.Read({kFirstCode, kOldCode, kChat});
    EXPECT_EQ(arrived.isNew, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(arrived.code, Gbk("482913"));
    EXPECT_EQ(arrived.codeRow, 0u);

    const WatchRead again = tracker.Read({kFirstCode, kOldCode, kChat});
    EXPECT_EQ(again.isNew, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(again.code);
}

TEST(NewMessageTrackerTest, OnlyTheNewestOfSeveralNewCodesIsCopiedAndTheOthersNeverAre) {
    NewMessageTracker tracker;
    tracker.Read({kChat});
    const WatchRead both = tracker.Read({kSecondCode, kFirstCode, kChat});
    EXPECT_EQ(both.code, Gbk("775533"));
    EXPECT_EQ(both.codeRow, 0u);
    // The older code is passed over for good, also once the newer message has gone.
    EXPECT_FALSE(tracker.Read({kFirstCode, kChat}).code);
}

TEST(NewMessageTrackerTest, ACodeAlreadyCopiedIsNotCopiedAgainFromAnotherMessage) {
    NewMessageTracker tracker;
    tracker.Read({});
    EXPECT_EQ(tracker.Read({kFirstCode}).code, Gbk("482913"));
    const MessageRow resent = Message("【示例网】验证码 482913，5分钟内有效", "10:09");
    EXPECT_FALSE(tracker.Read({resent, kFirstCode}).code);
}

TEST(NewMessageTrackerTest, WithoutABaselineNothingIsNew) {
    const NewMessageTracker tracker;
    EXPECT_FALSE(tracker.IsNew(kFirstCode));
}

TEST(WatchTimingTest, ReadsAreNeverCloserThanTheMinimumGapAndStayNearTheInterval) {
    const WatchTiming timing;
    std::mt19937 random(7);
    for (int i = 0; i < 10'000; ++i) {
        const auto gap = NextReadGap(timing, random);
        ASSERT_GE(gap, std::chrono::seconds(18));
        ASSERT_LE(gap, std::chrono::seconds(22));
    }
    // A jitter larger than the room above the minimum is cut off at the minimum.
    const WatchTiming wide{.interval = std::chrono::seconds(16), .jitter = std::chrono::seconds(5)};
    for (int i = 0; i < 1000; ++i)
        ASSERT_GE(NextReadGap(wide, random), std::chrono::seconds(15));
}

}  // namespace
}  // namespace smsdock
