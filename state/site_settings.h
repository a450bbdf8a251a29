#pragma once

// Where SmsDock reads from: the two number sites, the notice blog and the article site, and
// whom it trusts besides the system's CAs. Each site is an origin (scheme, host, optional port)
// with a compiled-in default; a setting replaces it, taken from the environment variable, else
// from the settings file (state/settings_file.h). The sites are read once, the first time they
// are asked for.
//
//   SMSDOCK_PRIMARY_SITE    first listing pages and message pages   https://numbers.example
//   SMSDOCK_SECONDARY_SITE  pages chosen in the page selector       https://mirror.numbers.example
//   SMSDOCK_NOTICE_SITE     the notice document and its marker      http://notice.example
//   SMSDOCK_ARTICLE_SITE    the update article                      https://articles.example
//   SMSDOCK_CA_FILE         a PEM file of CA certificates to trust besides the system's
//
// A value is an origin such as "https://127.0.0.1:8443" (a trailing "/" is accepted). A value
// that is not a plain http or https origin is ignored, with one line on stderr, and the next
// source (the file after the environment), else the default, stays in force.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace smsdock {

struct SiteOrigin {
    std::string scheme;  // "http" or "https"
    std::string host;    // lower case, no port
    std::optional<int> port;

    // "scheme://host[:port]".
    std::string Origin() const;
    // The origin followed by an absolute path ("/dl/1.html").
    Text Url(std::string_view path) const;

    friend bool operator==(const SiteOrigin&, const SiteOrigin&) = default;
};

// An origin from "scheme://host[:port][/]"; nothing for anything else (another scheme, a path,
// credentials, an empty host or a port outside 1..65535).
std::optional<SiteOrigin> ParseOrigin(std::string_view text);

struct SiteSettings {
    SiteOrigin primary;
    SiteOrigin secondary;
    SiteOrigin notice;
    SiteOrigin article;
};

// The compiled-in defaults.
SiteSettings DefaultSiteSettings();

// One place settings come from.
struct SettingSource {
    // How a message names it: empty for the environment, " in <file>" for a settings file.
    std::string where;
    std::function<std::optional<std::string>(const char* name)> lookup;
};

// The defaults, each replaced by the first valid value the sources give for its name.
SiteSettings ReadSiteSettings(const std::vector<SettingSource>& sources);

// The sources of this process: the environment, then the settings file.
std::vector<SettingSource> ProcessSettingSources();

// The settings of this process, read on first use and fixed from then on.
const SiteSettings& Sites();

// The extra CA file, as a UTF-8 path: SMSDOCK_CA_FILE from the environment, read anew on each
// call so that a change takes effect, else from the settings file (a relative name there counts
// from the file's folder); empty when neither names one.
std::string CaFileSetting();

}  // namespace smsdock
