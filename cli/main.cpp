// smsdock-cli: what the window shows, for scripts. See `smsdock-cli --help`.

#include <string>
#include <vector>

#include "cli/cli_main.h"

int main(int argc, char** argv) {
    return smsdock::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc));
}
