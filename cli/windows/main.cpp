// smsdock-cli.exe: what the window shows, for scripts. See `smsdock-cli --help`.
//
// The arguments are taken as Windows hands them over, in UTF-16, and passed on as UTF-8, so that
// `--from 验证码` arrives whole whatever the console's code page is.

#include <windows.h>

#include <string>
#include <vector>

#include "cli/cli_main.h"
#include "text/code_page.h"

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(smsdock::Utf16StringToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
    return smsdock::cli::RunCli(args);
}
