#include "notice/startup_check.h"

#include <string_view>

#include "http/http_request.h"
#include "retrieval/number_listing.h"
#include "state/control_names.h"
#include "state/globals.h"
#include "state/site_paths.h"
#include "state/site_settings.h"
#include "state/window_names.h"
#include "text/code_page.h"
#include "text/extract.h"
#include "text/gbk_literal.h"
#include "text/text_ops.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/message_box.h"
#include "ui/pictures.h"
#include "ui/properties.h"
#include "ui/url_opener.h"

namespace smsdock {
namespace {

// A value of the notice document: what follows the first occurrence of the key (which ends in
// "-") up to the next "-"; "" when the key is missing or nothing ends it.
Text NoticeValue(const Text& document, const char* key) {
    return TextBetween(document, Gbk(key), Text("-"));
}

// Opens the update article, clears the number list, tells the user, opens the download link once
// the box is closed, and ends the program.
[[noreturn]] void RunForcedUpdate(const Text& downloadLink) {
    OpenUrl(Sites().article.Url(kUpdateArticlePath));
    DeleteAllRows(kMainWindow, kNumberList);
    // Owned by the main window, which stays disabled until OK is pressed; this thread waits.
    ShowMessage(Gbk("有新版本，请下载新版本使用！"), kMbOk, Gbk("更新提示"), kMainWindow);
    OpenUrl(downloadLink);
    EndProgram(0);
}

}  // namespace

void RunStartupCheck() {
    // A listing the user starts while this check runs takes the place of its first listing.
    const std::uint64_t listingsBefore = NumberListingsSoFar();
    const Text document = Utf8ToAnsi(FetchText(Sites().notice.Url(kNoticeDocumentPath)));

    const Text latestVersion = NoticeValue(document, "最新版本-");
    LatestVersion.Set(latestVersion);
    const Text runningVersion = TextRightOfLast(Caption(kMainWindow, kVersionLabel), Gbk("："));
    const Text downloadLink = NoticeValue(document, "下载地址-");
    const Text noticeText = NoticeValue(document, "公告-");
    TimerPeriod = TextToInt(NoticeValue(document, "时钟周期-"));
    const Text noticePictureUrl = NoticeValue(document, "图片地址-");
    JumpLink.Set(NoticeValue(document, "跳转链接-"));
    const Text advertPictureUrl = NoticeValue(document, "广告图-");

    // No document (the blog unreachable, an empty answer) or one that names no latest version
    // says nothing about an update; taking it as "outdated" would send every user off to a
    // download and quit whenever the blog is down. The program starts as if it had not asked:
    // the first page is listed, and the notice, the timer and the pictures stay as built.
    if (latestVersion.empty()) {
        LoadFirstDomesticPage(listingsBefore);
        return;
    }

    // The advert picture is fetched whatever the value, "无" included; the advert timer reveals
    // it later.
    SetPicture(kMainWindow, kAdvertPicture, FetchPicture(advertPictureUrl));

    if (latestVersion != runningVersion) RunForcedUpdate(downloadLink);

    LoadFirstDomesticPage(listingsBefore);

    const Text none = Gbk("无");
    // The notice box has no owner, so the main window stays usable, but this thread waits for
    // it: the timer, the picture, the pop-up window and the notice label change only after it.
    if (noticeText != none) ShowMessage(noticeText);

    SetPeriod(kMainWindow, kAdvertTimer, TimerPeriod);

    if (noticePictureUrl != none) {
        SetVisible(kMainWindow, kNoticePicture, true);
        SetPicture(kMainWindow, kNoticePicture, FetchPicture(noticePictureUrl));
        BringToTop(kMainWindow, kNoticePicture);
    }

    // The window layer builds the pop-up window on the window thread, so it stays open after
    // this thread ends, until the user closes it.
    if (FindText(document, Sites().notice.Url(kNoticeMarkerPath)) != -1) LoadWindow(kUpdatePopup);

    if (noticeText != none) SetCaption(kMainWindow, kNoticeLabel, noticeText);
}

}  // namespace smsdock
