/*
 * Checks the page helpers that build site URLs and that pull numbers, page counts and message rows
 * out of GBK page text. Each test converts a UTF-8 literal page to GBK with Gbk, passes it to one
 * helper and compares the result with GBK expectations. The URL test depends on the two site
 * variables being set before any test runs. Each extraction test makes one RegexMatcher and passes
 * it to every call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pages/listing_page.h"
#include "pages/message_page.h"
#include "tests/support/environment.h"
#include "text/gbk_literal.h"

namespace smsdock {
namespace {

// The site settings are read once per process; these tests own theirs.
const bool kSitesSet = [] {
    // This runs during static initialisation, before main and so before any thread, as the
    // environment helpers require. The primary site has no port and the secondary one has one, so
    // the URL test can tell which site each helper used.
    testing::SetEnvironment("SMSDOCK_PRIMARY_SITE", "https://one.example");
    testing::SetEnvironment("SMSDOCK_SECONDARY_SITE", "https://two.example:8443");
    return true;
}();

// Each UTF-8 literal goes through Gbk, so the expected vectors are in the same encoding as what
// the helpers return.
std::vector<Text> GbkTexts(const std::vector<std::string>& utf8) {
    std::vector<Text> texts;
    for (const std::string& s : utf8)
        texts.push_back(Gbk(s));
    return texts;
}

TEST(PagesTest, BuildsTheListingAndMessageUrls) {
    // Naming kSitesSet here makes the test depend on the variables having been set.
    ASSERT_TRUE(kSitesSet);
    struct Case {
        Text url;
        const char* expected;
    };
    // First-page URLs use the primary site and chosen-page URLs use the secondary site with its
    // port. Domestic gives /dl/ and Foreign gives /gw/. The page text is inserted verbatim, so
    // "-1" and an empty number both pass through unchanged.
    const Case cases[] = {
        {FirstPageUrl(Platform::Domestic), "https://one.example/dl/1.html"},
        {FirstPageUrl(Platform::Foreign), "https://one.example/gw/1.html"},
        {ChosenPageUrl(Platform::Domestic, "3"), "https://two.example:8443/dl/3.html"},
        {ChosenPageUrl(Platform::Foreign, "-1"), "https://two.example:8443/gw/-1.html"},
        {MessagePageUrl("12345678901"), "https://one.example/message/12345678901.html"},
        {MessagePageUrl(""), "https://one.example/message/.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.url, Text(c.expected));
}

TEST(PagesTest, DomesticCellsAreTheNumberBetweenTwoSpacesInPageOrder) {
    const Text page = Gbk(R"(<div><p class="layuiadmin-big-font card-phone" id="17052412345">
        170 5241 2345</p><span>中国 北京</span></div>
        <p class="layuiadmin-big-font card-phone" id="13800000000">
        <p class="layuiadmin-big-font card-phone" id="">
        <p class="layuiadmin-big-font card-phone" id="17052412345">)");
    RegexMatcher matcher;
    // Each cell is the id value with one space on each side. An empty id gives two spaces, and the
    // repeated id is kept, so nothing is deduplicated.
    EXPECT_EQ(NumberCells(matcher, Platform::Domestic, page),
              GbkTexts({" 17052412345 ", " 13800000000 ", "  ", " 17052412345 "}));
    // The foreign pattern finds nothing on a domestic page.
    EXPECT_TRUE(NumberCells(matcher, Platform::Foreign, page).empty());
}

TEST(PagesTest, ForeignCellsJoinCodeAndRestAndCutToTheNumber) {
    // The three forms of a foreign cell: a space after the code, none, and a Chinese rest.
    const Text page =
        Gbk(R"(<a href="/message/5550100.html"><span class="country-bh">+1</span> 5550100</a>
        <a><span class="country-bh">+44</span>7700900123</a>
        <a><span class="country-bh">+86</span> 中国 号码</a>)");
    RegexMatcher matcher;
    const std::vector<Text> cells = NumberCells(matcher, Platform::Foreign, page);
    // Every cell ends in one space. The "+44" cell has no space after the code, so that trailing
    // space is the only one it holds.
    EXPECT_EQ(cells, GbkTexts({"+1 5550100 ", "+447700900123 ", "+86 中国 号码 "}));

    std::vector<Text> numbers;
    for (const Text& cell : cells)
        numbers.push_back(NumberFromCell(cell));
    // The "+44" cell has no second space, so NumberFromCell returns empty for it. The Chinese rest
    // yields the word between its first two spaces.
    EXPECT_EQ(numbers, GbkTexts({"5550100", "", "中国"}));
}

TEST(PagesTest, NumberFromCellCutsBetweenTheFirstTwoSpaces) {
    struct Case {
        const char* cell;
        const char* number;
    };
    // A cell with fewer than two spaces gives an empty number, and two adjacent spaces give an
    // empty number too.
    const Case cases[] = {
        {" 12345678901 ", "12345678901"},
        {"+1 5550100 ", "5550100"},
        {"+15550100 ", ""},
        {"", ""},
        {"  ", ""},
        {" 123", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFromCell(Gbk(c.cell)), Gbk(c.number)) << c.cell;
}

TEST(PagesTest, PageCountIsTheLastPaginationLinkCapped) {
    struct Case {
        const char* page;
        int count;
    };
    const Case cases[] = {
        {"<li><a>1</a></li><li><a>2</a></li><li><a>3</a></li><li><a>57</a></li>", 57},
        {"<li><a>90</a></li><li><a>4</a></li>", 4},
        {"<p>暂无号码</p>", 0},
        {"", 0},
        {"<li><a>2147483647</a></li>", kMaxPageCount},
        {"<li><a>99999999999999</a></li>", kMaxPageCount},
    };
    RegexMatcher matcher;
    for (const Case& c : cases)
        EXPECT_EQ(PageCountOf(matcher, Gbk(c.page)), c.count) << c.page;
}

TEST(PagesTest, MessageRowsAreTheCellsExactlyAsMatched) {
    const Text page = Gbk(R"(<tr><td>+1</td><td style="">【某宝】验证码&amp;<b>482913</b> </td>
        <td style="text-align: center">2024-06-18 19:57:12</td></tr>
        <tr><td style=""></td>	<td style="text-align: center"></td></tr>
        <tr><td style="">no time cell follows</td></tr>)");
    RegexMatcher matcher;
    const std::vector<MessageRow> rows = MessageRows(matcher, page);
    // The third row has no time cell and yields no row. The second row, with empty cells and a tab
    // between them, still yields one.
    ASSERT_EQ(rows.size(), 2u);
    // Content keeps entities, tags and the trailing space exactly as they appear in the page.
    EXPECT_EQ(rows[0].content, Gbk("【某宝】验证码&amp;<b>482913</b> "));
    EXPECT_EQ(rows[0].time, Gbk("2024-06-18 19:57:12"));
    EXPECT_EQ(rows[1].content, Text());
    EXPECT_EQ(rows[1].time, Text());
}

TEST(PagesTest, PageTextIsTheUtf8BodyAsGbkUpToItsFirstZeroByte) {
    // The explicit length of 11 keeps the zero byte and the four bytes after it in the string.
    // PageText stops at the zero byte.
    const std::string utf8("号码\0tail", 11);
    EXPECT_EQ(PageText(Bytes(utf8.begin(), utf8.end())), Gbk("号码"));
    EXPECT_EQ(PageText(Bytes()), Text());
}

}  // namespace
}  // namespace smsdock
