// smsdock-cli run as a process against loopback number sites, as a script runs it.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/process_runner.h"
#include "tests/support/test_server.h"

#ifndef SMSDOCK_CLI_PATH
#error "SMSDOCK_CLI_PATH is set by the build"
#endif

namespace smsdock::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDomesticPage = R"(<html><body>
<div class="card"><p class="layuiadmin-big-font card-phone" id="17052412345">170 5241 2345</p></div>
<div class="card"><p class="layuiadmin-big-font card-phone" id="13800000000">138 0000 0000</p></div>
<ul class="pagination"><li><a href="/dl/1.html">1</a></li><li><a href="/dl/2.html">2</a></li>
<li><a href="/dl/7.html">7</a></li><li class="next"><a>下一页 &raquo;</a></li></ul>
</body></html>)";

constexpr const char* kForeignPage = R"(<html><body>
<a href="/message/5550100.html"><span class="country-bh">+1</span> 5550100</a>
<a href="/message/7700900123.html"><span class="country-bh">+44</span>7700900123</a>
</body></html>)";

constexpr const char* kLaterPage = R"(<html><body>
<p class="layuiadmin-big-font card-phone" id="16500000003">
<ul><li><a>1</a></li><li><a>12</a></li></ul>
</body></html>)";

std::string Row(const std::string& content, const std::string& time) {
    return "<tr><td class=\"sender\">1069</td><td style=\"\">" + content +
           "</td>\n  <td style=\"text-align: center\">" + time + "</td></tr>\n";
}

std::string MessagePage(const std::vector<std::string>& rows) {
    std::string page = "<html><body><table><tbody>\n";
    for (const std::string& row : rows)
        page += row;
    return page + "</tbody></table></body></html>";
}

const std::string kCodeRow =
    Row("【某宝】验证码&amp;<b>482913</b>，5分钟内有效。", "2024-06-18 19:57:12");
const std::string kPlainRow = Row("您的快递已放入丰巢柜，请   及时取件", "2024-06-18 19:40:00");
const std::string kKoreanRow =
    Row("[웹발신] 인증번호 [778899]를 입력해주세요", "2024-06-18 19:30:00");

QJsonObject ParseObject(const std::string& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    EXPECT_TRUE(document.isObject()) << json;
    return document.object();
}

std::string S(const QJsonValue& value) {
    return value.toString().toStdString();
}

class CliTest : public ::testing::Test {
  protected:
    CliTest() {
        primary_.Set("/dl/1.html", Route::Content(kDomesticPage));
        primary_.Set("/gw/1.html", Route::Content(kForeignPage));
        primary_.Set("/message/17052412345.html",
                     Route::Content(MessagePage({kCodeRow, kPlainRow, kKoreanRow})));
        primary_.Set("/message/13800000000.html", Route::Content(MessagePage({})));
        secondary_.Set("/dl/3.html", Route::Content(kLaterPage));
    }

    ProcessResult Cli(std::vector<std::string> args, Environment extra = {}) const {
        args.insert(args.begin(), SMSDOCK_CLI_PATH);
        Environment environment = {{"SMSDOCK_PRIMARY_SITE", primary_.Origin()},
                                   {"SMSDOCK_SECONDARY_SITE", secondary_.Origin()},
                                   {"SMSDOCK_CA_FILE", ""}};
        environment.insert(environment.end(), extra.begin(), extra.end());
        return RunProcess(args, environment);
    }

    int MessageReads(const std::string& number) const {
        int reads = 0;
        for (const RecordedRequest& request : primary_.Requests())
            reads += request.path == "/message/" + number + ".html";
        return reads;
    }

    TestServer primary_;
    TestServer secondary_;
};

TEST_F(CliTest, NumbersAsJsonForBothPlatformsAndALaterPage) {
    const ProcessResult domestic = Cli({"numbers", "--json"});
    ASSERT_EQ(domestic.exitStatus, 0) << domestic.err;
    EXPECT_EQ(domestic.err, "");
    ASSERT_EQ(domestic.out.back(), '\n');
    const QJsonObject d = ParseObject(domestic.out);
    EXPECT_EQ(S(d["platform"]), "domestic");
    EXPECT_EQ(d["page"].toInt(), 1);
    EXPECT_EQ(d["pages"].toInt(), 7) << "the last pagination link";
    ASSERT_EQ(d["numbers"].toArray().size(), 2);
    const QJsonObject first = d["numbers"].toArray()[0].toObject();
    EXPECT_EQ(first["index"].toInt(), 1);
    EXPECT_EQ(S(first["number"]), "17052412345");
    EXPECT_EQ(S(first["display"]), "17052412345");

    const QJsonObject f = ParseObject(Cli({"numbers", "--foreign", "--json"}).out);
    EXPECT_EQ(S(f["platform"]), "foreign");
    EXPECT_EQ(f["pages"].toInt(), 0) << "no pagination links";
    const QJsonArray foreign = f["numbers"].toArray();
    ASSERT_EQ(foreign.size(), 2);
    EXPECT_EQ(S(foreign[0].toObject()["number"]), "5550100");
    EXPECT_EQ(S(foreign[0].toObject()["display"]), "+1 5550100");
    EXPECT_EQ(S(foreign[1].toObject()["number"]), "") << "no space after the code: no number";
    EXPECT_EQ(S(foreign[1].toObject()["display"]), "+447700900123");

    const QJsonObject later = ParseObject(Cli({"numbers", "--page", "3", "--json"}).out);
    EXPECT_EQ(later["page"].toInt(), 3);
    EXPECT_EQ(later["pages"].toInt(), 12);
    EXPECT_EQ(S(later["numbers"].toArray()[0].toObject()["number"]), "16500000003");
    EXPECT_EQ(secondary_.Requests().at(0).path, "/dl/3.html");

    const ProcessResult text = Cli({"numbers"});
    EXPECT_EQ(text.out, "1  17052412345\n2  13800000000\n");
}

TEST_F(CliTest, MessagesCarryTheirTextRawCellTimeAndCode) {
    const ProcessResult result = Cli({"messages", "17052412345", "--json"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const QJsonObject o = ParseObject(result.out);
    EXPECT_EQ(S(o["number"]), "17052412345");
    const QJsonArray messages = o["messages"].toArray();
    ASSERT_EQ(messages.size(), 3);

    const QJsonObject code = messages[0].toObject();
    EXPECT_EQ(code["index"].toInt(), 1);
    EXPECT_EQ(S(code["raw"]), "【某宝】验证码&amp;<b>482913</b>，5分钟内有效。");
    EXPECT_EQ(S(code["text"]), "【某宝】验证码&482913，5分钟内有效。");
    EXPECT_EQ(S(code["time"]), "2024-06-18 19:57:12");
    EXPECT_EQ(S(code["code"]), "482913");

    const QJsonObject plain = messages[1].toObject();
    EXPECT_EQ(S(plain["text"]), "您的快递已放入丰巢柜，请 及时取件");
    EXPECT_TRUE(plain["code"].isNull());

    // Hangul is not in GBK; the tool still reads it whole.
    const QJsonObject korean = messages[2].toObject();
    EXPECT_EQ(S(korean["raw"]), "[웹발신] 인증번호 [778899]를 입력해주세요");
    EXPECT_EQ(S(korean["code"]), "778899");

    const ProcessResult text = Cli({"messages", "17052412345"});
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "1  2024-06-18 19:57:12  482913  【某宝】验证码&482913，5分钟内有效。");

    const ProcessResult empty = Cli({"messages", "13800000000", "--json"});
    EXPECT_EQ(empty.exitStatus, 0);
    EXPECT_EQ(empty.out, "{\"number\": \"13800000000\", \"messages\": []}\n");
}

TEST_F(CliTest, UsageErrorsExitTwoWithTheUsageOnStandardError) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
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
    EXPECT_TRUE(primary_.Requests().empty());

    const ProcessResult help = Cli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("smsdock-cli wait NUMBER"), std::string::npos);
    EXPECT_EQ(Cli({"--version"}).out, "smsdock-cli 1.8\n");
}

TEST_F(CliTest, AnUnreadablePageExitsThreeNamingTheUrlAndTheReason) {
    TestServer untrusted(Scheme::kHttps);
    Route missing = Route::Content("<p>no such number</p>");
    missing.status = 404;
    primary_.Set("/message/404.html", missing);
    Route broken = Route::Content("<td style=\"\">x</td>");
    broken.status = 500;
    primary_.Set("/gw/1.html", broken);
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
         {{"SMSDOCK_SECONDARY_SITE", untrusted.Origin()}},
         untrusted.Url("/dl/2.html"),
         "certificate"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = Cli(c.args, c.environment);
        SCOPED_TRACE(c.url);
        EXPECT_EQ(result.exitStatus, 3);
        EXPECT_EQ(result.out, "");
        const std::string prefix = "smsdock-cli: cannot read " + c.url + ": ";
        EXPECT_EQ(result.err.rfind(prefix, 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.reason, prefix.size()), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

// The wait's second read comes no sooner than the ten-second floor of the interval, and finds
// the two messages that arrived after the first: only the one --from names counts.
TEST_F(CliTest, WaitCatchesALateMessageFromTheNamedSender) {
    const std::string number = "17052412345";
    auto waiting = std::async(std::launch::async, [&] {
        return Cli(
            {"wait", number, "--interval", "1", "--timeout", "60", "--from", "ACME", "--json"});
    });
    const auto start = std::chrono::steady_clock::now();
    while (MessageReads(number) == 0 && std::chrono::steady_clock::now() - start < 30s)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(MessageReads(number), 1);
    primary_.Set("/message/" + number + ".html",
                 Route::Content(MessagePage({Row("Other: your code is 5555", "2024-06-18 20:01:00"),
                                             Row("Acme: your code is 7777", "2024-06-18 20:00:30"),
                                             kCodeRow, kPlainRow})));

    const ProcessResult result = waiting.get();
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "") << "no status line when standard error is no terminal";
    const QJsonObject found = ParseObject(result.out);
    EXPECT_EQ(S(found["code"]), "7777");
    EXPECT_EQ(found["index"].toInt(), 2);
    EXPECT_EQ(S(found["time"]), "2024-06-18 20:00:30");
    EXPECT_EQ(MessageReads(number), 2);
    EXPECT_GE(took, 10s);
}

TEST_F(CliTest, WaitGivesUpAfterItsTimeoutWithOneLine) {
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult result = Cli({"wait", "17052412345", "--timeout", "2"});
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "smsdock-cli: no new code for 17052412345 within 2 seconds (1 read)\n");

    const ProcessResult unreadable = Cli({"wait", "404", "--timeout", "2"});
    EXPECT_EQ(unreadable.exitStatus, 3) << "the first read must succeed";
}

// Waits (up to half a minute) until `condition` holds; whether it did.
bool Eventually(const std::function<bool()>& condition) {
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
    ASSERT_TRUE(Eventually([&] { return MessageReads(number) == 1; }));
    Route held = Route::Content(
        MessagePage({Row("Acme: your code is 7777", "2024-06-18 20:00:30"), kCodeRow}));
    held.delay = 10s;  // the second read, at 10 to 11 seconds, would end at 20 to 21
    primary_.Set("/message/" + number + ".html", held);

    const ProcessResult result = waiting.get();
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "smsdock-cli: no new code for " + number +
                              " within 16 seconds (2 reads; the last read failed: timed out)\n");
}

}  // namespace
}  // namespace smsdock::testing
