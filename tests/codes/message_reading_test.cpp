/*
 * Checks ReadMessage, which turns a received cell into the plain text a browser would show. It
 * also checks ReadMessageUnicode, which keeps white space and turns breaks into newlines instead
 * of collapsing them. Every cell passes through AsReceived first, so the readers see GBK with
 * references.
 */
#include "codes/message_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/codes/as_received.h"

namespace smsdock {
namespace {

using testing_support::AsReceived;

struct ReadingCase {
    const char* name;
    std::string cell;  // UTF-8, handed over as GBK
    std::string reading;
    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }
};

class ReadMessageTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadMessageTest, ReadsAsABrowserShowsIt) {
    EXPECT_EQ(ReadMessage(AsReceived(GetParam().cell)), GetParam().reading);
}

// References are decoded once, numeric ones even without a semicolon, and invalid code points
// become U+FFFD. Codes 128 to 159 follow Windows-1252, and only legacy names may drop the
// semicolon. Tags and comments vanish while breaks leave a space, a "<" that opens no tag stays,
// and all white space, no-break and ideographic included, collapses to one space. The last
// argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadMessageTest,
    testing::Values(
        ReadingCase{"NamedReferences", "a &amp; b &quot;c&quot; &apos;d&apos; &yen;5 &euro;",
                    "a & b \"c\" 'd' ¥5 €"},
        ReadingCase{"EscapedTagIsText", "&lt;b&gt;bold&lt;/b&gt;", "<b>bold</b>"},
        ReadingCase{"NoDoubleDecoding", "&amp;lt; &amp;#65;", "&lt; &#65;"},
        ReadingCase{"NumericReferences", "&#x9A8C;&#35777;&#X7801;&#65306;&#x1F600;", "验证码：😀"},
        ReadingCase{"NumericWithoutSemicolon", "&#65&#x42 &#67x", "AB Cx"},
        ReadingCase{"InvalidCodePointsAreReplaced", "&#0;&#xD800;&#1114112;&#99999999999999;",
                    "\uFFFD\uFFFD\uFFFD\uFFFD"},
        ReadingCase{"Windows1252Range", "&#150;&#128;", "–€"},
        // Only the legacy names may drop the ";" (&copy, &not); &euro must keep it.
        ReadingCase{"LegacyNamesWithoutSemicolon", "&copy2024 &notit; &euro x &bogus; & #",
                    "©2024 ¬it; &euro x &bogus; & #"},
        ReadingCase{"EmptyNumericReferenceStays", "&#; &#x; &#xZ", "&#; &#x; &#xZ"},
        ReadingCase{"InlineTagsRemoved", "验证码：<b>4829</b>，<a href=\"/x?a=1&amp;b=2\">详情</a>",
                    "验证码：4829，详情"},
        ReadingCase{"BreaksKeepWordsApart", "line1<br>line2<BR/>line3</p>four</td>five<li>six",
                    "line1 line2 line3 four five six"},
        ReadingCase{"CommentRemoved", "<!-- a > b -->shown", "shown"},
        ReadingCase{"LessThanThatStartsNoTag", "a < b, 3<4, x<y", "a < b, 3<4, x<y"},
        ReadingCase{"WhiteSpaceCollapsedAndTrimmed", " \t a\r\n\n b&nbsp;&nbsp;c　d&#12288;e ",
                    "a b c d e"},
        ReadingCase{"CharactersGbkLacks", "[Web발신] 인증번호 ã", "[Web발신] 인증번호 ã"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadMessageUnicodeTest, KeepsWhiteSpaceAsItIsAndBreaksAsLineBreaks) {
    // Here <br> becomes a newline and &nbsp; stays U+00A0, where ReadMessage would give single
    // spaces.
    EXPECT_EQ(ReadMessageUnicode(AsReceived("a<br>b&nbsp;c\n")), U"a\nb\u00A0c\n");
}

}  // namespace
}  // namespace smsdock
