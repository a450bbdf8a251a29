// smsdock-demo-site: serves the sites SmsDock reads on loopback ports until stopped, or while
// a program it runs against them runs. See `smsdock-demo-site --help`.

#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_main.h"

int main(int argc, char** argv) {
    const std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "smsdock-demo-site";
    return smsdock::demo::RunDemoSite(
        program, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
