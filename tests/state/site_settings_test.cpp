/*
 * Checks how site origins are parsed and how each site setting is chosen from the environment,
 * then a settings file, then built-in defaults. It also checks how a settings file's text becomes
 * name/value pairs. Sources are built from in-memory maps by SourceOf, so no process environment
 * or file is read. Warnings are checked by capturing standard error around each read.
 */
#include "state/site_settings.h"

#include "state/settings_file.h"

#include <gtest/gtest.h>

#include <map>

namespace smsdock {
namespace {

TEST(SiteSettingsTest, ParsesOrigins) {
    struct Case {
        const char* text;
        std::optional<SiteOrigin> expected;
    };
    // Scheme and host are lower-cased, and one trailing slash is allowed. The port is optional,
    // but a given port must be 1 to 65535. Other schemes, a missing host, a path, user info, an
    // empty port or a space all give nullopt.
    const Case cases[] = {
        {"https://127.0.0.1:8443", SiteOrigin{"https", "127.0.0.1", 8443}},
        {"HTTP://Notice.Example/", SiteOrigin{"http", "notice.example", std::nullopt}},
        {"https://numbers.example", SiteOrigin{"https", "numbers.example", std::nullopt}},
        {"ftp://numbers.example", std::nullopt},
        {"numbers.example", std::nullopt},
        {"https://", std::nullopt},
        {"https://host:0", std::nullopt},
        {"https://host:65536", std::nullopt},
        {"https://host:", std::nullopt},
        {"https://host/dl/1.html", std::nullopt},
        {"https://user@host", std::nullopt},
        {"https://ho st", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseOrigin(c.text), c.expected) << c.text;
    }
}

// `where` is appended after the value in warnings and is empty for the environment. The lookup
// returns nullopt for names the map lacks.
SettingSource SourceOf(std::string where, std::map<std::string, std::string> values) {
    return {std::move(where), [values = std::move(values)](const char* name) {
                const auto found = values.find(name);
                return found == values.end() ? std::nullopt
                                             : std::optional<std::string>(found->second);
            }};
}

TEST(SiteSettingsTest, TheEnvironmentThenTheFileOverrideDefaultsOneByOne) {
    // Each name is resolved on its own. The first source with a valid value wins. An invalid value
    // is warned about and passed over, and an empty value is skipped without a warning.
    const SettingSource environment = SourceOf("", {
                                                       {"SMSDOCK_PRIMARY_SITE", "https://a:1"},
                                                       {"SMSDOCK_SECONDARY_SITE", "not an origin"},
                                                       {"SMSDOCK_ARTICLE_SITE", ""},
                                                   });
    const SettingSource file =
        SourceOf(" in smsdock.ini", {
                                        {"SMSDOCK_PRIMARY_SITE", "https://b:2"},
                                        {"SMSDOCK_SECONDARY_SITE", "https://b:3"},
                                        {"SMSDOCK_NOTICE_SITE", "ftp://b"},
                                    });
    testing::internal::CaptureStderr();
    const SiteSettings settings = ReadSiteSettings({environment, file});
    const std::string warnings = testing::internal::GetCapturedStderr();
    const SiteSettings defaults = DefaultSiteSettings();

    EXPECT_EQ(settings.primary.Origin(), "https://a:1") << "the environment wins";
    EXPECT_EQ(settings.secondary.Origin(), "https://b:3") << "an invalid value gives way";
    EXPECT_EQ(settings.notice, defaults.notice) << "no valid value leaves the default";
    EXPECT_EQ(settings.article, defaults.article) << "an empty value is no value";
    // Only the two invalid values produce warnings; the empty article value does not.
    EXPECT_EQ(warnings,
              "smsdock: ignoring SMSDOCK_SECONDARY_SITE=not an origin (expected an origin such as "
              "https://host:port)\n"
              "smsdock: ignoring SMSDOCK_NOTICE_SITE=ftp://b in smsdock.ini (expected an origin "
              "such as https://host:port)\n");
    // The default notice site is plain http with no port, and Url appends the path unchanged.
    EXPECT_EQ(defaults.notice.Url("/blogs/?id=88"), Text("http://notice.example/blogs/?id=88"));
    EXPECT_EQ(defaults.secondary.scheme, "https");
}

TEST(SettingsFileTest, ReadsNameValueLinesAndReportsTheRest) {
    // The text starts with a UTF-8 byte order mark and mixes CRLF and LF endings. Lines starting
    // with # or ;, section headers and blank lines are skipped. Names and values are trimmed, and
    // the last line has no newline.
    const std::string text =
        "\xEF\xBB\xBF# the demo site\r\n"
        "[sites]\n"
        "  SMSDOCK_PRIMARY_SITE =  https://localhost:18441  \r\n"
        "\n"
        "; CA of the demo\n"
        "SMSDOCK_CA_FILE=演示/ca.pem\n"
        "SMSDOCK_PRIMARY_SITE=https://later.example\n"
        "SMSDOCK_COLOUR=blue\n"
        "just words\n"
        "SMSDOCK_NOTICE_SITE=";
    testing::internal::CaptureStderr();
    const SettingsFile file = ParseSettingsFile(text, "smsdock.ini");
    const std::string warnings = testing::internal::GetCapturedStderr();
    const std::map<std::string, std::string, std::less<>> expected = {
        {"SMSDOCK_PRIMARY_SITE", "https://later.example"},  // the last line of a name counts
        {"SMSDOCK_CA_FILE", "演示/ca.pem"},
        {"SMSDOCK_NOTICE_SITE", ""},
    };
    EXPECT_EQ(file.values, expected);
    EXPECT_EQ(warnings,
              "smsdock: ignoring SMSDOCK_COLOUR in smsdock.ini (no such setting)\n"
              "smsdock: ignoring line 9 of smsdock.ini (expected NAME=value)\n");
    // A file that cannot be opened gives no values rather than an error.
    EXPECT_TRUE(ReadSettingsFile("no/such/folder/smsdock.ini").values.empty());
}

}  // namespace
}  // namespace smsdock
