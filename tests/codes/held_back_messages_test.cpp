// The code finder over a broad set of real-world messages (held_back_messages.tsv) in the
// languages people sign up in. A single row may be argued either way, so the set guards the
// overall accuracy; but a code found in a message that carries none is a fault in every row.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "codes/code_span.h"
#include "codes/verification_code.h"
#include "text/code_page.h"

namespace smsdock {
namespace {

constexpr double kRequiredAccuracy = 0.98;

struct Row {
    int line;
    std::string language;
    std::optional<std::string> code;  // "-" in the file: the message carries no code
    std::string message;              // the cell as it stands in the page, UTF-8
};

// SMSDOCK_HELD_BACK_MESSAGES in the environment runs the same checks over another file of the
// same format.
std::string MessageSetPath() {
    const char* path = std::getenv("SMSDOCK_HELD_BACK_MESSAGES");
    return path && *path ? path : SMSDOCK_HELD_BACK_MESSAGES;
}

std::vector<Row> LoadRows() {
    std::ifstream file(MessageSetPath());
    std::vector<Row> rows;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        Row row{number, {}, {}, {}};
        std::string code;
        std::getline(fields, row.language, '\t');
        std::getline(fields, code, '\t');
        std::getline(fields, row.message);
        if (code != "-") row.code = code;
        rows.push_back(row);
    }
    return rows;
}

// The code as smsdock-cli would find it: the page's UTF-8 read as GBK, with references for
// what GBK lacks.
std::optional<std::string> Found(const Row& row) {
    const std::optional<Text> code =
        FindVerificationCode(Utf8ToAnsiWithReferences(Text(row.message)));
    if (!code) return std::nullopt;
    return code->str();
}

std::string Describe(const Row& row, const std::optional<std::string>& found) {
    return "line " + std::to_string(row.line) + " [" + row.language + "] expected " +
           row.code.value_or("no code") + ", found " + found.value_or("no code") + ": " +
           row.message;
}

// Read once and never changed: the tests below only look at it.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = LoadRows();
    return rows;
}

TEST(HeldBackMessagesTest, TheSetHoldsMessagesWithAndWithoutCodes) {
    int withCode = 0;
    for (const Row& row : Rows())
        if (row.code) ++withCode;
    EXPECT_GT(withCode, 0);
    EXPECT_LT(withCode, static_cast<int>(Rows().size()));
}

TEST(HeldBackMessagesTest, NoCodeIsInventedForAMessageWithoutOne) {
    for (const Row& row : Rows()) {
        if (row.code) continue;
        const std::optional<std::string> found = Found(row);
        EXPECT_EQ(found, std::nullopt) << Describe(row, found);
    }
}

// The window emphasizes the code where the cell writes it: every code the finder gives must be
// found in its cell, in whatever shape the message wrote it.
TEST(HeldBackMessagesTest, EveryCodeFoundIsWrittenInItsCell) {
    for (const Row& row : Rows()) {
        const Text cell = Utf8ToAnsiWithReferences(Text(row.message));
        const std::optional<Text> code = FindVerificationCode(cell);
        if (!code) continue;
        EXPECT_TRUE(CodeSpanIn(cell, code->str()).has_value()) << Describe(row, code->str());
    }
}

struct Tally {
    int right = 0;
    int all = 0;
    int withCode = 0;
};

double Share(int part, int whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// The share right per language as a table, the whole set last, and every miss.
void PrintTable(const std::map<std::string, Tally>& byLanguage, const Tally& total,
                const std::string& misses) {
    std::printf("%-8s %7s %9s %10s %8s\n", "language", "right", "messages", "with code", "share");
    for (const auto& [language, tally] : byLanguage)
        std::printf("%-8s %7d %9d %10d %7.1f%%\n", language.c_str(), tally.right, tally.all,
                    tally.withCode, Share(tally.right, tally.all));
    std::printf("%-8s %7d %9d %10d %7.1f%%\n", "all", total.right, total.all, total.withCode,
                Share(total.right, total.all));
    if (!misses.empty()) std::printf("misses:\n%s", misses.c_str());
    std::fflush(stdout);
}

TEST(HeldBackMessagesTest, FindsTheRightAnswerForNearlyEveryMessage) {
    std::map<std::string, Tally> byLanguage;
    Tally total;
    std::string misses;
    for (const Row& row : Rows()) {
        const std::optional<std::string> found = Found(row);
        const bool right = found == row.code;
        for (Tally* tally : {&byLanguage[row.language], &total}) {
            ++tally->all;
            tally->right += right;
            tally->withCode += row.code.has_value();
        }
        if (!right) misses += "  " + Describe(row, found) + "\n";
    }
    PrintTable(byLanguage, total, misses);
    const double accuracy = static_cast<double>(total.right) / static_cast<double>(total.all);
    EXPECT_GE(accuracy, kRequiredAccuracy) << "misses:\n" << misses;
}

}  // namespace
}  // namespace smsdock
