#include "codes/unicode_chars.h"

namespace smsdock {

bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case U'\u0085':
        case U'\u00A0':
        case U'\u1680':
        case U'\u2028':
        case U'\u2029':
        case U'\u202F':
        case U'\u205F':
        case U'\u3000':
            return true;
        default:
            return c >= U'\u2000' && c <= U'\u200A';
    }
}

namespace {

// Letters and marks of the Arabic script; its punctuation (، ؛ ؟ ۔) and digits are none.
bool IsArabicLetter(char32_t c) {
    if (c >= 0x0620 && c <= 0x065F) return true;  // letters, tatweel, harakat
    if (c >= 0x066E && c <= 0x06D3) return true;  // Persian and Urdu letters
    if (c >= 0x06D5 && c <= 0x06EF) return true;
    return (c >= 0x06FA && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC) || c == 0x200C;  // presentation forms, ZWNJ
}

// The Indic scripts from Devanagari to Malayalam; their dandas (। ॥) and digits are none.
bool IsIndicLetter(char32_t c) {
    if (c < 0x0900 || c > 0x0D7F) return false;
    const char32_t inBlock = c & 0x7F;
    return c != 0x0964 && c != 0x0965 && !(inBlock >= 0x66 && inBlock <= 0x6F);
}

}  // namespace

bool IsWordLetterBeyondAscii(char32_t c) {
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;  // × and ÷
    return c <= 0x036F                         // Latin-1 to IPA, and the combining marks
           || (c >= 0x0370 && c <= 0x03FF)     // Greek
           || (c >= 0x0400 && c <= 0x052F)     // Cyrillic
           || (c >= 0x0531 && c <= 0x058A)     // Armenian
           || (c >= 0x05D0 && c <= 0x05EA)     // Hebrew letters
           || IsArabicLetter(c)                // Arabic, Persian, Urdu
           || IsIndicLetter(c)                 // Devanagari, Bengali and the other Indic scripts
           || (c >= 0x10A0 && c <= 0x10FF)     // Georgian
           || (c >= 0x1200 && c <= 0x135F)     // Ethiopic syllables and marks (Amharic)
           || (c >= 0x1C90 && c <= 0x1CBF)     // Georgian Mtavruli
           || (c >= 0x1E00 && c <= 0x1EFF);    // Latin Extended Additional (Vietnamese)
}

char32_t FoldCase(char32_t c) {
    if (IsAsciiUpper(c)) return c + 0x20;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c == 0x0130) return U'i';  // İ
    // Latin Extended-A pairs capitals with small letters, mostly even then odd.
    if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) ||
        (c >= 0x014A && c <= 0x0177) || (c >= 0x1E00 && c <= 0x1EFF))
        return c % 2 == 0 ? c + 1 : c;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return c % 2 == 1 ? c + 1 : c;
    if (c == 0x0178) return 0xFF;                                    // Ÿ
    if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return c + 0x20;  // Greek capitals
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;                 // Cyrillic А..Я
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;                 // Cyrillic Ѐ..Џ
    return c;
}

char32_t AsciiForm(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
    if (c >= 0x0660 && c <= 0x0669) return U'0' + (c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9) return U'0' + (c - 0x06F0);
    // The digits of the Indic scripts (०, ০ …) sit at 0x66..0x6F of each 128-character block.
    if (c >= 0x0900 && c <= 0x0D7F && (c & 0x7F) >= 0x66 && (c & 0x7F) <= 0x6F)
        return U'0' + ((c & 0x7F) - 0x66);
    if (c >= 0x0E50 && c <= 0x0E59) return U'0' + (c - 0x0E50);  // Thai
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace smsdock
