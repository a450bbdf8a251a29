#pragma once

// `smsdock-cli wait`: reads a number's messages until a new one brings a code.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/site_reading.h"

namespace smsdock::cli {

// The first message of `now`, in page order, that the first read did not show (the same text
// and time), that carries a code and, when `from` is given, contains it in its text with letter
// case ignored; with its 1-based index in `now`.
struct FoundMessage {
    Message message;
    int index = 0;
};
std::optional<FoundMessage> FirstNewMessageWithCode(const std::vector<Message>& first,
                                                    const std::vector<Message>& now,
                                                    const std::optional<std::string>& from);

// Runs the wait and returns the exit status: 0 with the code (or its message as JSON) on
// standard output, 1 after the timeout, 3 when the first read fails. Later reads that fail are
// tried again at the next interval. On a terminal, standard error shows one status line.
int RunWait(const Invocation& invocation);

}  // namespace smsdock::cli
