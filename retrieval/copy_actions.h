#pragma once

// The copy actions of the two lists: a click copies the selected row's cell to the clipboard and
// confirms it in the status line.

namespace smsdock {

// Click of the number list: copies the number cell, spaces included, and shows what the clipboard
// reads back.
void CopySelectedNumber();

// Click of the message list: copies the message content.
void CopySelectedMessage();

}  // namespace smsdock
