/*
 * Resolves the four site origins and the extra CA file. ReadSiteSettings starts from the
 * compiled-in defaults. For each site, Override asks every SettingSource in order (environment,
 * then settings file) and keeps the first value ParseOrigin accepts. Sites caches that result
 * once, while CaFileSetting is not cached.
 */
#include "state/site_settings.h"

#include "state/environment.h"
#include "state/settings_file.h"
#include "text/console.h"

namespace smsdock {
namespace {

// ASCII-only, so the result does not depend on the C locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = Lower(c);
    return out;
}

// Host names and IPv4 addresses only: letters, digits, dots, hyphens and underscores.
bool IsPlainHost(std::string_view host) {
    if (host.empty()) return false;
    for (char c : host) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!allowed) return false;
    }
    return true;
}

std::optional<int> ParsePort(std::string_view digits) {
    // At most five digits keeps the running value below 100000, so it cannot overflow; 0 and 65536
    // to 99999 then fail the range check.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

void Override(SiteOrigin& origin, const char* name, const std::vector<SettingSource>& sources) {
    for (const SettingSource& source : sources) {
        const std::optional<std::string> value = source.lookup(name);
        // An unset or empty value passes on to the next source without a warning.
        if (!value || value->empty()) continue;
        if (std::optional<SiteOrigin> parsed = ParseOrigin(*value)) {
            origin = *parsed;
            return;
        }
        WriteUtf8(StandardStream::kError, "smsdock: ignoring " + std::string(name) + "=" + *value +
                                              source.where +
                                              " (expected an origin such as https://host:port)\n");
    }
}

std::optional<std::string> FileValue(const SettingsFile& file, const char* name) {
    const auto found = file.values.find(name);
    if (found == file.values.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::string SiteOrigin::Origin() const {
    std::string origin = scheme + "://" + host;
    if (port) {
        // Appended in two steps: GCC 12 at -O3 warns falsely (-Wrestrict) on ":" + string.
        origin += ':';
        origin += std::to_string(*port);
    }
    return origin;
}

Text SiteOrigin::Url(std::string_view path) const {
    return Text(Origin() + std::string(path));
}

std::optional<SiteOrigin> ParseOrigin(std::string_view text) {
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos) return std::nullopt;
    SiteOrigin origin;
    origin.scheme = Lowered(text.substr(0, separator));
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;

    std::string_view authority = text.substr(separator + 3);
    // Only one trailing slash is dropped; any other path leaves a "/" in the host, which
    // IsPlainHost refuses.
    if (!authority.empty() && authority.back() == '/') authority.remove_suffix(1);
    if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        origin.port = ParsePort(authority.substr(colon + 1));
        if (!origin.port) return std::nullopt;
        authority = authority.substr(0, colon);
    }
    origin.host = Lowered(authority);
    // Checked after lowering, so capitals pass, while "@", brackets, spaces and an empty host are
    // refused.
    if (!IsPlainHost(origin.host)) return std::nullopt;
    return origin;
}

SiteSettings DefaultSiteSettings() {
    // Placeholders under the reserved .example domain; no host carries a hyphen, because the
    // notice document cuts its values at the first "-".
    return SiteSettings{
        .primary = {"https", "numbers.example", std::nullopt},
        .secondary = {"https", "mirror.numbers.example", std::nullopt},
        .notice = {"http", "notice.example", std::nullopt},
        .article = {"https", "articles.example", std::nullopt},
    };
}

SiteSettings ReadSiteSettings(const std::vector<SettingSource>& sources) {
    SiteSettings settings = DefaultSiteSettings();
    Override(settings.primary, "SMSDOCK_PRIMARY_SITE", sources);
    Override(settings.secondary, "SMSDOCK_SECONDARY_SITE", sources);
    Override(settings.notice, "SMSDOCK_NOTICE_SITE", sources);
    Override(settings.article, "SMSDOCK_ARTICLE_SITE", sources);
    return settings;
}

std::vector<SettingSource> ProcessSettingSources() {
    const SettingsFile& file = ProcessSettingsFile();
    // The file lambda refers to the function-static file from ProcessSettingsFile, which lives for
    // the whole program. The environment comes first, so it wins.
    return {
        {"", EnvironmentVariable},
        {" in " + Utf8Of(file.path), [&file](const char* name) { return FileValue(file, name); }},
    };
}

const SiteSettings& Sites() {
    // Initialised once, thread-safely, and never changed afterwards.
    static const SiteSettings settings = ReadSiteSettings(ProcessSettingSources());
    return settings;
}

// The environment value is used as given, while a file value is resolved against the file's
// folder: demo-ca.pem in /opt/app/smsdock.ini becomes /opt/app/demo-ca.pem.
std::string CaFileSetting() {
    if (std::optional<std::string> variable = EnvironmentVariable("SMSDOCK_CA_FILE");
        variable && !variable->empty()) {
        return *variable;
    }
    const SettingsFile& file = ProcessSettingsFile();
    const std::optional<std::string> value = FileValue(file, "SMSDOCK_CA_FILE");
    if (!value || value->empty()) return std::string();
    // Built from a u8string so that the UTF-8 setting is read as UTF-8 on every platform.
    const std::filesystem::path named(std::u8string(value->begin(), value->end()));
    return Utf8Of(named.is_absolute() ? named : file.path.parent_path() / named);
}

}  // namespace smsdock
