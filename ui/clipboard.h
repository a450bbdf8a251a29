#pragma once

// The clipboard as plain text. Any thread may call these (see lifecycle.h).

#include "text/text.h"

namespace smsdock {

// Replaces the clipboard's contents with plain text: the GBK text that `block` holds up to its
// first zero byte. Whoever reads the clipboard as Unicode gets the text converted from GBK.
void PutClipboardAnsiText(const Bytes& block);

// The clipboard's plain text as a Unicode block: its UTF-16LE units followed by one zero unit,
// so at least two bytes. Empty Bytes when the clipboard holds no text.
Bytes ClipboardUnicodeText();

}  // namespace smsdock
