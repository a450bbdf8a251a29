/*
 * Checks CodeSpanIn, which locates a given code inside a GBK cell as a byte start and length, so
 * the part of the raw cell that spells the code can be emphasized. Each case converts a UTF-8 cell
 * with Gbk. It then either expects no span or compares the bytes the span covers with the GBK form
 * of the expected written part.
 */
#include "codes/code_span.h"

#include <gtest/gtest.h>

#include <optional>

#include "text/gbk_literal.h"

namespace smsdock {
namespace {

struct SpanCase {
    const char* name;
    const char* cell;  // UTF-8, as the page wrote it
    const char* code;
    const char* written;  // the part of the cell that should be emphasized; null for none
    // Names the case in gtest's messages instead of dumping its fields.
    friend void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }
};

class CodeSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(CodeSpanTest, FindsTheCodeWhereTheCellWritesIt) {
    const Text cell = Gbk(GetParam().cell);
    const std::optional<ByteSpan> span = CodeSpanIn(cell, GetParam().code);
    if (!GetParam().written) {
        EXPECT_EQ(span, std::nullopt);
        return;
    }
    ASSERT_TRUE(span.has_value());
    // Start and length count bytes of the converted cell, so a span includes whatever separator
    // the cell wrote between groups, references such as &nbsp; among them.
    EXPECT_EQ(cell.str().substr(static_cast<std::size_t>(span->start),
                                static_cast<std::size_t>(span->length)),
              Gbk(GetParam().written).str());
}

// One space, hyphen, tab, full-width hyphen or no-break-space reference may join groups, but two
// separators, a tag or another reference may not. Letters must match in case, and a match inside a
// longer run, a link or a reference is passed over. A code spelt only with references gives no
// span at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeSpanTest,
    testing::Values(
        SpanCase{"AfterChineseText", "【示例网】您的验证码是 482913，5分钟内有效。", "482913",
                 "482913"},
        SpanCase{"InsideAnInlineTag", "Tom &amp; Jerry: code <b>7731</b>", "7731", "7731"},
        SpanCase{"GroupsSplitBySpaceOrHyphen", "Your code: 123 456 (or 512-884)", "123456",
                 "123 456"},
        SpanCase{"FullWidthDigits", "验证码：４８２９１３", "482913", "４８２９１３"},
        SpanCase{"FullWidthHyphenBetweenGroups", "验证码 ５１２－８８４", "512884",
                 "５１２－８８４"},
        SpanCase{"LettersAsWritten", "Code A7K9Q2, not a7k9q2", "A7K9Q2", "A7K9Q2"},
        SpanCase{"NotInsideALongerRun", "订单 14829130 验证码 482913", "482913", "482913"},
        SpanCase{"NotInsideALinkOrAReference",
                 "<a href=\"https://x.example/482913\">链接</a>&#482913; 验证码 482913", "482913",
                 "482913"},
        SpanCase{"SpeltWithReferences", "code &#52;&#56;&#50;&#57;", "4829", nullptr},
        SpanCase{"SplitByATag", "code 48<b>29</b>", "4829", nullptr},
        SpanCase{"TwoSeparatorsAreNotOne", "code 48  29", "4829", nullptr},
        // The shapes of codes in more languages: four and four, two and two, single characters,
        // letters alone, a no-break space or a tab between groups, a code under its code word.
        SpanCase{"DashedFourAndFour", "Your code is 8291-4457.", "82914457", "8291-4457"},
        SpanCase{"DashedTwoAndTwo", "Sicherheitscode 48-29", "4829", "48-29"},
        SpanCase{"SpacedCapitalsAndDigits", "Code: K 7 P Q 2 X", "K7PQ2X", "K 7 P Q 2 X"},
        SpanCase{"LowerCaseLetters", "Enter this code to continue: qhtzvw", "qhtzvw", "qhtzvw"},
        SpanCase{"NoBreakSpaceReference", "Code 482&nbsp;913", "482913", "482&nbsp;913"},
        SpanCase{"NumericNoBreakSpace", "Code 482&#160;913", "482913", "482&#160;913"},
        SpanCase{"TabBetweenGroups", "Code 482\t913", "482913", "482\t913"},
        SpanCase{"UnderItsCodeWord", "OTP:<br>739104<br>Do not share", "739104", "739104"},
        SpanCase{"OtherReferenceIsNoSeparator", "Code 482&amp;913", "482913", nullptr}));

}  // namespace
}  // namespace smsdock
