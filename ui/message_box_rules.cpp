/*
 * Reads the classic message-box flag fields: the low four bits pick the button set and bits 4 to 7
 * the icon. The modal bits, with whether the box has an owner and which thread shows it, give its
 * modality and whether it stays on top.
 */
#include "ui/message_box_rules.h"

#include "ui/message_box.h"

namespace smsdock {

std::vector<BoxChoice> BoxButtonsOf(int flags) {
    using B = BoxButton;
    switch (flags & 0xF) {
        case kMbOkCancel:
            return {{B::kOk, kIdOk, u"确定"}, {B::kCancel, kIdCancel, u"取消"}};
        case kMbAbortRetryIgnore:
            return {{B::kAbort, kIdAbort, u"中止"},
                    {B::kRetry, kIdRetry, u"重试"},
                    {B::kIgnore, kIdIgnore, u"忽略"}};
        case kMbYesNoCancel:
            return {
                {B::kYes, kIdYes, u"是"}, {B::kNo, kIdNo, u"否"}, {B::kCancel, kIdCancel, u"取消"}};
        case kMbYesNo:
            return {{B::kYes, kIdYes, u"是"}, {B::kNo, kIdNo, u"否"}};
        case kMbRetryCancel:
            return {{B::kRetry, kIdRetry, u"重试"}, {B::kCancel, kIdCancel, u"取消"}};
        // kMbOk and the unused values 6 to 15 alike give a single OK button.
        default:
            return {{B::kOk, kIdOk, u"确定"}};
    }
}

BoxIcon BoxIconOf(int flags) {
    switch (flags & 0xF0) {
        case kMbIconError:
            return BoxIcon::kError;
        case kMbIconQuestion:
            return BoxIcon::kQuestion;
        case kMbIconWarning:
            return BoxIcon::kWarning;
        case kMbIconInformation:
            return BoxIcon::kInformation;
        default:
            return BoxIcon::kNone;
    }
}

BoxModality BoxModalityOf(int flags, bool owned, bool forWindowThread) {
    if (owned) return BoxModality::kOwner;
    // A box is task modal when it asks to be, or does not ask to be system modal.
    const bool taskModal = (flags & kMbTaskModal) || !(flags & kMbSystemModal);
    return forWindowThread && taskModal ? BoxModality::kProgram : BoxModality::kNone;
}

bool BoxStaysOnTop(int flags) {
    return (flags & kMbSystemModal) != 0;
}

}  // namespace smsdock
