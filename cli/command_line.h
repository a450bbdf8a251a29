#pragma once

// What smsdock-cli was asked to do, read from its arguments.

#include <optional>
#include <string>
#include <vector>

namespace smsdock::cli {

enum class Command { Help, Version, Numbers, Messages, Wait };

struct Invocation {
    Command command = Command::Help;
    bool json = false;
    // numbers
    bool foreign = false;
    std::optional<int> page;  // a page of the secondary site; page 1 of the primary without
    // messages, wait
    std::string number;
    // wait
    int timeoutSeconds = 300;
    int intervalSeconds = 20;  // never below kMinimumIntervalSeconds
    std::optional<std::string> from;
};

inline constexpr int kDefaultIntervalSeconds = 20;
// The number sites answer everybody; nobody should be read more often than this.
inline constexpr int kMinimumIntervalSeconds = 10;

struct ParsedCommandLine {
    std::optional<Invocation> invocation;
    std::string error;  // set when invocation is not: one line, no newline
};

// args excludes the program name. Options may come before or after the NUMBER and be written
// "--page 3" or "--page=3"; a later repetition of an option wins.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace smsdock::cli
