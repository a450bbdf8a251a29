// smsdock-demo-site.exe: serves the sites SmsDock reads on loopback ports until stopped, or
// while a program it runs against them runs. See `smsdock-demo-site --help`.
//
// The arguments are taken as Windows hands them over, in UTF-16, and passed on as UTF-8, so that
// a --notice text or a path in Chinese arrives whole whatever the console's code page is.

#include <windows.h>

#include <string>
#include <vector>

#include "demo/demo_main.h"

namespace {

std::string Utf8Of(const wchar_t* wide) {
    const int needed = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 1) return std::string();
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), needed, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8Of(argv[i]));
    return smsdock::demo::RunDemoSite("smsdock-demo-site", args);
}
