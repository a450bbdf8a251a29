// The code finder over the project's message set (tests/codes/held_back_messages.tsv): every
// message handed over as smsdock-cli hands a cell over (GBK, references for what GBK lacks),
// the conversion outside the timing. SMSDOCK_BENCH_MESSAGES names another file of the same
// format, so that two builds of the finder can be timed over the same messages.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "codes/verification_code.h"
#include "text/code_page.h"
#include "text/text.h"

namespace smsdock::bench {
namespace {

std::string MessageSetPath() {
    const char* path = std::getenv("SMSDOCK_BENCH_MESSAGES");
    return path && *path ? path : SMSDOCK_MESSAGE_SET;
}

// The third column of every row that is no comment.
std::vector<Text> LoadCells() {
    std::vector<Text> cells;
    std::ifstream file(MessageSetPath());
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t first = line.find('\t');
        const std::size_t second =
            first == std::string::npos ? std::string::npos : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        cells.push_back(Utf8ToAnsiWithReferences(Text(line.substr(second + 1))));
    }
    return cells;
}

void FindVerificationCodes(benchmark::State& state) {
    const std::vector<Text> cells = LoadCells();
    if (cells.empty()) {
        state.SkipWithError(("no messages in " + MessageSetPath()).c_str());
        return;
    }
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const Text& cell : cells) {
            const std::optional<Text> code = FindVerificationCode(cell);
            found += code.has_value();
            benchmark::DoNotOptimize(code);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(cells.size()));
    state.counters["messages"] = static_cast<double>(cells.size());
    state.counters["with_code"] = found;
}
BENCHMARK(FindVerificationCodes)
    ->Name("FindVerificationCode/message_set")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace smsdock::bench
