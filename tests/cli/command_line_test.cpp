/*
 * Checks the command-line layer in four parts. ParseCommandLine turns an argument list into an
 * Invocation or a one-line error. FirstNewMessageWithCode picks what a wait reports by comparing
 * an earlier and a later message list. The remaining tests cover page text converted back to UTF-8
 * and the JSON and column writers. The tests share only the M helper that builds Message values,
 * so they can run in any order.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/code_wait.h"
#include "cli/output.h"
#include "cli/utf8_output.h"
#include "text/code_page.h"

namespace smsdock::cli {
namespace {

TEST(CommandLineTest, ReadsEachCommandWithItsOptions) {
    // Wraps parsing so each accepted line is checked to give an invocation, printing the parser's
    // error if it does not. On failure a default Invocation is returned, so the field checks after
    // it still run and fail visibly instead of dereferencing an empty optional.
    const auto parse = [](std::vector<std::string> args) {
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_TRUE(parsed.invocation) << parsed.error;
        return parsed.invocation.value_or(Invocation{});
    };

    const Invocation numbers = parse({"numbers", "--page=7", "--foreign", "--json"});
    EXPECT_EQ(numbers.command, Command::Numbers);
    EXPECT_EQ(numbers.page, 7);
    EXPECT_TRUE(numbers.foreign);
    EXPECT_TRUE(numbers.json);
    // Without --page the page field stays empty rather than taking a default number.
    EXPECT_FALSE(parse({"numbers"}).page);

    const Invocation messages = parse({"messages", "--json", "17052412345"});
    EXPECT_EQ(messages.command, Command::Messages);
    EXPECT_EQ(messages.number, "17052412345");

    // Options may come before or after the number and in either the "--name value" or
    // "--name=value" form. A timeout of 0 is accepted here, while a negative timeout and an
    // interval of 0 are refused in the next test.
    const Invocation wait = parse({"wait", "5550100", "--timeout", "0", "--interval=3", "--from",
                                   "Acme Bank", "--interval", "45"});
    EXPECT_EQ(wait.timeoutSeconds, 0);
    EXPECT_EQ(wait.intervalSeconds, 45) << "the later repetition wins";
    EXPECT_EQ(wait.from, "Acme Bank");
    // An interval of 3 comes back as kMinimumIntervalSeconds, so a short but positive interval is
    // raised to the floor instead of refused.
    EXPECT_EQ(parse({"wait", "1", "--interval", "3"}).intervalSeconds, kMinimumIntervalSeconds);
    // Defaults when wait gets no options: a 300-second timeout and polling every 20 seconds.
    EXPECT_EQ(parse({"wait", "1"}).timeoutSeconds, 300);
    EXPECT_EQ(parse({"wait", "1"}).intervalSeconds, 20);

    EXPECT_EQ(parse({"--help"}).command, Command::Help);
    // --help wins even when it follows a command.
    EXPECT_EQ(parse({"numbers", "--help"}).command, Command::Help);
    EXPECT_EQ(parse({"--version"}).command, Command::Version);
}

TEST(CommandLineTest, RefusesWhatItCannotRun) {
    // Each line must fail. The cases are: no command, an unknown command or option, and --page
    // missing, zero, negative, non-numeric, fractional or too large. Then a value on a plain flag,
    // a number given to numbers, none or two numbers to messages, and a number holding path or
    // query characters. Then --page given to messages, wait without a number, a negative timeout,
    // a zero interval, --from without a value, and --version with a command after it.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"list"},
        {"numbers", "--verbose"},
        {"numbers", "--page"},
        {"numbers", "--page", "0"},
        {"numbers", "--page", "-2"},
        {"numbers", "--page", "two"},
        {"numbers", "--page", "1.5"},
        {"numbers", "--page", "99999999999"},
        {"numbers", "--json=yes"},
        {"numbers", "17052412345"},
        {"messages"},
        {"messages", "170", "171"},
        {"messages", "170/../dl"},
        {"messages", "170?x"},
        {"messages", "--page", "2", "170"},
        {"wait"},
        {"wait", "170", "--timeout", "-1"},
        {"wait", "170", "--interval", "0"},
        {"wait", "170", "--from"},
        {"--version", "numbers"},
    };
    for (const auto& args : refused) {
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.invocation) << ::testing::PrintToString(args);
        EXPECT_FALSE(parsed.error.empty());
        // The error must be non-empty and fit on a single line.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// Builds a Message in the field order raw, text, time, code. Text falls back to raw when left
// empty, so this helper cannot make a message whose text is empty.
Message M(std::string raw, std::string time, std::optional<std::string> code,
          std::string text = "") {
    if (text.empty()) text = raw;
    return {std::move(raw), std::move(text), std::move(time), std::move(code)};
}

TEST(WaitTest, TakesTheFirstNewMessageWithACodeThatMatchesFrom) {
    const std::vector<Message> first = {M("old 1234 code", "10:00", "1234"),
                                        M("hello", "09:00", std::nullopt)};
    const std::vector<Message> now = {
        M("no code here", "10:05", std::nullopt),    M("Other: code 5555", "10:04", "5555"),
        M("ÄPFEL-Bank: Code 7777", "10:03", "7777"), M("old 1234 code", "10:00", "1234"),
        M("old 1234 code", "10:01", "1234"),
    };
    // With no sender filter, now[0] is skipped for carrying no code and now[1] is taken.
    const auto any = FirstNewMessageWithCode(first, now, std::nullopt);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->message.code, "5555");
    // The index counts from 1 in the later list, so now[1] is reported as 2.
    EXPECT_EQ(any->index, 2);

    // The filter picks 7777 even though 5555 stands earlier in the list.
    const auto from = FirstNewMessageWithCode(first, now, "äpfel-BANK");
    ASSERT_TRUE(from);
    EXPECT_EQ(from->message.code, "7777") << "letter case ignored beyond ASCII";

    // The same text at another time is another message.
    EXPECT_EQ(FirstNewMessageWithCode(first, {now[3], now[4]}, std::nullopt)->index, 2);
    // Identical lists hold nothing new, so the result is empty.
    EXPECT_FALSE(FirstNewMessageWithCode(first, first, std::nullopt));
    EXPECT_FALSE(FirstNewMessageWithCode(first, now, "nobody"));
}

TEST(OutputTest, WritesUtf8ThatKeepsWhatThePageSaid) {
    struct Case {
        const char* pageUtf8;  // read as the tool reads pages
        const char* out;
    };
    const Case cases[] = {
        {"验证码 &amp; <b>1234</b>", "验证码 &amp; <b>1234</b>"},
        {"인증번호 482913 😀", "인증번호 482913 😀"},
        // A reference the page wrote itself to a character GBK holds stays as written.
        {"&#20013;&#63;", "&#20013;&#63;"},
    };
    // Each page string goes to GBK, with references for what GBK lacks, and back to UTF-8. It must
    // come back unchanged, both the Korean and emoji that travelled as references and the entities
    // the page itself wrote.
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(Utf8ToAnsiWithReferences(Text(c.pageUtf8))), c.out);
}

TEST(OutputTest, JsonStaysValidWhateverTheTextHolds) {
    // Quotes, backslashes and control characters escaped; a byte that is no UTF-8 replaced.
    const Message tricky = M("<b>\"x\"</b>", "10:00\x01", std::nullopt, "a\"b\\c\n\t 中 \xFF!");
    // Parsing the output with nlohmann proves it is valid JSON.
    const nlohmann::json parsed = nlohmann::json::parse(MessagesAsJson("170", {tricky}));
    const nlohmann::json& message = parsed["messages"][0];
    EXPECT_EQ(message["index"], 1);
    EXPECT_EQ(message["text"], "a\"b\\c\n\t 中 \uFFFD!");
    EXPECT_EQ(message["raw"], "<b>\"x\"</b>");
    EXPECT_EQ(message["time"], "10:00\x01");
    EXPECT_TRUE(message["code"].is_null());
    // An empty list still prints the number and then an empty array, compactly, with a trailing
    // newline.
    EXPECT_EQ(MessagesAsJson("13800000000", {}), R"({"number":"13800000000","messages":[]})"
                                                 "\n");
}

TEST(OutputTest, TextColumnsLineUpByTerminalColumns) {
    // Wide characters count two columns: 2 for "ab", 2 for each of the two CJK characters and 2
    // for the emoji make 8.
    EXPECT_EQ(DisplayWidth("ab中文😀"), 8);
    // Ten messages make the index column two wide, so the first row's index is right-aligned as "
    // 1".
    std::vector<Message> messages(10, M("x", "10:00", std::nullopt, "text"));
    messages[0] = M("x", "2024-06-18 19:57:12", "482913", "【某宝】验证码482913");
    const std::string text = MessagesAsText(messages);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              " 1  2024-06-18 19:57:12  482913  【某宝】验证码482913");
    // Row 10 pads the 5-column time to the 19 columns of the first row's time (14 spaces) and adds
    // the 2-space gap. It then fills the empty 6-wide code column and its gap before writing the
    // text.
    EXPECT_NE(text.find("\n10  10:00" + std::string(14 + 2 + 6 + 2, ' ') + "text\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace smsdock::cli
