#pragma once

// smsdock-demo-site's whole run, from the command line to the exit status; main() (main.cpp,
// windows/main.cpp) only hands over the arguments as UTF-8.

#include <string>
#include <vector>

namespace smsdock::demo {

// program: the name to show in messages; args: the arguments after it.
int RunDemoSite(const std::string& program, const std::vector<std::string>& args);

}  // namespace smsdock::demo
