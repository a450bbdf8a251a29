#pragma once

// How a label lays out its caption, the same on every backend: the caption is plain text whose
// line breaks (CR LF, CR or LF, each one) are forced; lines stand a fixed pitch apart whatever
// the font's own line spacing; a label tall enough for two lines wraps at its width, a lower one
// cuts its line off; text that fits is centred vertically, taller text starts at the top.
// Internal to the window layer.

#include <cmath>
#include <string>

#include "text/text.h"

namespace smsdock {

// The caption as drawn: UTF-16, each line break one U+2028 (LINE SEPARATOR).
std::u16string LabelShownText(const Text& caption);

// The pixel pitch between two lines of text of a font `pixelHeight` high: the character height
// and a little leading. A list row is that and a little more.
constexpr int LinePitch(int pixelHeight) {
    return pixelHeight + 2;
}
constexpr int ListRowHeight(int pixelHeight) {
    return LinePitch(pixelHeight) + 4;
}

// Whether a label `labelHeight` high wraps its lines at its width.
constexpr bool LabelWraps(int labelHeight, int pitch) {
    return labelHeight >= 2 * pitch;
}

// The baseline of the line whose top is `lineTop`: where a character of the font's height, one
// pixel below the line's top, ends; the font's own ascent and descent do not move it.
inline double LineBaseline(int lineTop, int pixelHeight) {
    return lineTop + 1 + std::round(pixelHeight * 0.88);
}

// How far down the first line starts, for lines `linesHeight` high in all (lines × pitch).
constexpr int LabelTopOffset(int linesHeight, int labelHeight) {
    return linesHeight < labelHeight ? (labelHeight - linesHeight) / 2 : 0;
}

}  // namespace smsdock
