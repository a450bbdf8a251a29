#pragma once

// UTF-8 text out to the standard streams, shown right whatever the terminal: on Linux the bytes
// as they are; on Windows a console is written in UTF-16 (WriteConsoleW), so that no console code
// page garbles it, while a redirected stream (a pipe, a file) gets the UTF-8 bytes.

#include <cstdio>
#include <string_view>

namespace smsdock {

enum class StandardStream { kOut, kError };

// Writes and flushes.
void WriteUtf8(StandardStream stream, std::string_view utf8);

// Whether the stream is a terminal that understands "\r" and the VT sequence ESC [ K (erase to
// the end of the line), so that a status line can be redrawn in place. On Windows this turns on
// the console's virtual-terminal processing, and is false where that cannot be had.
bool SupportsStatusLine(StandardStream stream);

// From now on, Ctrl-C (SIGINT; a console's Ctrl-C or Ctrl-Break on Windows) first erases the
// status line on standard error, then ends the program as it would have anyway.
void EraseStatusLineOnInterrupt();

}  // namespace smsdock
