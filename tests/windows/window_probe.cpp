// Looks at a running smsdock.exe from outside, as a screen reader or a test robot would: finds
// its main window by the caption and reads the number list's rows. Run in the same Wine prefix
// and on the same display as the program:
//
//   smsdock-window-probe.exe numbers   prints the number list's numbers, one a line
//   smsdock-window-probe.exe close     asks the main window to close, as its close box does
//
// Exit code 0 when it did that, 3 while there is no main window or no number list in it (yet),
// 1 on any other failure (a line on stderr).

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "app/branding.h"
#include "tests/windows/remote_list_view.h"

namespace {

using namespace smsdock::remote;

int PrintNumbers(HWND window) {
    ProcessHandle process(window);
    if (!process.get()) {
        std::fprintf(stderr, "cannot open the program's process (%lu)\n", GetLastError());
        return 1;
    }
    RemoteBuffer buffer(process.get());
    if (!buffer) {
        std::fprintf(stderr, "cannot make a buffer in the program (%lu)\n", GetLastError());
        return 1;
    }
    // The number list is the list whose second column holds the numbers.
    HWND list = ListWithColumn(window, buffer, 1, L"电话号码");
    // The window exists a moment before its controls do.
    if (!list) return 3;
    const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
        std::printf("%s\n", Utf8(CellText(list, buffer, row, 1)).c_str());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc == 2 ? argv[1] : L"";
    if (command != L"numbers" && command != L"close") {
        std::fprintf(stderr, "usage: smsdock-window-probe.exe numbers|close\n");
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n alone, as the test reads them
    HWND window = FindWindowW(nullptr, Wide(smsdock::branding::kMainWindowCaption).c_str());
    if (!window) return 3;
    if (command == L"close") return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    return PrintNumbers(window);
}
