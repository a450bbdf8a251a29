/*
 * Turns the arguments of smsdock-cli into one action and its exit status. ParseCommandLine yields
 * an Invocation or a refusal; RunCli prints the usage for a refusal and answers help and version
 * itself. It hands numbers, messages and wait to the readers, which report a failed read on
 * standard error and otherwise print text or JSON on standard output.
 */
#include "cli/cli_main.h"

#include "cli/code_wait.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/site_reading.h"
#include "text/console.h"

#ifndef SMSDOCK_VERSION
#error "SMSDOCK_VERSION is set by the build"
#endif

namespace smsdock::cli {
namespace {

int Print(const std::string& text) {
    WriteUtf8(StandardStream::kOut, text);
    return kExitDone;
}

int RunNumbers(const Invocation& invocation) {
    const auto read =
        ReadNumbers(invocation.foreign ? Platform::Foreign : Platform::Domestic, invocation.page);
    // A read without a value carries its failure instead; the failure's URL and reason go to
    // standard error, and the exit status marks an unreadable page.
    if (!read.value) {
        ReportUnreadable(read.failure);
        return kExitUnreadable;
    }
    return Print(invocation.json ? NumbersAsJson(*read.value) : NumbersAsText(*read.value));
}

int RunMessages(const Invocation& invocation) {
    const auto read = ReadMessages(invocation.number, ProcessTransferLimits());
    if (!read.value) {
        ReportUnreadable(read.failure);
        return kExitUnreadable;
    }
    return Print(invocation.json ? MessagesAsJson(invocation.number, *read.value)
                                 : MessagesAsText(*read.value));
}

}  // namespace

void ReportUnreadable(const ReadFailure& failure) {
    WriteUtf8(StandardStream::kError,
              "smsdock-cli: cannot read " + failure.url + ": " + failure.reason + "\n");
}

int RunCli(const std::vector<std::string>& args) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.invocation) {
        // The refusal's reason comes first, then a blank line and the full usage text.
        WriteUtf8(StandardStream::kError, "smsdock-cli: " + parsed.error + "\n\n" + UsageText());
        return kExitUsage;
    }
    const Invocation& invocation = *parsed.invocation;
    switch (invocation.command) {
        case Command::Help:
            return Print(UsageText());
        case Command::Version:
            return Print("smsdock-cli " SMSDOCK_VERSION "\n");
        case Command::Numbers:
            return RunNumbers(invocation);
        case Command::Messages:
            return RunMessages(invocation);
        case Command::Wait:
            return RunWait(invocation);
    }
    // Reached only by a command value that no case above names.
    return kExitUsage;
}

}  // namespace smsdock::cli
