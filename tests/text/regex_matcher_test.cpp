/*
 * Tests RegexMatcher, which runs a whole search over GBK text in one Search call and then answers
 * MatchCount, MatchText, SubmatchText, SubmatchCount, PatternText and ReplaceMatches from the
 * results that call stored. Match and group indexes are 1-based, and out-of-range or unset ones
 * give an empty Text and a position of -2. A later Search replaces the earlier results, and a
 * failed one clears them. Most patterns and subjects are written in UTF-8 and passed through Gbk
 * first, so the matcher only ever sees GBK bytes, and the parameterised suites pin its
 * ECMAScript-like semantics and replacement tokens.
 */
#include "text/regex_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/gbk_literal.h"

namespace smsdock {
namespace {

// Walks indexes 1 through MatchCount, because match indexes start at 1. It gives an empty vector
// when nothing matched, so an expected empty list compares equal.
std::vector<Text> AllMatches(const RegexMatcher& matcher) {
    std::vector<Text> texts;
    for (int i = 1; i <= matcher.MatchCount(); ++i)
        texts.push_back(matcher.MatchText(i));
    return texts;
}

// Patterns, pages and expectations are written in UTF-8 here and converted to GBK once, with
// the conversion that code_page_test covers.
std::vector<Text> GbkTexts(const std::vector<std::string>& utf8) {
    std::vector<Text> texts;
    for (const std::string& s : utf8)
        texts.push_back(Gbk(s));
    return texts;
}

// The four patterns of the number and message pages.
const char* const kDomesticPattern = "<p class=\"layuiadmin-big-font card-phone\" id=\"(.*?)\"";
const char* const kForeignPattern = "<span class=\"country-bh\">(.*?)</span>(.*?)</a>";
const char* const kPageCountPattern = ">(\\d+)</a></li>";
const char* const kMessagePattern =
    "<td style=\"\">(.*?)</td>\\s+<td style=\"text-align: center\">(.*?)</td>";

// Most cases differ from what PCRE2 does with its default options; the others pin down what the
// callers rely on, or a default that PCRE2 offers to change (PCRE2_UCP would widen \d and \w).
struct SemanticsCase {
    const char* name;
    std::string pattern;
    std::string subject;
    std::vector<std::string> matches;
    // These defaults are the values a two-argument Search call also gets:
    // DomesticNumberPatternIgnoresTagCase relies on case being ignored, and PageCountPattern
    // relies on finding every match.
    bool caseSensitive = false;
    bool multiline = true;
    bool global = true;
    // Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
    friend void PrintTo(const SemanticsCase& c, std::ostream* os) { *os << c.name; }
};

class EcmaSemanticsTest : public testing::TestWithParam<SemanticsCase> {};

// Search must return true even for cases that expect no matches, such as
// DollarNotBeforeFinalLineFeed, because finding nothing is not a failure.
TEST_P(EcmaSemanticsTest, FindsTheMatchesEcmaScriptFinds) {
    const SemanticsCase& c = GetParam();
    RegexMatcher matcher;
    ASSERT_TRUE(
        matcher.Search(Gbk(c.pattern), Gbk(c.subject), c.caseSensitive, c.multiline, c.global));
    EXPECT_EQ(AllMatches(matcher), GbkTexts(c.matches));
}

// Traces: in EmptyMatchAdvancesOneCharacter, "x*" matches empty at 0, which hides the "b"
// alternative, and the search then steps one character and matches empty again at the end.
// EmptyPatternMatchesAtEveryCharacter yields three matches for "中a" because 中 counts as one
// character, not two bytes. CaretBetweenCarriageReturnAndLineFeed gets its empty match between \r
// and \n. The name lambda makes each case name the test's name, so names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, EcmaSemanticsTest,
    testing::Values(
        SemanticsCase{"DotStopsAtCarriageReturn", "a.b", "a\rb a\nb a\vb", {"a\vb"}},
        SemanticsCase{
            "LazyGroupStopsAtLineBreak", "<b>(.*?)</b>", "<b>1\r\n2</b><b>3</b>", {"<b>3</b>"}},
        SemanticsCase{
            "SpaceIncludesIdeographicSpace", "a\\s+b", "a\u3000\r\n b", {"a\u3000\r\n b"}},
        SemanticsCase{"NonSpaceExcludesIdeographicSpace", "a\\Sb", "a\u3000b axb", {"axb"}},
        SemanticsCase{
            "SpaceInClasses", "a[\\s]b|c[^\\S]d", "a\u3000b c\u3000d", {"a\u3000b", "c\u3000d"}},
        SemanticsCase{"DigitAndWordAreAscii", "\\d+|\\w+", "１２3中文abc", {"3", "abc"}},
        SemanticsCase{"CaseIgnoredByDefault", "<td>[a-z]+", "<TD>OK", {"<TD>OK"}},
        SemanticsCase{.name = "CaseSensitiveWhenAsked",
                      .pattern = "<td>",
                      .subject = "<TD><td>",
                      .matches = {"<td>"},
                      .caseSensitive = true},
        SemanticsCase{"MultilineByDefault", "^\\d+$", "12\r\n34\r56", {"12", "34", "56"}},
        SemanticsCase{"CaretBetweenCarriageReturnAndLineFeed", "^\\w*", "a\r\nb", {"a", "", "b"}},
        SemanticsCase{.name = "DollarNotBeforeFinalLineFeed",
                      .pattern = "b$",
                      .subject = "ab\n",
                      .matches = {},
                      .multiline = false},
        SemanticsCase{.name = "CaretOnlyAtTextStartWithoutMultiline",
                      .pattern = "^a",
                      .subject = "aaa",
                      .matches = {"a"},
                      .multiline = false},
        SemanticsCase{"FirstAlternativeWinsNotLongest", "a|ab", "ab", {"a"}},
        SemanticsCase{"LazyQuantifiers",
                      "<i>.+?</i>|x{2,}?",
                      "<i>1</i><i>2</i>xxxx",
                      {"<i>1</i>", "<i>2</i>", "xx", "xx"}},
        SemanticsCase{"EmptyMatchAdvancesOneCharacter", "x*|b", "b", {"", ""}},
        SemanticsCase{"EmptyPatternMatchesAtEveryCharacter", "", "中a", {"", "", ""}},
        SemanticsCase{.name = "NotGlobalKeepsFirstMatch",
                      .pattern = "\\d",
                      .subject = "123",
                      .matches = {"1"},
                      .global = false},
        SemanticsCase{"EmptyClassMatchesNothing", "a[]|b", "ab", {"b"}},
        SemanticsCase{"NegatedEmptyClassMatchesAnything", "a[^]b", "a\nb", {"a\nb"}},
        SemanticsCase{"UnicodeEscape", "\\u4e2d\\u6587", "中文", {"中文"}},
        SemanticsCase{"HexEscapeTakesTwoDigits", "\\x41\\x{2}", "Axx A", {"Axx"}},
        SemanticsCase{"UnknownEscapeIsTheCharacter", "\\Qa\\E\\K", "QaEK", {"QaEK"}},
        SemanticsCase{"UnsetBackReferenceMatchesEmpty", "(a)?b\\1|\\2(c)", "b c", {"b", "c"}},
        SemanticsCase{"NumberAboveGroupCountIsOctal", "(a)\\1\\101", "aaA", {"aaA"}},
        SemanticsCase{"BraceWithoutQuantifierIsLiteral", "a{,2}|b{", "a{,2}b{", {"a{,2}", "b{"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegexMatcherTest, MatchesWholeGbkCharacters) {
    RegexMatcher matcher;
    // "." takes a whole character, and no match starts at the second byte of one: 癆 is B0 41,
    // its second byte an "A".
    ASSERT_TRUE(matcher.Search(Gbk("(.)"), Gbk("中文")));
    EXPECT_EQ(AllMatches(matcher), GbkTexts({"中", "文"}));
    // Search still succeeds here. MatchCount is 0 because 41 is only the second byte of a
    // character.
    ASSERT_TRUE(matcher.Search("A", "\xB0\x41"));
    EXPECT_EQ(matcher.MatchCount(), 0);
}

TEST(RegexMatcherTest, PageCountPattern) {
    const Text page =
        Gbk("<ul class=\"pagination\">\n"
            "<li><a href=\"/dl/1.html\">1</a></li>\n"
            "<li><a href=\"/dl/2.html\">2</a></li>\n"
            "<li><a href=\"/dl/3.html\">3</a></li>\n"
            "<li><a href=\"/dl/2.html\">下一页</a></li>\n"
            "</ul>");
    RegexMatcher matcher;
    // Only three of the four links end in ">digits</a></li>". The "下一页" link fails \d+, so the
    // count is 3.
    ASSERT_TRUE(matcher.Search(kPageCountPattern, page));
    ASSERT_EQ(matcher.MatchCount(), 3);
    // The arguments are (match index, group index). Match 3 is the last page number, which is what
    // a page-count reader wants.
    EXPECT_EQ(matcher.SubmatchText(3, 1), Text("3"));
    // Counts the pattern's capture groups. With no matches it reports 0, as the next test shows.
    EXPECT_EQ(matcher.SubmatchCount(), 1);
}

TEST(RegexMatcherTest, PageWithoutMatchesGivesTrueAndNothing) {
    RegexMatcher matcher;
    EXPECT_TRUE(matcher.Search(kPageCountPattern, Gbk("<p>暂无号码</p>")));
    EXPECT_EQ(matcher.MatchCount(), 0);
    EXPECT_EQ(matcher.SubmatchCount(), 0);
    // The page-count fill asks for the last match even when there is none.
    EXPECT_EQ(matcher.SubmatchText(matcher.MatchCount(), 1), Text());
}

TEST(RegexMatcherTest, DomesticNumberPatternIgnoresTagCase) {
    const Text page =
        Gbk("<div class=\"layui-card\"><div class=\"layui-card-header\">中国 联通</div>\n"
            "<p class=\"layuiadmin-big-font card-phone\" id=\"17012345678\">170 1234 5678</p>\n"
            "</div><div class=\"layui-card\"><div class=\"layui-card-header\">中国 移动</div>\n"
            "<P CLASS=\"LAYUIADMIN-BIG-FONT CARD-PHONE\" ID=\"16598765432\">165 9876 5432</P>\n");
    RegexMatcher matcher;
    // The pattern is lower-case, but the second card's tags and attributes are upper-case. The
    // default case-insensitive search finds both.
    ASSERT_TRUE(matcher.Search(kDomesticPattern, page));
    ASSERT_EQ(matcher.MatchCount(), 2);
    EXPECT_EQ(matcher.SubmatchText(1, 1), Text("17012345678"));
    EXPECT_EQ(matcher.SubmatchText(2, 1), Text("16598765432"));
}

TEST(RegexMatcherTest, ForeignNumberPatternKeepsChineseWhole) {
    const Text page =
        Gbk("<a href=\"/message/447700900123.html\"><span class=\"country-bh\">+44</span>"
            "7700900123（英国）</a>\n"
            "<a href=\"/message/12015550123.html\"><span class=\"country-bh\">+1</span>"
            "2015550123 美国</a>");
    RegexMatcher matcher;
    // The lazy second group runs to the first "</a>", so the full-width brackets and Chinese
    // country names come through as whole GBK characters.
    ASSERT_TRUE(matcher.Search(kForeignPattern, page));
    ASSERT_EQ(matcher.MatchCount(), 2);
    EXPECT_EQ(matcher.SubmatchText(1, 1), Text("+44"));
    EXPECT_EQ(matcher.SubmatchText(1, 2), Gbk("7700900123（英国）"));
    EXPECT_EQ(matcher.SubmatchText(2, 1), Text("+1"));
    EXPECT_EQ(matcher.SubmatchText(2, 2), Gbk("2015550123 美国"));
    // Group 3 and match 3 do not exist, so both calls give an empty Text instead of failing.
    EXPECT_EQ(matcher.SubmatchText(1, 3), Text());
    EXPECT_EQ(matcher.SubmatchText(3, 1), Text());
}

TEST(RegexMatcherTest, MessagePatternSpansRowBreaksButNotCellBreaks) {
    const Text page =
        Gbk("<tr>\r\n"
            "            <td style=\"\">【腾讯科技】您的验证码是123456，5分钟内有效。</td>\r\n"
            "            <td style=\"text-align: center\">2024-05-01 12:00:00</td>\r\n"
            "</tr><tr>\r\n"
            "            <td style=\"\">第一行\r\n第二行</td>\r\n"
            "            <td style=\"text-align: center\">2024-05-01 11:00:00</td>\r\n"
            "</tr><tr>\r\n"
            "            <td style=\"\">【淘宝】验证码 8888</td>\t<td style=\"text-align: center\">"
            "3分钟前</td>\r\n"
            "</tr>");
    RegexMatcher matcher;
    // The second row's first cell holds "\r\n", which the lazy (.*?) cannot cross, so that row
    // gives no match. The \s+ between cells spans both "\r\n" plus indentation and a lone tab,
    // which leaves rows 1 and 3.
    ASSERT_TRUE(matcher.Search(kMessagePattern, page));
    ASSERT_EQ(matcher.MatchCount(), 2);
    EXPECT_EQ(matcher.SubmatchText(1, 1), Gbk("【腾讯科技】您的验证码是123456，5分钟内有效。"));
    EXPECT_EQ(matcher.SubmatchText(1, 2), Text("2024-05-01 12:00:00"));
    EXPECT_EQ(matcher.SubmatchText(2, 1), Gbk("【淘宝】验证码 8888"));
    EXPECT_EQ(matcher.SubmatchText(2, 2), Gbk("3分钟前"));
}

class MalformedPatternTest : public testing::TestWithParam<const char*> {};

TEST_P(MalformedPatternTest, FailsSilentlyAndClearsEarlierResults) {
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.Search("(a)", "a"));
    // The first search succeeded, so this checks that a rejected pattern wipes its results.
    // PatternText still records the rejected pattern.
    EXPECT_FALSE(matcher.Search(GetParam(), "a(b)*+"));
    EXPECT_EQ(matcher.PatternText(), Text(GetParam()));
    EXPECT_EQ(matcher.MatchCount(), 0);
    EXPECT_EQ(matcher.MatchText(1), Text());
    EXPECT_EQ(matcher.SubmatchText(1, 1), Text());
    EXPECT_EQ(matcher.SubmatchCount(), 0);
    // ReplaceMatches gives an empty Text here, not the subject, because a failed search keeps no
    // subject to copy.
    EXPECT_EQ(matcher.ReplaceMatches("x"), Text());
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedPatternTest,
                         testing::Values("(", ")", "a)", "[a", "\\", "[a\\", "*a", "a|+", "a**",
                                         "a*+", "a{2,1}", "^*", "(?i)a", "(?<n>a)", "(*ACCEPT)",
                                         "[z-a]"));

TEST(RegexMatcherTest, IndexesOutOfRangeGiveEmptyTextAndNoPosition) {
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.Search("(a)(x)?", "aa"));
    int position = 0;
    // The pairs cover match 0, match 3 of only two, a negative match, group 0, group 3 of two, and
    // a negative group. Group 0 is out of range here, since the whole match comes from MatchText.
    for (auto [i, k] : {std::pair{0, 1}, {3, 1}, {-1, 1}, {1, 0}, {1, 3}, {1, -1}}) {
        // Reset before each call so a stale -2 from the previous pair cannot hide a call that left
        // the position untouched.
        position = 0;
        EXPECT_EQ(matcher.SubmatchText(i, k, &position), Text()) << i << "," << k;
        EXPECT_EQ(position, -2) << i << "," << k;
    }
    EXPECT_EQ(matcher.MatchText(0, &position), Text());
    EXPECT_EQ(matcher.MatchText(3), Text());
    // Group 2 did not take part: empty, no position.
    EXPECT_EQ(matcher.SubmatchText(1, 2, &position), Text());
    EXPECT_EQ(position, -2);
    // Still 2 though group 2 never took part: the count follows the pattern, not the groups that
    // were set.
    EXPECT_EQ(matcher.SubmatchCount(), 2);
}

TEST(RegexMatcherTest, PositionsAreByteOffsetsOfTheMatchItself) {
    // 中文a中a: the second "a" is at byte 7, though the first "a" lies after unit offset 4.
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.Search("(a)", Gbk("中文a中a")));
    int position = 0;
    // The bytes lie as 中 0–1, 文 2–3, a 4, 中 5–6, a 7. Positions are zero-based byte offsets, with
    // two bytes for each GBK character.
    EXPECT_EQ(matcher.MatchText(2, &position), Text("a"));
    EXPECT_EQ(position, 7);
    EXPECT_EQ(matcher.SubmatchText(1, 1, &position), Text("a"));
    EXPECT_EQ(position, 4);
}

TEST(RegexMatcherTest, SecondSearchReplacesFirst) {
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.Search("(\\d)(\\d)", "12 34 56"));
    ASSERT_EQ(matcher.MatchCount(), 3);
    ASSERT_TRUE(matcher.Search("([a-z]+)", "ab"));
    EXPECT_EQ(matcher.MatchCount(), 1);
    EXPECT_EQ(matcher.SubmatchText(1, 1), Text("ab"));
    // Group 2 from the first search is gone. The new pattern has one group, so asking for a second
    // gives empty.
    EXPECT_EQ(matcher.SubmatchText(1, 2), Text());
    EXPECT_EQ(matcher.SubmatchCount(), 1);
    EXPECT_EQ(matcher.PatternText(), Text("([a-z]+)"));
}

TEST(RegexMatcherTest, CopyKeepsResultsOfItsOwnSearch) {
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.Search("\\d", "a1b2"));
    // The copy is taken after the first search, and the second search on the original must not
    // reach it.
    const RegexMatcher copy = matcher;
    ASSERT_TRUE(matcher.Search("x", "y"));
    EXPECT_EQ(copy.MatchCount(), 2);
    EXPECT_EQ(copy.MatchText(2), Text("2"));
    // The copy replaces within its own subject "a1b2", both digits, which shows that it keeps the
    // subject as well as the matches.
    EXPECT_EQ(copy.ReplaceMatches("#"), Text("a#b#"));
    EXPECT_EQ(copy.PatternText(), Text("\\d"));
    EXPECT_EQ(matcher.MatchCount(), 0);
}

TEST(RegexMatcherTest, PatternTextExpandsQuoteMarkerOnlyWhenAsked) {
    const Text pattern = Gbk("id=#引号(\\d+)#引号");
    RegexMatcher matcher;
    // Before any search there is no pattern, so the result is empty.
    EXPECT_EQ(matcher.PatternText(), Text());
    // With the sixth argument true, the quote markers in the pattern become double quotes before
    // compiling, and PatternText reports the expanded form.
    ASSERT_TRUE(matcher.Search(pattern, "<p id=\"42\">", false, true, true, true));
    EXPECT_EQ(matcher.PatternText(), Text("id=\"(\\d+)\""));
    EXPECT_EQ(matcher.SubmatchText(1, 1), Text("42"));
    // Without that argument the marker stays literal text. The page's real quotes then do not
    // match it, so there are no matches.
    ASSERT_TRUE(matcher.Search(pattern, "<p id=\"42\">"));
    EXPECT_EQ(matcher.PatternText(), pattern);
    EXPECT_EQ(matcher.MatchCount(), 0);
}

struct ReplaceCase {
    const char* name;
    std::string pattern;
    std::string replacement;
    std::string expected;
    bool global = true;
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

class ReplaceMatchesTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceMatchesTest, ReplacesWithEcmaScriptTokens) {
    const ReplaceCase& c = GetParam();
    RegexMatcher matcher;
    // Every case runs on the same GBK subject, "号1-2码3-4。", which holds two "digit-digit" matches
    // and Chinese characters on either side.
    ASSERT_TRUE(matcher.Search(Gbk(c.pattern), Gbk("号1-2码3-4。"), false, true, c.global));
    EXPECT_EQ(matcher.ReplaceMatches(Gbk(c.replacement)), Gbk(c.expected));
}

// Traces: in BeforeMatch, $` is "号" for the first match and "号1-2码" for the second. In
// TwoDigitsWhenTheyNameAGroup there are only two groups, so "$12" reads as $1 followed by a
// literal 2, while "$02" names group 2, and each match becomes "1"+"2"+"2". EmptyMatches inserts
// "|" between whole characters and at both ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceMatchesTest,
    testing::Values(ReplaceCase{"Groups", "(\\d)-(\\d)", "$2-$1", "号2-1码4-3。"},
                    ReplaceCase{"WholeMatch", "\\d-\\d", "[$&]", "号[1-2]码[3-4]。"},
                    ReplaceCase{"Dollar", "\\d-\\d", "$$", "号$码$。"},
                    ReplaceCase{"BeforeMatch", "\\d-\\d", "<$`>", "号<号>码<号1-2码>。"},
                    ReplaceCase{"AfterMatch", "\\d-\\d", "<$'>", "号<码3-4。>码<。>。"},
                    ReplaceCase{"TwoDigitsWhenTheyNameAGroup", "(\\d)-(\\d)", "$12$02",
                                "号122码324。"},
                    ReplaceCase{"UnknownGroupAndTokenStayLiteral", "(\\d)-\\d", "$3$0$x$",
                                "号$3$0$x$码$3$0$x$。"},
                    ReplaceCase{"UnsetGroupIsEmpty", "(\\d)-(x)?\\d", "<$2>", "号<>码<>。"},
                    ReplaceCase{"EmptyReplacement", "\\d-\\d", "", "号码。"},
                    ReplaceCase{"NotGlobal", "\\d-\\d", "#", "号#码3-4。", false},
                    ReplaceCase{"NoMatchKeepsSubject", "x", "#", "号1-2码3-4。"},
                    ReplaceCase{"EmptyMatches", "", "|", "|号|1|-|2|码|3|-|4|。|"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegexMatcherTest, ReplaceMatchesBeforeAnySearchIsEmpty) {
    // With no search there is no subject, so the result is empty rather than the replacement or
    // the input.
    EXPECT_EQ(RegexMatcher().ReplaceMatches("x"), Text());
}

// The engine's match limit ends a search that would backtrack for ever: the search fails, where a
// search that merely finds nothing succeeds with no matches.
TEST(RegexMatcherTest, RunawayBacktrackingEndsAsFailedSearch) {
    RegexMatcher matcher;
    // With only four a's the backtracking stays within the engine's limit, so the search ends
    // normally with no match.
    EXPECT_TRUE(matcher.Search("(a+)+b", "aaaa!b"));
    EXPECT_EQ(matcher.MatchCount(), 0);

    const Text text(std::string(5000, 'a') + "!b");
    // Five thousand a's make the nested quantifier backtrack past the limit, so Search reports
    // failure.
    EXPECT_FALSE(matcher.Search("(a+)+b", text));
    EXPECT_EQ(matcher.MatchCount(), 0);
    // The failed search leaves no partial results behind.
    EXPECT_EQ(matcher.SubmatchText(1, 1), Text());
    // The matcher is as good as new for the next search.
    EXPECT_TRUE(matcher.Search("a+!", text));
    EXPECT_EQ(matcher.MatchCount(), 1);
}

}  // namespace
}  // namespace smsdock
