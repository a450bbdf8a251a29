/*
 * Parses the arguments of smsdock-cli into an Invocation or a refusal with its reason. The first
 * argument names the command; help and version take nothing more. The other commands get a table
 * from OptionsOf whose entries check and store their own values. The arguments left over as
 * positional decide whether a NUMBER is present and well formed. Each refusal is returned at the
 * first problem found, so later arguments are not looked at.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace smsdock::cli {
namespace {

// A whole decimal number within int; nothing for signs, blanks, fractions and overflow.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    // from_chars takes no leading '+' or blanks and reports an error for a value outside int; a
    // leading '-' does parse, so negative numbers reach the callers, whose minimums refuse them.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters leave end short of the text's end, so "12s" and "1.5" are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// The number goes into a URL path as it stands, so it may hold nothing that would end or
// escape the path.
bool IsNumberText(std::string_view text) {
    // Only ASCII digits, letters and the four marks pass; '/', '?', '%', blanks and an empty text
    // are refused.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '+' || c == '-' || c == '.' || c == '_';
    });
}

std::optional<Command> CommandNamed(std::string_view name) {
    if (name == "numbers") return Command::Numbers;
    if (name == "messages") return Command::Messages;
    if (name == "wait") return Command::Wait;
    if (name == "--help" || name == "-h" || name == "help") return Command::Help;
    if (name == "--version") return Command::Version;
    return {};
}

// The options each command takes; the value-taking ones store their value or refuse it with
// the reason.
struct Option {
    bool takesValue;
    // Returns an empty string on success and the reason otherwise; flags get an empty value.
    std::function<std::string(Invocation&, std::string_view)> apply;
};

std::string SetPage(Invocation& invocation, std::string_view value) {
    const std::optional<int> page = WholeNumber(value);
    if (!page || *page < 1)
        return "--page needs a positive whole number, not '" + std::string(value) + "'";
    invocation.page = *page;
    return {};
}

std::string SetSeconds(int& target, std::string_view name, std::string_view value, int minimum) {
    const std::optional<int> seconds = WholeNumber(value);
    if (!seconds || *seconds < minimum) {
        // The " above 0" wording appears only when the minimum is positive; --timeout, with
        // minimum 0, accepts 0.
        return std::string(name) + " needs a whole number of seconds" +
               (minimum > 0 ? " above 0" : "") + ", not '" + std::string(value) + "'";
    }
    target = *seconds;
    return {};
}

std::map<std::string_view, Option> OptionsOf(Command command) {
    // --json is offered to every command, and the rest are added per command, so an option given
    // to the wrong command is unknown.
    std::map<std::string_view, Option> options{
        {"--json",
         {false,
          [](Invocation& i, std::string_view) {
              i.json = true;
              return std::string();
          }}},
    };
    if (command == Command::Numbers) {
        options["--foreign"] = {false, [](Invocation& i, std::string_view) {
                                    i.foreign = true;
                                    return std::string();
                                }};
        options["--page"] = {true, SetPage};
    }
    if (command == Command::Wait) {
        options["--timeout"] = {true, [](Invocation& i, std::string_view v) {
                                    return SetSeconds(i.timeoutSeconds, "--timeout", v, 0);
                                }};
        options["--interval"] = {
            true, [](Invocation& i, std::string_view v) {
                std::string error = SetSeconds(i.intervalSeconds, "--interval", v, 1);
                // A value below kMinimumIntervalSeconds is raised to it, not refused; a value
                // under 1 is still refused by SetSeconds, and its error is returned after the
                // clamp.
                i.intervalSeconds = std::max(i.intervalSeconds, kMinimumIntervalSeconds);
                return error;
            }};
        options["--from"] = {true, [](Invocation& i, std::string_view v) {
                                 // Taken as given; the wait folds its case when matching.
                                 i.from = std::string(v);
                                 return std::string();
                             }};
    }
    return options;
}

ParsedCommandLine Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) return Refused("no command given");
    const std::optional<Command> command = CommandNamed(args[0]);
    if (!command) return Refused("unknown command '" + args[0] + "'");

    Invocation invocation;
    invocation.command = *command;
    if (*command == Command::Help || *command == Command::Version) {
        if (args.size() > 1) return Refused("'" + args[0] + "' takes no arguments");
        return {invocation, {}};
    }

    const auto options = OptionsOf(*command);
    std::vector<std::string> positional;
    for (std::size_t at = 1; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (arg == "--help" || arg == "-h") return {Invocation{}, {}};
        // A lone "-" and "--" count as positional arguments, as does anything not starting with
        // '-'.
        if (arg.size() < 2 || arg[0] != '-' || arg == "--") {
            positional.push_back(arg);
            continue;
        }
        const auto equals = arg.find('=');
        // The name is the part before any '=', so "--page=3" looks up "--page"; without '=' the
        // whole argument is the name.
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const auto option = options.find(name);
        if (option == options.end()) {
            return Refused("unknown option '" + std::string(name) + "' for '" + args[0] + "'");
        }
        std::string_view value;
        if (option->second.takesValue) {
            if (equals != std::string::npos) {
                value = std::string_view(arg).substr(equals + 1);
            } else if (at + 1 < args.size()) {
                // The next argument is taken as the value whatever it looks like, so "--from
                // --json" sets from to "--json".
                value = args[++at];
            } else {
                return Refused(std::string(name) + " needs a value");
            }
        } else if (equals != std::string::npos) {
            return Refused(std::string(name) + " takes no value");
        }
        if (std::string error = option->second.apply(invocation, value); !error.empty()) {
            return Refused(std::move(error));
        }
    }

    // numbers takes no positional argument; messages and wait take exactly one NUMBER.
    const bool needsNumber = *command != Command::Numbers;
    if (needsNumber && positional.empty()) return Refused("'" + args[0] + "' needs a NUMBER");
    // With two NUMBERs given, the refusal names the last one.
    if (positional.size() > (needsNumber ? 1u : 0u)) {
        return Refused("unexpected argument '" + positional.back() + "'");
    }
    if (needsNumber) {
        if (!IsNumberText(positional[0])) {
            return Refused("NUMBER holds only digits, letters, '+', '-', '.' and '_', not '" +
                           positional[0] + "'");
        }
        invocation.number = positional[0];
    }
    return {invocation, {}};
}

std::string UsageText() {
    return R"(Usage:
  smsdock-cli numbers [--foreign] [--page N] [--json]
  smsdock-cli messages NUMBER [--json]
  smsdock-cli wait NUMBER [--timeout SECONDS] [--interval SECONDS] [--from TEXT] [--json]
  smsdock-cli --help | --version

Reads the public number sites SmsDock reads and prints what they show.

  numbers    the numbers of one listing page: page 1 of the domestic platform from the
             primary site; --foreign for the foreign platform; --page N for page N from
             the secondary site, as the window's page selector fetches it
  messages   the recent messages of NUMBER, newest first as the site lists them, each
             with the verification code it carries
  wait       reads the messages of NUMBER now and then every --interval seconds
             (default 20, at least 10) until a message that was not there at the first
             read carries a code (and, with --from, contains TEXT, letter case ignored);
             prints that code, or gives up after --timeout seconds (default 300)
  --json     one JSON object on standard output instead of lines of text

Exit status: 0 done, 1 wait gave up, 2 usage error, 3 a page could not be read.
The sites are the window's: SMSDOCK_PRIMARY_SITE, SMSDOCK_SECONDARY_SITE and
SMSDOCK_CA_FILE for an extra CA certificate.
)";
}

}  // namespace smsdock::cli
