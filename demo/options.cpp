/*
 * Turns the demo's argument list into a ParsedCommandLine and builds the usage text.
 * ParseCommandLine starts from the defaults, with the state directory taken from DefaultStateDir,
 * and reads the arguments once. It looks each "--name" up in a table of OptionRule rows whose
 * apply closures write straight into DemoOptions, or into local port variables. The first refused
 * argument stops parsing and leaves its message in error, and --run ends the walk. Port settings
 * are resolved only after the walk. HelpText asks SecureRoleScheme and OriginHost which scheme and
 * host this build serves, so the printed origins and the TLS-only lines match the build.
 */
#include "demo/options.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string_view>

#include "demo/secure_roles.h"
#include "state/site_paths.h"

namespace smsdock::demo {
namespace {

// Accepts only text that from_chars consumes entirely and that lies in [low, high]. So "12x", " 5"
// and "+5" give nothing, as does "-1" for an unsigned T and any value out of range, e.g. "0" for
// --per-page (1 to 200).
template <typename T>
std::optional<T> ParseNumber(std::string_view text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value < low || value > high) return std::nullopt;
    return value;
}

// A comma-separated list of key names ("notice,link"), or nothing when a name is unknown.
std::optional<std::set<NoticeKey>> ParseKeyList(std::string_view text) {
    // Each comma-separated piece must name a key; the first unknown piece refuses the whole list,
    // and a name given twice collapses in the set.
    std::set<NoticeKey> keys;
    while (true) {
        const std::size_t comma = text.find(',');
        auto key = NoticeKeyFromName(text.substr(0, comma));
        if (!key) return std::nullopt;
        keys.insert(*key);
        // A piece with no comma after it is the last one, so the loop ends here with the full set.
        if (comma == std::string_view::npos) return keys;
        text.remove_prefix(comma + 1);
    }
}

// A path given as UTF-8 (as every argument is on both platforms), never in the ANSI code page.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The reverse of PathOf, used to print the default state directory in the help text as UTF-8
// bytes.
std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// Nothing refuses "=value". Value takes "=value" or else the next argument. OptionalValue takes
// only the "=value" form, so in "--fail close" the word "close" is read as a separate argument and
// refused.
enum class Takes { Nothing, Value, OptionalValue };

// One row of the option table: the name without its leading dashes, how its value is taken, and
// the closure that checks the value and stores it.
struct OptionRule {
    std::string_view name;
    Takes takes;
    // Applies the option; returns an error message, empty when it was accepted.
    std::function<std::string(const std::optional<std::string>& value)> apply;
};

}  // namespace

// Options may repeat, and a later one overwrites an earlier one. On error, the returned options
// hold whatever was applied before the refused argument, so error must be checked before the
// options are used.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    DemoOptions& o = parsed.options;
    o.stateDir = DefaultStateDir();

    // Per-role ports win over --port-base, whatever their order.
    std::optional<int> portBase;
    // Unset until given; only the ones given replace what --port-base or the defaults put into
    // DemoOptions.
    std::optional<int> primaryPort, secondaryPort, noticePort, articlePort;

    // Makes an apply closure for a numeric field. T is the field's own type, so --seed parses as
    // uint64_t and the others as int, and the bounds are repeated in the refusal message.
    auto number = [](auto& target, auto low, auto high) {
        using T = std::remove_reference_t<decltype(target)>;
        return [&target, low, high](const std::optional<std::string>& value) -> std::string {
            // Every rule built with number is Takes::Value, so value is always set by the time
            // apply runs.
            auto n = ParseNumber<T>(*value, static_cast<T>(low), static_cast<T>(high));
            if (!n) {
                return "expects a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high);
            }
            target = *n;
            return {};
        };
    };
    // Role ports accept 0, which the help text says lets the system pick a free port; the result
    // goes into the local optional, not into DemoOptions.
    auto port = [](std::optional<int>& target) {
        return [&target](const std::optional<std::string>& value) -> std::string {
            auto n = ParseNumber<int>(*value, 0, 65535);
            if (!n) return "expects a port from 0 to 65535";
            target = *n;
            return {};
        };
    };
    auto flag = [](bool& target, bool to) {
        return [&target, to](const std::optional<std::string>&) -> std::string {
            target = to;
            return {};
        };
    };
    // Without "=KEYS" the option applies its default set (every key but version for
    // --missing-keys). With a list, the list replaces the set rather than adding to it.
    auto keys = [](std::set<NoticeKey>& target, std::set<NoticeKey> byDefault) {
        return [&target, byDefault](const std::optional<std::string>& value) -> std::string {
            if (!value) {
                target = byDefault;
                return {};
            }
            auto list = ParseKeyList(*value);
            if (!list)
                return "expects key names from version,download,notice,timer,picture,link,advert";
            target = *list;
            return {};
        };
    };
    // Stores the value as given, with no check; an empty --notice= leaves noticeText empty, which
    // NoticeValue turns into the default notice.
    auto text = [](auto& target) {
        return [&target](const std::optional<std::string>& value) -> std::string {
            target = *value;
            return {};
        };
    };

    ContentSettings& c = o.content;
    const std::vector<OptionRule> rules = {
        {"help", Takes::Nothing, flag(parsed.help, true)},
        {"seed", Takes::Value,
         number(c.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max())},
        {"domestic-pages", Takes::Value, number(c.domesticPages, 1, 1000000)},
        {"foreign-pages", Takes::Value, number(c.foreignPages, 1, 1000000)},
        {"per-page", Takes::Value, number(c.numbersPerPage, 1, 200)},
        {"no-pagination", Takes::Nothing, flag(c.pagination, false)},
        {"latest", Takes::Value, text(c.latestVersion)},
        {"outdated", Takes::Nothing,
         [&c](const std::optional<std::string>&) -> std::string {
             // The same as --latest 1.9; whichever of the two comes last wins.
             c.latestVersion = "1.9";
             return {};
         }},
        {"notice", Takes::Value, text(c.noticeText)},
        {"timer-ms", Takes::Value, number(c.timerPeriodMs, 0, std::numeric_limits<int>::max())},
        {"missing-keys", Takes::OptionalValue,
         keys(c.missingKeys,
              {NoticeKey::DownloadLink, NoticeKey::Notice, NoticeKey::TimerPeriod,
               NoticeKey::NoticePicture, NoticeKey::JumpLink, NoticeKey::AdvertPicture})},
        {"none-values", Takes::OptionalValue,
         keys(c.noneKeys, {NoticeKey::Notice, NoticeKey::NoticePicture, NoticeKey::AdvertPicture,
                           NoticeKey::JumpLink})},
        {"no-marker", Takes::Nothing, flag(c.noticeMarker, false)},
        {"slow-ms", Takes::Value, number(o.slowMs, 0, 600000)},
        {"late-code", Takes::Value, number(o.lateCodeSeconds, 1, 86400)},
        {"fail", Takes::OptionalValue,
         [&o](const std::optional<std::string>& value) -> std::string {
             // A bare --fail means 500; only the exact words 500 and close are accepted.
             if (!value || *value == "500") {
                 o.failNumbers = FailMode::ServerError;
             } else if (*value == "close") {
                 o.failNumbers = FailMode::CloseConnection;
             } else {
                 return "expects 500 or close";
             }
             return {};
         }},
        {"fail-notice", Takes::Nothing, flag(o.failNotice, true)},
        {"fail-pictures", Takes::Nothing, flag(o.failPictures, true)},
        {"port-base", Takes::Value,
         [&portBase](const std::optional<std::string>& value) -> std::string {
             // The upper bound keeps base + 3 within 65535, e.g. 65532 gives the article role
             // 65535; unlike the role ports, 0 is refused.
             auto n = ParseNumber<int>(*value, 1, 65535 - 3);
             if (!n) return "expects a port from 1 to 65532";
             portBase = *n;
             return {};
         }},
        {"primary-port", Takes::Value, port(primaryPort)},
        {"secondary-port", Takes::Value, port(secondaryPort)},
        {"notice-port", Takes::Value, port(noticePort)},
        {"article-port", Takes::Value, port(articlePort)},
        {"state-dir", Takes::Value,
         [&o](const std::optional<std::string>& value) -> std::string {
             o.stateDir = PathOf(*value);
             return {};
         }},
        {"env-file", Takes::Value,
         [&o](const std::optional<std::string>& value) -> std::string {
             // An empty path is refused here, whereas an empty --state-dir= is stored as given.
             if (value->empty()) return "expects a path";
             o.envFile = PathOf(*value);
             return {};
         }},
        {"quiet", Takes::Nothing, flag(o.quiet, true)},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // -h is the only short form; it is rewritten so that the table lookup finds help.
        if (arg == "-h") arg = "--help";
        // Everything after --run, options included, belongs to the program to run and is not
        // parsed; at least a program name must follow.
        if (arg == "--run") {
            parsed.run.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            if (parsed.run.empty()) {
                parsed.error = "--run needs a program";
                return parsed;
            }
            break;
        }
        // Bare words outside --run are refused, as is any single-dash option other than -h.
        if (!arg.starts_with("--")) {
            parsed.error = "unexpected argument '" + std::string(arg) + "'";
            return parsed;
        }
        arg.remove_prefix(2);
        std::optional<std::string> value;
        std::string_view name = arg;
        // Only the first "=" splits, so --notice=a=b gives the value "a=b".
        if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
        }
        const OptionRule* rule = nullptr;
        // Linear search over the table; the names are distinct, so at most one rule matches.
        for (const OptionRule& s : rules) {
            if (s.name == name) rule = &s;
        }
        // The name as typed, reused as the prefix of every error, e.g. "--per-page expects a whole
        // number from 1 to 200".
        const std::string shown = "--" + std::string(name);
        if (!rule) {
            parsed.error = "unknown option " + shown;
            return parsed;
        }
        if (rule->takes == Takes::Nothing && value) {
            parsed.error = shown + " takes no value";
            return parsed;
        }
        // A value taken from the next argument is used even if it begins with "--", so "--notice
        // --quiet" sets the notice text to "--quiet".
        if (rule->takes == Takes::Value && !value) {
            if (i + 1 >= args.size()) {
                parsed.error = shown + " needs a value";
                return parsed;
            }
            value = args[++i];
        }
        if (std::string error = rule->apply(value); !error.empty()) {
            parsed.error = shown + " " + error;
            return parsed;
        }
    }

    // Example: --port-base 20000 with --notice-port 0 gives 20000, 20001, 0 and 20003, in either
    // order on the command line.
    if (portBase) {
        o.primaryPort = *portBase;
        o.secondaryPort = *portBase + 1;
        o.noticePort = *portBase + 2;
        o.articlePort = *portBase + 3;
    }
    if (primaryPort) o.primaryPort = *primaryPort;
    if (secondaryPort) o.secondaryPort = *secondaryPort;
    if (noticePort) o.noticePort = *noticePort;
    if (articlePort) o.articlePort = *articlePort;
    return parsed;
}

std::string HelpText(const std::string& program) {
    // The scheme decides whether the TLS-only lines (the CA note, SMSDOCK_CA_FILE and --state-dir)
    // appear.
    const bool tls = std::string_view(SecureRoleScheme()) == "https";
    const std::string host = OriginHost();
    // The scheme of the roles that are HTTPS on the real web, padded for the table.
    const std::string secure = tls ? "https " : "http  ";
    auto origin = [&host](const char* scheme, int port) {
        return std::string(scheme) + "://" + host + ":" + std::to_string(port);
    };
    std::string help = "Usage: " + program + " [OPTION]... [--run PROGRAM [ARGUMENT]...]\n\n";
    help += "Serves the sites SmsDock reads on 127.0.0.1";
    // Notes the host name only when it differs from the address the sites listen on.
    if (host != "127.0.0.1") help += " (as " + host + ")";
    help += ", with made-up numbers and messages:\n";
    help += "  primary number site    " + secure +
            " listing pages /dl/N.html, /gw/N.html and /message/NUMBER.html\n";
    help += "  secondary number site  " + secure + " the same pages\n";
    help += "  notice blog            http   the notice post " + std::string(kNoticeDocumentPath) +
            " and its two pictures\n";
    help += "  article site           " + secure + " the update article " +
            std::string(kUpdateArticlePath) + " and a download page\n";
    if (tls) help += "The HTTPS sites use a certificate from the demo's own CA.\n";
    help +=
        "Once every site listens, it prints, one per line, the settings that point SmsDock at "
        "it:\n";
    // These lines always show the default ports, not any given on this command line.
    help += "  SMSDOCK_PRIMARY_SITE=" + origin(SecureRoleScheme(), 18441) + "\n";
    help += "  SMSDOCK_SECONDARY_SITE=" + origin(SecureRoleScheme(), 18442) + "\n";
    help += "  SMSDOCK_NOTICE_SITE=" + origin("http", 18080) + "\n";
    help += "  SMSDOCK_ARTICLE_SITE=" + origin(SecureRoleScheme(), 18443) + "\n";
    if (tls) help += "  SMSDOCK_CA_FILE=/path/to/ca.pem\n";
    help +=
        R"(It serves until it is stopped (Ctrl+C), or, with --run, until the program it runs ends.

Where it serves:
)";
    // --state-dir is listed only when the build serves HTTPS, because it holds the CA and the
    // server certificate.
    if (tls) {
        help +=
            R"(  --state-dir DIR        keep the CA and the server certificate in DIR, reusing them on the
                         next run (default: )" +
            Utf8Of(DefaultStateDir()) + R"()
)";
    }
    help +=
        R"(  --env-file PATH        also write the lines above to PATH once every site listens (removed
                         again on exit); a POSIX shell reads it with: set -a; . PATH; set +a
  --port-base N          ports N, N+1, N+2, N+3 for primary, secondary, notice, article
  --primary-port N       one role's port (defaults 18441, 18442, 18080, 18443); 0 picks a
  --secondary-port N       free port, and the printed lines show which
  --notice-port N
  --article-port N
  --run PROGRAM [ARGUMENT]...
                         instead of printing the lines above, start PROGRAM with them in its
                         environment, serve until it ends and exit with its status; what
                         follows PROGRAM is its own command line (--run smsdock)

Pages:
  --seed N               the numbers, messages and picture colours follow N (default 1)
  --domestic-pages N     domestic listing pages (default 5)
  --foreign-pages N      foreign listing pages (default 3)
  --per-page N           numbers on each listing page (default 20)
  --no-pagination        listing pages without page links (SmsDock then counts 0 pages)
  --late-code SECONDS    a number's message page gains a new message with a code SECONDS
                         after the page was first asked for (try: smsdock-cli wait NUMBER)

Notice post:
  --latest VERSION       the latest version it announces (default 1.8, the running version)
  --outdated             same as --latest 1.9: SmsDock forces the update and quits
  --notice TEXT          the notice text, written into the post as given (a "-" cuts it)
  --timer-ms N           the advert timer period in milliseconds (default 10000)
  --missing-keys[=KEYS]  leave keys out of the post; without a list, every key but version
  --none-values[=KEYS]   give keys the value "无"; without a list: notice,picture,advert,link
                         KEYS is a comma-separated list of version, download, notice, timer,
                         picture, link, advert; a key both missing and "无" is missing
  --no-marker            leave out the notice marker script (no update pop-up window)

Trouble:
  --slow-ms N            wait N milliseconds before every answer, on every site
  --fail[=500|close]     listing and message pages answer 500 (default) or the connection
                         closes before the body arrives
  --fail-notice          the notice post answers 500 (SmsDock then forces the update)
  --fail-pictures        both pictures answer 404 with an HTML page

  --quiet                do not log requests on stderr
  -h, --help             show this help
)";
    return help;
}

}  // namespace smsdock::demo
