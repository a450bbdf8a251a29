#pragma once

// The reading of a message as a person sees it in a browser. A message reaches SmsDock as the
// GBK text of a table cell, cut from the page exactly as matched: it may hold inline tags
// ("<br>", "<b>4829</b>", "<a href=…>") and character references ("&amp;", "&#21457;"). Characters
// GBK lacks (Korean, emoji) arrive as decimal references "&#N;", so the reading is Unicode.

#include <string>

#include "text/text.h"

namespace smsdock {

// The cell decoded from GBK, its tags removed, then its character references decoded (so
// "&lt;b&gt;" reads as the text "<b>"). A tag is "<" followed by a letter, "/" or "!" up to the
// next ">" ("<!--" up to "-->"); a "<" that starts no tag stays. The tags that end or start a
// block or a line (br, p, div, td, tr, li …) leave a line break "\n", so the words on both sides
// stay apart and the lines stay lines. Spaces are otherwise kept as they are.
std::u32string ReadMessageUnicode(const Text& cell);

// The same reading as UTF-8, with every run of white space (line ends, U+00A0 and U+3000
// included) made one ASCII space and the ends trimmed: the message's text as printed.
std::string ReadMessage(const Text& cell);

}  // namespace smsdock
