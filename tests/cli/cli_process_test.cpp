// smsdock-cli run as a process against loopback number sites, as a script runs it. The same
// tests run smsdock-cli.exe under Wine (tests/windows): SMSDOCK_CLI_UNDER_TEST then names the
// program and SMSDOCK_CLI_LAUNCHER what starts it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process_runner.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_server.h"

#ifndef SMSDOCK_CLI_PATH
#error "SMSDOCK_CLI_PATH is set by the build"
#endif

namespace smsdock::testing {
namespace {

using namespace std::chrono_literals;

// Two number cards, with the number in each card's id attribute. The pagination's last numbered
// link is /dl/7.html, which the numbers test reads as "pages": 7. The "next" item has no href.
constexpr const char* kDomesticPage = R"(<html><body>
<div class="card"><p class="layuiadmin-big-font card-phone" id="17052412345">170 5241 2345</p></div>
<div class="card"><p class="layuiadmin-big-font card-phone" id="13800000000">138 0000 0000</p></div>
<ul class="pagination"><li><a href="/dl/1.html">1</a></li><li><a href="/dl/2.html">2</a></li>
<li><a href="/dl/7.html">7</a></li><li class="next"><a>下一页 &raquo;</a></li></ul>
</body></html>)";

// Two foreign entries. The first has a space between its country code and its number. The second
// does not, and the numbers test expects an empty "number" for it while "display" still joins the
// code and the digits.
constexpr const char* kForeignPage = R"(<html><body>
<a href="/message/5550100.html"><span class="country-bh">+1</span> 5550100</a>
<a href="/message/7700900123.html"><span class="country-bh">+44</span>7700900123</a>
</body></html>)";

// One number card and pagination items without hrefs whose largest label is 12; the page-3 test
// expects "pages": 12. The settings test also serves this page to show which site a run used.
constexpr const char* kLaterPage = R"(<html><body>
<p class="layuiadmin-big-font card-phone" id="16500000003">
<ul><li><a>1</a></li><li><a>12</a></li></ul>
</body></html>)";

// Builds one message row: a sender cell, a content cell with an empty style attribute, and a
// centred time cell. `content` is pasted in unescaped, so callers pass HTML as a site page would
// carry it, entities and tags included.
std::string Row(const std::string& content, const std::string& time) {
    return "<tr><td class=\"sender\">1069</td><td style=\"\">" + content +
           "</td>\n  <td style=\"text-align: center\">" + time + "</td></tr>\n";
}

// Wraps the rows in a table body. With no rows the tbody is empty, and the messages test expects
// that page to give an empty "messages" array.
std::string MessagePage(const std::vector<std::string>& rows) {
    std::string page = "<html><body><table><tbody>\n";
    for (const std::string& row : rows)
        page += row;
    return page + "</tbody></table></body></html>";
}

// Its raw cell keeps the &amp; entity and the <b> tag. The messages test expects "text" to have
// the entity decoded and the tag dropped, and "code" to be 482913.
const std::string kCodeRow =
    Row("【某宝】验证码&amp;<b>482913</b>，5分钟内有效。", "2024-06-18 19:57:12");
// The run of spaces in this row is expected to collapse to one space in "text", and no code is
// expected from it.
const std::string kPlainRow = Row("您的快递已放入丰巢柜，请   及时取件", "2024-06-18 19:40:00");
// Hangul text, used to check that a message outside GBK is read whole and its bracketed digits
// still become the code.
const std::string kKoreanRow =
    Row("[웹발신] 인증번호 [778899]를 입력해주세요", "2024-06-18 19:30:00");

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The program under test: smsdock-cli of this build, or the one the environment names.
std::string Program() {
    // A variable that is set but empty counts as unset, so the build's own smsdock-cli is tested.
    const char* other = std::getenv("SMSDOCK_CLI_UNDER_TEST");
    return other && *other ? other : SMSDOCK_CLI_PATH;
}

// What comes before the arguments: the launcher, if any, then the program.
std::vector<std::string> Command(const std::string& program) {
    // With a launcher (Wine under tests/windows), the argv becomes launcher, program, arguments.
    // The launcher therefore starts the program and receives the test's arguments after it.
    const char* launcher = std::getenv("SMSDOCK_CLI_LAUNCHER");
    if (launcher && *launcher) return {launcher, program};
    return {program};
}

// Parses without a callback and without exceptions, so malformed output gives a discarded value
// instead of throwing. The expectations record the failure, and an empty object is returned so
// later lookups yield null rather than ending the test abruptly.
Json ParseObject(const std::string& json) {
    Json document = Json::parse(json, nullptr, false);
    EXPECT_FALSE(document.is_discarded()) << json;
    EXPECT_TRUE(document.is_object()) << json;
    return document.is_object() ? document : Json::object();
}

// Each test gets its own pair of loopback sites and its own empty settings home, so routes changed
// by one test never reach another.
class CliTest : public ::testing::Test {
  protected:
    // The primary site serves page 1 of both platforms and two message pages; the second of those
    // has no rows. The secondary site serves only /dl/3.html, and the tests expect later pages to
    // be fetched from it.
    CliTest() {
        primary_.Set("/dl/1.html", Route::Content(kDomesticPage));
        primary_.Set("/gw/1.html", Route::Content(kForeignPage));
        primary_.Set("/message/17052412345.html",
                     Route::Content(MessagePage({kCodeRow, kPlainRow, kKoreanRow})));
        primary_.Set("/message/13800000000.html", Route::Content(MessagePage({})));
        secondary_.Set("/dl/3.html", Route::Content(kLaterPage));
    }

    // Points the program at the two test servers, gives SMSDOCK_CA_FILE an empty value and sends
    // XDG_CONFIG_HOME to the scratch folder. A test's `extra` entries are appended after these
    // defaults.
    ProcessResult Cli(std::vector<std::string> args, Environment extra = {},
                      const InterruptCondition& interruptWhen = nullptr) const {
        Environment environment = {{"SMSDOCK_PRIMARY_SITE", primary_.Origin()},
                                   {"SMSDOCK_SECONDARY_SITE", secondary_.Origin()},
                                   {"SMSDOCK_CA_FILE", ""},
                                   // No settings file of the user's gets in the way.
                                   {"XDG_CONFIG_HOME", settingsHome_.path().string()}};
        environment.insert(environment.end(), extra.begin(), extra.end());
        return RunProgram(Program(), std::move(args), environment, interruptWhen);
    }

    // Static, and taking the program path, so the settings test can run a copy of the executable
    // from another folder with an environment of its own.
    static ProcessResult RunProgram(const std::string& program, std::vector<std::string> args,
                                    const Environment& environment,
                                    const InterruptCondition& interruptWhen = nullptr) {
        std::vector<std::string> argv = Command(program);
        argv.insert(argv.end(), args.begin(), args.end());
        return RunProcess(argv, environment, interruptWhen);
    }

    // Counts requests to the number's message page on the primary site; each matching comparison
    // adds 1. The wait tests use this count to tell how many reads the running program has made so
    // far.
    int MessageReads(const std::string& number) const {
        int reads = 0;
        for (const RecordedRequest& request : primary_.Requests())
            reads += request.path == "/message/" + number + ".html";
        return reads;
    }

    TestServer primary_;
    TestServer secondary_;
    ScratchFolder settingsHome_;
};

// One listing test for each shape of output: domestic JSON, foreign JSON, a later page from the
// secondary site, and the plain text form.
TEST_F(CliTest, NumbersAsJsonForBothPlatformsAndALaterPage) {
    const ProcessResult domestic = Cli({"numbers", "--json"});
    ASSERT_EQ(domestic.exitStatus, 0) << domestic.err;
    EXPECT_EQ(domestic.err, "");
    // The JSON document ends with a newline, so scripts reading it line by line get the whole
    // object.
    ASSERT_EQ(domestic.out.back(), '\n');
    Json d = ParseObject(domestic.out);
    EXPECT_EQ(d["platform"], "domestic");
    EXPECT_EQ(d["page"], 1);
    EXPECT_EQ(d["pages"], 7) << "the last pagination link";
    ASSERT_EQ(d["numbers"].size(), 2);
    Json first = d["numbers"][0];
    EXPECT_EQ(first["index"], 1);
    EXPECT_EQ(first["number"], "17052412345");
    EXPECT_EQ(first["display"], "17052412345");

    Json f = ParseObject(Cli({"numbers", "--foreign", "--json"}).out);
    EXPECT_EQ(f["platform"], "foreign");
    EXPECT_EQ(f["pages"], 0) << "no pagination links";
    Json foreign = f["numbers"];
    ASSERT_EQ(foreign.size(), 2);
    EXPECT_EQ(foreign[0]["number"], "5550100");
    EXPECT_EQ(foreign[0]["display"], "+1 5550100");
    EXPECT_EQ(foreign[1]["number"], "") << "no space after the code: no number";
    EXPECT_EQ(foreign[1]["display"], "+447700900123");

    Json later = ParseObject(Cli({"numbers", "--page", "3", "--json"}).out);
    EXPECT_EQ(later["page"], 3);
    EXPECT_EQ(later["pages"], 12);
    EXPECT_EQ(later["numbers"][0]["number"], "16500000003");
    // Page 3 goes to the secondary site, and its first request there is that page's path.
    EXPECT_EQ(secondary_.Requests().at(0).path, "/dl/3.html");

    const ProcessResult text = Cli({"numbers"});
    // The text form gives one line per number: the index, two spaces, then the number.
    EXPECT_EQ(text.out, "1  17052412345\n2  13800000000\n");
}

TEST_F(CliTest, MessagesCarryTheirTextRawCellTimeAndCode) {
    const ProcessResult result = Cli({"messages", "17052412345", "--json"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    Json o = ParseObject(result.out);
    EXPECT_EQ(o["number"], "17052412345");
    Json messages = o["messages"];
    ASSERT_EQ(messages.size(), 3);

    Json code = messages[0];
    EXPECT_EQ(code["index"], 1);
    EXPECT_EQ(code["raw"], "【某宝】验证码&amp;<b>482913</b>，5分钟内有效。");
    EXPECT_EQ(code["text"], "【某宝】验证码&482913，5分钟内有效。");
    EXPECT_EQ(code["time"], "2024-06-18 19:57:12");
    EXPECT_EQ(code["code"], "482913");

    Json plain = messages[1];
    EXPECT_EQ(plain["text"], "您的快递已放入丰巢柜，请 及时取件");
    EXPECT_TRUE(plain["code"].is_null());

    // Hangul is not in GBK; the tool still reads it whole.
    Json korean = messages[2];
    EXPECT_EQ(korean["raw"], "[웹발신] 인증번호 [778899]를 입력해주세요");
    EXPECT_EQ(korean["code"], "778899");

    const ProcessResult text = Cli({"messages", "17052412345"});
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "1  2024-06-18 19:57:12  482913  【某宝】验证码&482913，5分钟内有效。");

    const ProcessResult empty = Cli({"messages", "13800000000", "--json"});
    EXPECT_EQ(empty.exitStatus, 0);
    // An empty message page still gives a complete object, keys in this order, with an empty
    // array.
    EXPECT_EQ(empty.out, R"({"number":"13800000000","messages":[]})"
                         "\n");
}

// Each argument list is rejected before any network use. Every case exits with status 2 and prints
// nothing on standard output.
TEST_F(CliTest, UsageErrorsExitTwoWithTheUsageOnStandardError) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"号码"},
                                                 {"frobnicate"},
                                                 {"numbers", "--page", "0"},
                                                 {"numbers", "--colour"},
                                                 {"messages"}}) {
        const ProcessResult result = Cli(args);
        EXPECT_EQ(result.exitStatus, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("smsdock-cli: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find("Usage:"), std::string::npos);
    }
    // None of the rejected commands reached the primary site, so arguments are checked before any
    // page is read.
    EXPECT_TRUE(primary_.Requests().empty());
    // Arguments arrive, and errors leave, as UTF-8 whatever the platform.
    EXPECT_EQ(Cli({"号码"}).err.rfind("smsdock-cli: unknown command '号码'\n", 0), 0u);

    const ProcessResult help = Cli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("smsdock-cli wait NUMBER"), std::string::npos);
    // The version is printed as a single line in the form "smsdock-cli 1.8".
    EXPECT_EQ(Cli({"--version"}).out, "smsdock-cli 1.8\n");
}

// Four failing reads (404, 500, a closed port, a refused certificate). Each must exit 3 with a
// single error line naming the URL, with the reason after the prefix.
TEST_F(CliTest, AnUnreadablePageExitsThreeNamingTheUrlAndTheReason) {
    // Reached by name: Schannel takes no certificate for an address.
    TestServer untrusted(Scheme::kHttps);
    // The origin uses the host name "localhost" rather than a loopback address, which is how the
    // refused-certificate case is reached.
    const std::string untrustedOrigin = "https://localhost:" + std::to_string(untrusted.port());
    Route missing = Route::Content("<p>no such number</p>");
    missing.status = 404;
    primary_.Set("/message/404.html", missing);
    Route broken = Route::Content("<td style=\"\">x</td>");
    broken.status = 500;
    primary_.Set("/gw/1.html", broken);
    // The tests expect a connection to this origin to be refused.
    const std::string closed = LoopbackOrigin(false, 1);

    struct Case {
        std::vector<std::string> args;
        Environment environment;
        std::string url;
        std::string reason;
    };
    const Case cases[] = {
        {{"messages", "404"}, {}, primary_.Url("/message/404.html"), "HTTP 404"},
        {{"numbers", "--foreign", "--json"}, {}, primary_.Url("/gw/1.html"), "HTTP 500"},
        {{"numbers"},
         {{"SMSDOCK_PRIMARY_SITE", closed}},
         closed + "/dl/1.html",
         "connection refused"},
        {{"numbers", "--page", "2"},
         {{"SMSDOCK_SECONDARY_SITE", untrustedOrigin}},
         untrustedOrigin + "/dl/2.html",
         "certificate refused: "},
    };
    for (const Case& c : cases) {
        const ProcessResult result = Cli(c.args, c.environment);
        SCOPED_TRACE(c.url);
        EXPECT_EQ(result.exitStatus, 3);
        EXPECT_EQ(result.out, "");
        const std::string prefix = "smsdock-cli: cannot read " + c.url + ": ";
        EXPECT_EQ(result.err.rfind(prefix, 0), 0u) << result.err;
        // The reason is searched for only after the prefix, so a URL that happens to contain the
        // reason's words cannot satisfy the check.
        EXPECT_NE(result.err.find(c.reason, prefix.size()), std::string::npos) << result.err;
        // Exactly one newline means the whole error is one line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

// The wait's second read comes no sooner than the ten-second floor of the interval, and finds
// the two messages that arrived after the first: only the one --from names counts.
TEST_F(CliTest, WaitCatchesALateMessageFromTheNamedSender) {
    const std::string number = "17052412345";
    // The wait runs on another thread so the test can change the page between the program's reads.
    auto waiting = std::async(std::launch::async, [&] {
        return Cli(
            {"wait", number, "--interval", "1", "--timeout", "60", "--from", "ACME银行", "--json"});
    });
    const auto start = std::chrono::steady_clock::now();
    while (MessageReads(number) == 0 && std::chrono::steady_clock::now() - start < 30s)
        std::this_thread::sleep_for(20ms);
    // Only the first read, taken as the baseline, may have happened before the page changes; both
    // new rows then count as new.
    ASSERT_EQ(MessageReads(number), 1);
    primary_.Set(
        "/message/" + number + ".html",
        Route::Content(MessagePage({Row("Other: your code is 5555", "2024-06-18 20:01:00"),
                                    Row("Acme银行: your code is 7777", "2024-06-18 20:00:30"),
                                    kCodeRow, kPlainRow})));

    const ProcessResult result = waiting.get();
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "") << "no status line when standard error is no terminal";
    Json found = ParseObject(result.out);
    // The "--from ACME银行" filter matched the "Acme银行" row but not the newer "Other" row above it.
    // That row's position on the page gives index 2.
    EXPECT_EQ(found["code"], "7777");
    EXPECT_EQ(found["index"], 2);
    EXPECT_EQ(found["time"], "2024-06-18 20:00:30");
    EXPECT_EQ(MessageReads(number), 2);
    // Although --interval asked for 1 second, the second read came at least 10 seconds after the
    // start.
    EXPECT_GE(took, 10s);
}

TEST_F(CliTest, WaitGivesUpAfterItsTimeoutWithOneLine) {
    const auto start = std::chrono::steady_clock::now();
    // With a 2-second time-out and a 10-second interval floor, only the first read happens, as the
    // "(1 read)" in the message shows.
    const ProcessResult result = Cli({"wait", "17052412345", "--timeout", "2"});
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "smsdock-cli: no new code for 17052412345 within 2 seconds (1 read)\n");

    const ProcessResult unreadable = Cli({"wait", "404", "--timeout", "2"});
    // A first read that fails ends the wait at once with status 3, instead of waiting out the
    // time-out.
    EXPECT_EQ(unreadable.exitStatus, 3) << "the first read must succeed";
}

// Ctrl-C in the terminal (SIGINT to the process group; under Wine a console Ctrl-C) ends a wait
// at once rather than at its next read or its time-out.
TEST_F(CliTest, CtrlCEndsTheWaitAtOnce) {
    const std::string number = "17052412345";
    const auto start = std::chrono::steady_clock::now();
    // The interrupt condition is met as soon as the first read is recorded. The wait is then
    // interrupted well before its 30-second second read.
    const ProcessResult result = Cli({"wait", number, "--interval", "30", "--timeout", "120"}, {},
                                     [&] { return MessageReads(number) >= 1; });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 25s) << "not the next read, 30 s on";
    EXPECT_EQ(result.out, "");
    // The signal is checked only when the program runs directly; under a launcher the process that
    // ends is the launcher.
    if (std::getenv("SMSDOCK_CLI_LAUNCHER") == nullptr) {
        EXPECT_EQ(result.signal, SIGINT) << "the usual end of a program stopped by Ctrl-C";
    }
    EXPECT_EQ(MessageReads(number), 1);
}

// Without the environment variables the settings file gives the sites: on Linux from
// $XDG_CONFIG_HOME/smsdock, on Windows from beside the executable. The file is written in both
// places and the program run from a copy, so that either build finds its own.
TEST_F(CliTest, TheSettingsFileGivesTheSitesAndTheEnvironmentWins) {
    ScratchFolder folder;
    const fs::path bin = folder.path() / "bin";
    const fs::path config = folder.path() / "config";
    fs::create_directories(bin);
    fs::create_directories(config / "smsdock");
    const fs::path program = bin / fs::path(Program()).filename();
    fs::copy_file(Program(), program);
    // CRLF line ends, a comment line and spaces around "=" must all be accepted. The second entry
    // is not an origin, so the program warns about it and ignores it.
    const std::string settings =
        "# written by the test\r\n"
        "SMSDOCK_PRIMARY_SITE = " +
        primary_.Origin() +
        "\r\n"
        "SMSDOCK_SECONDARY_SITE=not an origin\r\n";
    for (const fs::path& file : {bin / "smsdock.ini", config / "smsdock" / "smsdock.ini"})
        std::ofstream(file, std::ios::binary) << settings;

    TestServer other;
    other.Set("/dl/1.html", Route::Content(kLaterPage));
    // Empty values make the program fall back to the settings file. XDG_CONFIG_HOME points at the
    // folder holding the Linux copy of that file.
    const Environment withoutVariables = {{"SMSDOCK_PRIMARY_SITE", ""},
                                          {"SMSDOCK_SECONDARY_SITE", ""},
                                          {"SMSDOCK_CA_FILE", ""},
                                          {"XDG_CONFIG_HOME", config.string()}};
    const ProcessResult fromFile = RunProgram(program.string(), {"numbers"}, withoutVariables);
    EXPECT_EQ(fromFile.exitStatus, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, "1  17052412345\n2  13800000000\n");
    EXPECT_NE(fromFile.err.find("ignoring SMSDOCK_SECONDARY_SITE=not an origin in "),
              std::string::npos)
        << fromFile.err;
    EXPECT_NE(fromFile.err.find("smsdock.ini"), std::string::npos) << fromFile.err;

    Environment withVariable = withoutVariables;
    // The first entry is SMSDOCK_PRIMARY_SITE. Setting it to the other server, which serves
    // kLaterPage, shows the environment overriding the file: one number instead of two.
    withVariable.front().second = other.Origin();
    const ProcessResult fromEnvironment = RunProgram(program.string(), {"numbers"}, withVariable);
    EXPECT_EQ(fromEnvironment.out, "1  16500000003\n");
}

// Waits (up to half a minute) until `condition` holds; whether it did.
bool Eventually(const std::function<bool()>& condition) {
    // Polls every 20 ms. It gives up and returns false once more than 30 seconds have passed
    // without the condition holding.
    const auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() - start > 30s) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// A read that fails after the first is tried again at the next interval; the code that then
// arrives is printed alone on its line.
TEST_F(CliTest, WaitGoesOnAfterALaterReadFailsAndPrintsTheCodeAlone) {
    const std::string number = "17052412345";
    auto waiting = std::async(std::launch::async, [&] {
        return Cli({"wait", number, "--interval", "10", "--timeout", "60"});
    });
    // Read 1 is the baseline. Read 2 then meets the 503, and read 3 finds the new row: three reads
    // in all.
    ASSERT_TRUE(Eventually([&] { return MessageReads(number) == 1; }));
    Route unavailable = Route::Content("busy");
    unavailable.status = 503;
    primary_.Set("/message/" + number + ".html", unavailable);
    ASSERT_TRUE(Eventually([&] { return MessageReads(number) == 2; }));
    primary_.Set("/message/" + number + ".html",
                 Route::Content(MessagePage({Row("Acme: your code is 7777", "2024-06-18 20:00:30"),
                                             kCodeRow, kPlainRow, kKoreanRow})));

    const ProcessResult result = waiting.get();
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // Without --json only the code is printed, followed by a newline.
    EXPECT_EQ(result.out, "7777\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(MessageReads(number), 3);
}

// A server that holds its answer is cut off when the wait's time is up: the answer, which would
// bring a code, comes after the deadline and is never seen. The time-out's line says why the
// last read failed.
TEST_F(CliTest, WaitCutsOffAReadThatHangsAtItsDeadline) {
    const std::string number = "17052412345";
    auto waiting = std::async(std::launch::async, [&] {
        return Cli({"wait", number, "--interval", "10", "--timeout", "16"});
    });
    // Once the first read has been seen, the page is replaced by one that would bring a new code,
    // but only after its 10-second delay.
    ASSERT_TRUE(Eventually([&] { return MessageReads(number) == 1; }));
    Route held = Route::Content(
        MessagePage({Row("Acme: your code is 7777", "2024-06-18 20:00:30"), kCodeRow}));
    held.delay = 10s;  // the second read, at 10 to 11 seconds, would end at 20 to 21
    primary_.Set("/message/" + number + ".html", held);

    const ProcessResult result = waiting.get();
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    // The deadline (16 s) falls before the held answer arrives, so the second read is cut off. It
    // still counts among the reads, and its failure reason is given as "timed out".
    EXPECT_EQ(result.err, "smsdock-cli: no new code for " + number +
                              " within 16 seconds (2 reads; the last read failed: timed out)\n");
}

}  // namespace
}  // namespace smsdock::testing
