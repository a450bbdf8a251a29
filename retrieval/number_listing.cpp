#include "retrieval/number_listing.h"

#include <vector>

#include "http/http_request.h"
#include "pages/listing_page.h"
#include "state/control_names.h"
#include "state/globals.h"
#include "state/window_names.h"
#include "text/gbk_literal.h"
#include "text/regex_matcher.h"
#include "text/text_ops.h"
#include "ui/busy_cursor.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/properties.h"

namespace smsdock {
namespace {

// Where the listing routines differ; everything else is the shared listing steps.
struct ListingMember {
    Platform platform;
    // A fetch lists the page chosen in the selector from the secondary site; the other members
    // list page 1 from the primary site.
    bool fetch = false;
    const char* hint = nullptr;
    bool clearSelector = false;
    bool fillSelector = false;
    const char* switchText = nullptr;  // written to the platform status line, or null
    bool showPopup = false;
};

constexpr const char* kFetchHint = "单击号码即可复制，双击号码获取短信";
constexpr const char* kSwitchHint = "单击号码复制，双击号码获取短信";

constexpr ListingMember kFetchDomestic{
    .platform = Platform::Domestic, .fetch = true, .hint = kFetchHint};
constexpr ListingMember kFetchForeign{
    .platform = Platform::Foreign, .fetch = true, .hint = kFetchHint};
constexpr ListingMember kSwitchDomestic{.platform = Platform::Domestic,
                                        .hint = kSwitchHint,
                                        .clearSelector = true,
                                        .fillSelector = true,
                                        .switchText = "已切换至国内号码",
                                        .showPopup = true};
constexpr ListingMember kSwitchForeign{.platform = Platform::Foreign,
                                       .hint = kSwitchHint,
                                       .clearSelector = true,
                                       .fillSelector = true,
                                       .switchText = "已切换至国外号码"};
constexpr ListingMember kFirstDomestic{
    .platform = Platform::Domestic, .hint = kSwitchHint, .fillSelector = true};

// The page count from the LAST pagination link of the page, and a selector item per page.
void FillPageSelector(RegexMatcher& matcher, const Text& page) {
    // The bound of the fill is this routine's own count, whatever another thread stores.
    const int pages = PageCountOf(matcher, page);
    PageCount = pages;
    for (int j = 1; j <= pages; ++j)
        AddItem(kMainWindow, kPageSelector, Gbk("第") + IntToText(j) + Gbk("页"), j);
    SetCurrentSelection(kMainWindow, kPageSelector, 0);
}

void RunListingSteps(const ListingMember& member) {
    RegexMatcher matcher;
    DeleteAllRows(kMainWindow, kNumberList);
    if (member.clearSelector) ClearItems(kMainWindow, kPageSelector);

    Text pageValue;
    if (member.fetch) {
        const int selection = CurrentSelection(kMainWindow, kPageSelector);
        pageValue = IntToText(GetItemValue(kMainWindow, kPageSelector, selection));
    }

    Bytes body;
    {
        const BusyCursor busy;
        body = HttpRequest(member.fetch ? ChosenPageUrl(member.platform, pageValue)
                                        : FirstPageUrl(member.platform));
    }
    const Text page = PageText(body);

    const std::vector<Text> cells = NumberCells(matcher, member.platform, page);
    const Text hint = Gbk(member.hint);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = InsertRow(kMainWindow, kNumberList);
        SetCellText(kMainWindow, kNumberList, row, 0, IntToText(static_cast<int>(i) + 1));
        SetCellText(kMainWindow, kNumberList, row, 1, cells[i]);
        SetCellText(kMainWindow, kNumberList, row, 2, hint);
    }

    if (member.fillSelector) FillPageSelector(matcher, page);
    if (member.switchText) SetCaption(kMainWindow, kPlatformStatus, Gbk(member.switchText));
    // Modal: the routine goes on once the user has closed the pop-up (at once when it is
    // already open).
    if (member.showPopup) LoadWindow(kUpdatePopup, {}, true);
    if (member.fetch) {
        const int selection = CurrentSelection(kMainWindow, kPageSelector);
        SetCaption(kMainWindow, kStatusLine,
                   Gbk("已成功获取到") + GetItemText(kMainWindow, kPageSelector, selection) +
                       Gbk("的号码"));
    }
}

}  // namespace

void FetchSelectedPage() {
    if (Checked(kMainWindow, kDomesticRadio)) FetchDomesticPage();
    if (Checked(kMainWindow, kForeignRadio)) FetchForeignPage();
}

void FetchDomesticPage() {
    RunListingSteps(kFetchDomestic);
}

void FetchForeignPage() {
    RunListingSteps(kFetchForeign);
}

void SwitchToDomestic() {
    RunListingSteps(kSwitchDomestic);
}

void SwitchToForeign() {
    RunListingSteps(kSwitchForeign);
}

void LoadFirstDomesticPage() {
    RunListingSteps(kFirstDomestic);
}

}  // namespace smsdock
