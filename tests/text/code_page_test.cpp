#include "text/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace smsdock {
namespace {

// UTF-16LE bytes of the units, with no terminator added.
Bytes Le(std::u16string_view units) {
    Bytes bytes;
    for (char16_t u : units) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return bytes;
}

struct Utf8Case {
    const char* name;
    const char* utf8;
    const char* gbk;
    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

class Utf8ToAnsiTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToAnsiTest, ConvertsPageText) {
    EXPECT_EQ(Utf8ToAnsi(Text(GetParam().utf8)), Text(GetParam().gbk));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToAnsiTest,
    testing::Values(Utf8Case{"Empty", "", ""},
                    Utf8Case{"Ascii", "<a href=\"/dl/2.html\">2</a>",
                             "<a href=\"/dl/2.html\">2</a>"},
                    // 中文
                    Utf8Case{"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", "\xD6\xD0\xCE\xC4"},
                    // 版本号：1.8, the full-width colon staying full-width
                    Utf8Case{"VersionLabel",
                             "\xE7\x89\x88\xE6\x9C\xAC\xE5\x8F\xB7\xEF\xBC\x9A"
                             "1.8",
                             "\xB0\xE6\xB1\xBE\xBA\xC5\xA3\xBA"
                             "1.8"},
                    // 码, an emoji outside the BMP, 好: one "?" for the emoji
                    Utf8Case{"EmojiBecomesQuestionMark", "\xE7\xA0\x81\xF0\x9F\x98\x80\xE5\xA5\xBD",
                             "\xC2\xEB?\xBA\xC3"},
                    Utf8Case{"InvalidByte",
                             "a\xFF"
                             "b",
                             "a?b"},
                    Utf8Case{"StrayContinuationByte",
                             "a\x80"
                             "b",
                             "a?b"},
                    // 中 then a sequence cut short at the end of the text
                    Utf8Case{"TruncatedSequence", "\xE4\xB8\xAD\xE6\x96", "\xD6\xD0?"},
                    // e + U+0301 COMBINING ACUTE ACCENT: converted one by one, nothing composed
                    Utf8Case{"CombiningMarkNotComposed", "e\xCC\x81", "e?"}),
    [](const auto& info) { return std::string(info.param.name); });

// Forms that a lenient decoder would read as characters: the overlong encodings of "/" (two and
// three bytes), an encoded surrogate and a code point beyond U+10FFFF. None becomes a character;
// each becomes "?" (one or more, as the converter splits the sequence).
TEST(Utf8ToAnsiTest, OverlongFormsAndEncodedSurrogatesBecomeQuestionMarks) {
    for (const char* invalid : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(invalid)));
        std::string page = "a";  // built in steps: GCC 12 warns falsely (-Wrestrict) on "a" + s
        page += invalid;
        page += 'b';
        const std::string converted = Utf8ToAnsi(Text(page)).str();
        ASSERT_GE(converted.size(), 3u);
        EXPECT_EQ(converted.front(), 'a');
        EXPECT_EQ(converted.back(), 'b');
        EXPECT_EQ(converted.substr(1, converted.size() - 2),
                  std::string(converted.size() - 2, '?'));
    }
}

TEST(Utf8ToAnsiTest, LargeMixedPageMatchesConversionThroughUtf16) {
    // The one-pass conversion must agree with decoding to UTF-16 and encoding that as GBK,
    // also where invalid bytes and emoji fall across the converter's internal buffer bounds.
    std::string page;
    for (int i = 0; page.size() < 200000; ++i) {
        page += "<td style=\"\">\xE9\xAA\x8C\xE8\xAF\x81\xE7\xA0\x81 " + std::to_string(i);
        if (i % 7 == 0) page += "\xF0\x9F\x98\x80";
        if (i % 11 == 0) page += "\xC3";  // a lead byte without its continuation
        page += "</td>\n";
    }
    const Text utf8(page);
    EXPECT_EQ(Utf8ToAnsi(utf8), Utf16ToText(TextToUtf16(utf8), kCodePageGbk));
}

class Utf8ToAnsiWithReferencesTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToAnsiWithReferencesTest, NamesWhatGbkLacks) {
    EXPECT_EQ(Utf8ToAnsiWithReferences(Text(GetParam().utf8)), Text(GetParam().gbk));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToAnsiWithReferencesTest,
    testing::Values(Utf8Case{"Empty", "", ""},
                    Utf8Case{"Ascii", "<td>&amp; 2</td>", "<td>&amp; 2</td>"},
                    // 中文
                    Utf8Case{"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", "\xD6\xD0\xCE\xC4"},
                    // 인 (U+C778)
                    Utf8Case{"Hangul", "\xEC\x9D\xB8", "&#51064;"},
                    // 码, an emoji outside the BMP, 好
                    Utf8Case{"Emoji", "\xE7\xA0\x81\xF0\x9F\x98\x80\xE5\xA5\xBD",
                             "\xC2\xEB&#128512;\xBA\xC3"},
                    Utf8Case{"ZeroWidthSpace",
                             "a\xE2\x80\x8B"
                             "b",
                             "a&#8203;b"},
                    Utf8Case{"CombiningMarkNotComposed", "e\xCC\x81", "e&#769;"},
                    // U+FFFD written in the page is a character like any other
                    Utf8Case{"ReplacementCharacter", "\xEF\xBF\xBD", "&#65533;"},
                    Utf8Case{"InvalidByte",
                             "a\xFF"
                             "b",
                             "a?b"},
                    // 中 then a sequence cut short at the end of the text
                    Utf8Case{"TruncatedSequence", "\xE4\xB8\xAD\xE6\x96", "\xD6\xD0?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ToAnsiWithReferencesTest, AReferenceHeavyPageComesOutWhole) {
    // Each piece grows from 10 UTF-8 bytes to 2 + 7 + 10 + 1 GBK bytes, far beyond the input's
    // length, and the pieces fall across the converter's internal buffer bounds.
    std::string page;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        page += "\xE4\xB8\xAD\xE2\x80\x8B\xF0\x9F\x98\x80";
        expected += "\xD6\xD0&#8203;&#128512;";
        if (i % 9 == 0) {
            page += "\xC3";  // a lead byte without its continuation
            expected += "?";
        }
        page += "\n";
        expected += "\n";
    }
    EXPECT_EQ(Utf8ToAnsiWithReferences(Text(page)), Text(expected));
}

struct Utf16Case {
    const char* name;
    Bytes utf16;
    const char* gbk;
    friend void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }
};

class Utf16ToGbkTest : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToGbkTest, ConvertsClipboardText) {
    EXPECT_EQ(Utf16ToGbk(GetParam().utf16), Text(GetParam().gbk));
}

Bytes WithOddByte(Bytes bytes) {
    bytes.push_back('x');
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ToGbkTest,
    testing::Values(Utf16Case{"Empty", Bytes(), ""},
                    Utf16Case{"StopsAtZeroUnit", Le(std::u16string(u"abc\0def", 7)), "abc"},
                    Utf16Case{"NoZeroUnitTakesAllUnits", Le(u"abc"), "abc"},
                    Utf16Case{"OddLastByteIgnored", WithOddByte(Le(u"ab")), "ab"},
                    // 中文
                    Utf16Case{"Chinese", Le(u"\u4E2D\u6587"), "\xD6\xD0\xCE\xC4"},
                    // e + U+0301 composed to é, GBK A8 A6
                    Utf16Case{"CombiningMarkComposed", Le(u"e\u0301!"), "\xA8\xA6!"},
                    // か + U+3099 composed to が
                    Utf16Case{"KanaVoicingMarkComposed", Le(u"\u304B\u3099"), "\xA4\xAC"},
                    // The nine CJK compatibility ideographs GBK holds are single characters, no
                    // composites: each keeps its own code, though NFC would map it to another
                    // ideograph.
                    Utf16Case{"CompatibilityIdeographsKept",
                              Le(u"\uF92C\uF979\uF995\uF9E7\uF9F1\uFA0C\uFA0D\uFA18\uFA20"),
                              "\xFD\x9C\xFD\x9D\xFD\x9E\xFD\x9F\xFD\xA0"
                              "\xFE\x40\xFE\x41\xFE\x47\xFE\x49"},
                    // Marks elsewhere in the text change nothing about them; a mark that has
                    // no composite with the ideograph stays a mark of its own.
                    Utf16Case{"CompatibilityIdeographBesideMarks", Le(u"e\u0301\uFA0C\u0301\uFA0C"),
                              "\xA8\xA6\xFE\x40?\xFE\x40"},
                    Utf16Case{"SurrogatePairIsOneQuestionMark", Le(u"a\U0001F600b"), "a?b"},
                    Utf16Case{"LoneSurrogateIsQuestionMark",
                              Le(u"a\xD800"
                                 u"b"),
                              "a?b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Lacking {
    const char* name;
    std::u16string units;
    const char* utf8;
};

// A character GBK lacks becomes "?" on every way into GBK, also when it is invisible: nothing
// disappears from the text unseen.
TEST(GbkSubstitutionTest, EveryCharacterGbkLacksBecomesAQuestionMark) {
    const Lacking cases[] = {
        {"zero-width space", u"\u200B", "\xE2\x80\x8B"},
        {"byte-order mark", u"\uFEFF", "\xEF\xBB\xBF"},
        {"soft hyphen", u"\u00AD", "\xC2\xAD"},
        {"emoji variation selector", u"\uFE0F", "\xEF\xB8\x8F"},
        {"combining grapheme joiner", u"\u034F", "\xCD\x8F"},
        {"emoji", u"\U0001F600", "\xF0\x9F\x98\x80"},
        // Characters for which Windows has a look-alike ("best fit") in code page 936: never
        // put in, on either platform.
        {"superscript two", u"\u00B2", "\xC2\xB2"},
        {"a with diaeresis", u"\u00E4", "\xC3\xA4"},
        {"copyright sign", u"\u00A9", "\xC2\xA9"},
        {"no-break space", u"\u00A0", "\xC2\xA0"},
        {"bullet", u"\u2022", "\xE2\x80\xA2"},
        {"katakana middle dot", u"\u30FB", "\xE3\x83\xBB"},
    };
    const Text expected("a?b");
    for (const Lacking& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string units = u"a" + c.units + u"b";
        EXPECT_EQ(Utf8ToAnsi(Text(std::string("a") + c.utf8 + "b")), expected);
        EXPECT_EQ(Utf16ToGbk(Le(units)), expected);
        EXPECT_EQ(Utf16ToText(Le(units)), expected);
        EXPECT_EQ(Utf16ToText(Le(units), kCodePageGbk), expected);
        EXPECT_EQ(Utf16StringToGbk(units), expected);
        EXPECT_EQ(Utf16StringToGbkComposed(units), expected);
    }
}

TEST(TextToUtf16Test, DecodesWithTerminatingZeroUnit) {
    // 中 in UTF-8 (the default) and in GBK (936 and the ANSI code page 0).
    const Bytes expected = {0x61, 0x00, 0x2D, 0x4E, 0x00, 0x00};
    EXPECT_EQ(TextToUtf16(Text("a\xE4\xB8\xAD")), expected);
    EXPECT_EQ(TextToUtf16(Text("a\xD6\xD0"), kCodePageGbk), expected);
    EXPECT_EQ(TextToUtf16(Text("a\xD6\xD0"), kCodePageAnsi), expected);
    EXPECT_EQ(TextToUtf16(Text("\xF0\x9F\x98\x80")), (Bytes{0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00}));
    EXPECT_EQ(TextToUtf16(Text()), Bytes());
}

TEST(TextToUtf16Test, OtherCodePages) {
    // Code page 1252: E9 is é. A number no converter knows gives nothing.
    EXPECT_EQ(TextToUtf16(Text("\xE9"), 1252), (Bytes{0xE9, 0x00, 0x00, 0x00}));
    EXPECT_EQ(TextToUtf16(Text("abc"), 12345), Bytes());
    EXPECT_EQ(TextToUtf16(Text("abc"), -1), Bytes());
}

TEST(Utf16ToTextTest, EncodesUpToZeroUnitInCodePage) {
    const Bytes units = Le(std::u16string(u"\u4E2D\u00E9\0z", 4));  // 中é, zero unit, z
    EXPECT_EQ(Utf16ToText(units), Text("\xD6\xD0\xA8\xA6"));
    EXPECT_EQ(Utf16ToText(units, kCodePageGbk), Text("\xD6\xD0\xA8\xA6"));
    EXPECT_EQ(Utf16ToText(units, kCodePageUtf8), Text("\xE4\xB8\xAD\xC3\xA9"));
    EXPECT_EQ(Utf16ToText(units, 1252), Text("?\xE9"));
    EXPECT_EQ(Utf16ToText(units, 12345), Text());
    EXPECT_EQ(Utf16ToText(Bytes()), Text());
}

TEST(ZeroedBytesTest, SizesAndContent) {
    EXPECT_EQ(ZeroedBytes(0), Bytes());
    EXPECT_EQ(ZeroedBytes(-5), Bytes());
    EXPECT_EQ(ZeroedBytes(6), Bytes(6, 0));
}

// GBK text is widened run by run (ASCII directly, the rest through the converter); whatever
// the bytes, that must give exactly the units of one conversion of the whole text.
TEST(EdgeConversionTest, GbkToUtf16StringMatchesWholeConversion) {
    const unsigned char interesting[] = {0x20, 0x22, 0x3C, 0x40, 0x41, 0x7E, 0x7F, 0x80,
                                         0x81, 0xA1, 0xB0, 0xBA, 0xC5, 0xFE, 0xFF};
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(next() % 24);
        for (int i = 0; i < length; ++i) {
            const std::uint32_t pick = next();
            bytes += static_cast<char>(pick % 3 == 0 ? interesting[(pick >> 4) % 15]
                                                     : 1 + (pick >> 4) % 255);
        }
        const Text text(bytes);
        const Bytes whole = TextToUtf16(text, kCodePageGbk);
        std::u16string expected;
        for (std::size_t i = 0; i + 1 < whole.size(); i += 2)
            expected += static_cast<char16_t>(whole[i] | (whole[i + 1] << 8));
        if (!expected.empty() && expected.back() == u'\0') expected.pop_back();
        ASSERT_EQ(GbkToUtf16String(text), expected) << "round " << round;
    }
}

TEST(EdgeConversionTest, GbkAndUtf16Strings) {
    // 号码 and the euro sign, which code page 936 has as the single byte 80.
    EXPECT_EQ(GbkToUtf16String(Text("\xBA\xC5\xC2\xEB \x80")), u"\u53F7\u7801 \u20AC");
    // In code page 936, unlike the text operations, 80 and FF stand alone: the byte after each
    // is a character of its own.
    EXPECT_EQ(GbkToUtf16String(Text("\x80@")), u"\u20AC@");
    EXPECT_EQ(TextToUtf16(Text("\x80@\xD6\xD0"), kCodePageGbk),
              (Bytes{0xAC, 0x20, '@', 0x00, 0x2D, 0x4E, 0x00, 0x00}));
    const std::u16string afterFF = GbkToUtf16String(Text("\xFF@"));
    ASSERT_EQ(afterFF.size(), 2u);
    EXPECT_EQ(afterFF[1], u'@');
    EXPECT_EQ(GbkToUtf16String(Text()), u"");
    // A lead byte without its trail byte is one U+FFFD, and what follows stays itself.
    EXPECT_EQ(GbkToUtf16String(Text("\xA4"
                                    "9<\xBA")),
              u"\uFFFD9<\uFFFD");
    EXPECT_EQ(Utf16StringToGbk(u"\u53F7\u7801 \u20AC"), Text("\xBA\xC5\xC2\xEB \x80"));
    EXPECT_EQ(Utf16StringToGbk(std::u16string_view(u"ab\0cd", 5)), Text("ab"));
    EXPECT_EQ(Utf16StringToGbk(u"e\u0301"), Text("e?"));
    EXPECT_EQ(Utf16StringToGbkComposed(u"e\u0301"), Text("\xA8\xA6"));
    EXPECT_EQ(Utf16StringToGbkComposed(std::u16string_view(u"e\u0301\0e\u0301", 5)),
              Text("\xA8\xA6"));
}

}  // namespace
}  // namespace smsdock
