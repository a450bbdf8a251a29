#include "retrieval/number_listing.h"

#include <cstdint>
#include <functional>
#include <optional>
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
#include "ui/threads.h"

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

// A listing owns the number list from the moment it empties it until another listing empties
// it again. Each write of the list or the selector is one unit on the window thread that first
// checks the listing still owns the list, so a listing from the start-up worker and one the
// user starts meanwhile never mix: the one that emptied the list last fills it, the other
// writes nothing more. On the window thread nothing can come between the steps anyway.
class ListOwnership {
  public:
    // Step 2: empties the list (and the selector, for a switch) and takes the list, unless
    // another listing has emptied it since `untouchedSince` was read.
    ListOwnership(bool clearSelector, std::optional<std::uint64_t> untouchedSince) {
        RunAsOneUnit([&] {
            if (untouchedSince && RowsDeletedCount(kMainWindow, kNumberList) != *untouchedSince)
                return;
            DeleteAllRows(kMainWindow, kNumberList);
            turn_ = RowsDeletedCount(kMainWindow, kNumberList);
            if (clearSelector) ClearItems(kMainWindow, kPageSelector);
        });
    }

    // Runs `write` as one unit while the listing still owns the list.
    void WriteIfOwned(const std::function<void()>& write) const {
        RunAsOneUnit([&] {
            if (turn_ && RowsDeletedCount(kMainWindow, kNumberList) == *turn_) write();
        });
    }

  private:
    std::optional<std::uint64_t> turn_;  // the list's deletion count right after this listing's
};

// Step 8: a row per number cell, numbered from 1, with the member's hint.
void FillNumberList(const ListOwnership& list, const std::vector<Text>& cells, const Text& hint) {
    std::vector<std::vector<Text>> rows;
    rows.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        rows.push_back({IntToText(static_cast<int>(i) + 1), cells[i], hint});
    list.WriteIfOwned([&] { AppendRows(kMainWindow, kNumberList, rows); });
}

// Step 9: the page count from the LAST pagination link of the page, and a selector item per
// page.
void FillPageSelector(const ListOwnership& list, RegexMatcher& matcher, const Text& page) {
    // The bound of the fill is this routine's own count, whatever another thread stores.
    const int pages = PageCountOf(matcher, page);
    std::vector<Text> items;
    items.reserve(static_cast<std::size_t>(pages));
    for (int j = 1; j <= pages; ++j)
        items.push_back(Gbk("第") + IntToText(j) + Gbk("页"));
    list.WriteIfOwned([&] {
        PageCount = pages;
        for (int j = 1; j <= pages; ++j)
            AddItem(kMainWindow, kPageSelector, items[static_cast<std::size_t>(j) - 1], j);
        SetCurrentSelection(kMainWindow, kPageSelector, 0);
    });
}

void RunListingSteps(const ListingMember& member,
                     std::optional<std::uint64_t> untouchedSince = std::nullopt) {
    RegexMatcher matcher;
    const ListOwnership list(member.clearSelector, untouchedSince);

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

    FillNumberList(list, NumberCells(matcher, member.platform, page), Gbk(member.hint));
    if (member.fillSelector) FillPageSelector(list, matcher, page);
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

std::uint64_t NumberListingsSoFar() {
    return RowsDeletedCount(kMainWindow, kNumberList);
}

void LoadFirstDomesticPage(std::uint64_t listingsBefore) {
    RunListingSteps(kFirstDomestic, listingsBefore);
}

}  // namespace smsdock
