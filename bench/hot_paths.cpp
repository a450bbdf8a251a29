// smsdock-bench: the hot paths of a retrieval, timed with Google Benchmark, followed by a table
// of each figure against its target and against the naive alternative (std::regex).
//
//   smsdock-bench [--benchmark_filter=...] [--benchmark_out=FILE --benchmark_out_format=json]
//
// The listing benchmarks drive the real listing routines in the program's main window on Qt's
// offscreen platform, against two loopback number sites: the primary one over HTTPS (test CA),
// the secondary one over plain HTTP.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "app/events.h"
#include "app/windows.h"
#include "bench/fixture_pages.h"
#include "http/cookies.h"
#include "http/http_request.h"
#include "pages/listing_page.h"
#include "pages/message_page.h"
#include "retrieval/number_listing.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "tests/support/test_server.h"
#include "text/code_page.h"
#include "text/gbk_literal.h"
#include "text/regex_matcher.h"
#include "text/text_ops.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/properties.h"
#include "ui/test_driver.h"

namespace smsdock::bench {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// Builds each named fixture once and caches it for the process. try_emplace inserts an empty Text
// for any name, so a name other than the four listed gives an empty page, which stays cached.
// References handed out stay valid because std::map nodes do not move when later names are added.
const Text& Utf8Page(const std::string& name) {
    static std::map<std::string, Text> pages;
    auto [at, added] = pages.try_emplace(name);
    if (added) {
        if (name == "listing") at->second = Text(ListingFixtureOfSize(kMiB));
        if (name == "listing-256k") at->second = Text(ListingFixtureOfSize(kMiB / 4));
        if (name == "listing-4m") at->second = Text(ListingFixtureOfSize(4 * kMiB));
        if (name == "message") at->second = Text(MessageFixtureOfSize(kMiB));
    }
    return at->second;
}

// The same cache for the GBK form, converted once from the UTF-8 fixture of that name, so the
// conversion stays outside every timed loop.
const Text& GbkPage(const std::string& name) {
    static std::map<std::string, Text> pages;
    auto [at, added] = pages.try_emplace(name);
    if (added) at->second = Utf8ToAnsi(Utf8Page(name));
    return at->second;
}

// Only the message page uses the message pattern; every listing size, listing-256k and listing-4m
// included, uses the domestic number pattern.
const char* PatternFor(const std::string& name) {
    return name == "message" ? kMessagePattern : kDomesticNumberPattern;
}

// ---- Code-page conversion -------------------------------------------------------------------

void BM_Utf8ToAnsi(benchmark::State& state) {
    const Text& page = Utf8Page("message");
    // Counts the bytes of 0x80 and above, the ones outside ASCII, so the report shows their share
    // of the page: 0.25 means a quarter of the bytes.
    std::size_t nonAscii = 0;
    for (unsigned char c : page.view())
        nonAscii += c >= 0x80;
    for (auto _ : state)
        benchmark::DoNotOptimize(Utf8ToAnsi(page));
    // SetBytesProcessed adds the bytes_per_second counter, which PrintTargets reads to get MB/s.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.size());
    state.counters["page_bytes"] = page.size();
    state.counters["non_ascii_share"] = static_cast<double>(nonAscii) / page.size();
}
BENCHMARK(BM_Utf8ToAnsi)->Unit(benchmark::kMillisecond);

// ---- Matching -------------------------------------------------------------------------------

// Search plus every submatch read back, over GBK text: the GBK to UTF-16 conversion of the
// subject and the conversions of every piece back to GBK are inside the loop.
void SearchAndRead(benchmark::State& state, const std::string& name) {
    const Text& page = GbkPage(name);
    const Text pattern = Utf8ToAnsi(PatternFor(name));
    int matches = 0;
    for (auto _ : state) {
        // A fresh matcher each iteration, so no state from one search carries into the next.
        RegexMatcher matcher;
        matcher.Search(pattern, page);
        matches = matcher.MatchCount();
        const int groups = matcher.SubmatchCount();
        std::size_t read = 0;
        // Both match and group indices run from 1, hence the inclusive bounds.
        for (int i = 1; i <= matches; ++i)
            for (int k = 1; k <= groups; ++k)
                read += matcher.SubmatchText(i, k).size();
        // Keeps the summed lengths alive, so the submatch reads cannot be dropped as unused.
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.size());
    // The count from the last iteration; every iteration searches the same page.
    state.counters["matches"] = matches;
    state.counters["page_bytes"] = page.size();
}

// What a naive implementation would write: std::regex (ECMAScript, case-insensitive) over the
// same GBK bytes, every submatch copied out.
void StdRegexSearchAndRead(benchmark::State& state, const std::string& name) {
    const std::string& page = GbkPage(name).str();
    int matches = 0;
    for (auto _ : state) {
        // Constructed inside the loop, so building the regex counts in every iteration.
        const std::regex re(PatternFor(name), std::regex::ECMAScript | std::regex::icase);
        matches = 0;
        std::size_t read = 0;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), re);
             it != std::sregex_iterator(); ++it) {
            ++matches;
            // Group 0 is the whole match, so copying starts at 1; each str() builds a new string.
            for (std::size_t k = 1; k < it->size(); ++k)
                read += (*it)[k].str().size();
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.size());
    state.counters["matches"] = matches;
}

// PrintTargets looks these runs up by the names Google Benchmark forms from function and capture,
// such as SearchAndRead/listing_1MiB, to pair ours with the std::regex run.
BENCHMARK_CAPTURE(SearchAndRead, listing_1MiB, std::string("listing"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchAndRead, message_1MiB, std::string("message"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StdRegexSearchAndRead, listing_1MiB, std::string("listing"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StdRegexSearchAndRead, message_1MiB, std::string("message"))
    ->Unit(benchmark::kMillisecond);
// The same page kind at a quarter and four times the size: the throughput should not fall.
BENCHMARK_CAPTURE(SearchAndRead, listing_256KiB, std::string("listing-256k"))
    ->Unit(benchmark::kMillisecond);
// The 256 KiB and 4 MiB runs give the throughput ratio that PrintTargets checks against 0.8.
BENCHMARK_CAPTURE(SearchAndRead, listing_4MiB, std::string("listing-4m"))
    ->Unit(benchmark::kMillisecond);

// ---- Cookies --------------------------------------------------------------------------------

void BM_MergeCookies(benchmark::State& state) {
    // A hundred cookies held, a hundred set by the response: half of them replace held ones,
    // every tenth is a deletion, and the texts carry the spaces servers write.
    Text held;
    Text set;
    for (int i = 0; i < 100; ++i) {
        const std::string n = std::to_string(i);
        held += Text((i ? "; " : "") + std::string("sid_") + n + "=old" + n + "_a1b2c3d4e5f6");
        // Odd i reuse the held name sid_i and so replace it; even i bring a new fresh_i name.
        // Every multiple of ten is even, so the ten deletions all fall on fresh names: i = 0 gives
        // fresh_0=deleted, i = 1 gives sid_1=new1_0f9e8d7c6b5a.
        const std::string name = i % 2 ? "sid_" + std::to_string(i) : "fresh_" + n;
        const std::string value = i % 10 == 0 ? "deleted" : "new" + n + "_0f9e8d7c6b5a";
        set += Text((i ? "; " : "") + name + "=" + value);
    }
    std::size_t size = 0;
    for (auto _ : state) {
        // New Text objects each iteration, so every merge starts from the same held and set texts
        // even if MergeCookies changes its arguments.
        Text old = held;
        Text fresh = set;
        size = MergeCookies(old, fresh).size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["merged_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_MergeCookies)->Unit(benchmark::kMicrosecond);

// ---- Whole listings in the main window ------------------------------------------------------

struct NumberSites {
    // The primary serves HTTPS with the test CA, which SetUpMainWindow trusts before creating the
    // servers; routes are set on both at run time.
    smsdock::testing::TestServer primary{smsdock::testing::Scheme::kHttps};
    smsdock::testing::TestServer secondary{smsdock::testing::Scheme::kHttp};
};
// Created by SetUpMainWindow before any benchmark runs and never deleted; every listing and
// request benchmark reaches the servers through it.
NumberSites* sites = nullptr;

// The rows of the number list, read through the test driver.
int NumberRows() {
    // Used after each listing to check that every row of the page reached the list.
    return driver::List(kMainWindow, kNumberList).rows;
}

void ProcessEvents() {
    driver::ProcessEvents();
}

// The main window with the program's own handlers but no start-up worker; the page at
// `path` on both sites has `rows` numbers.
void PrepareListing(int rows) {
    // Fixtures are cached per row count, so preparing the same Arg again does not rebuild the
    // page.
    static std::map<int, std::string> pages;
    auto [at, added] = pages.try_emplace(rows);
    if (added) at->second = ListingFixture(rows);
    for (const char* path : {"/dl/1.html"})
        sites->primary.Set(path, smsdock::testing::Route::Content(at->second));
    // Foreign pages are served from the gw paths with ListingFixture's second argument set. The
    // primary always answers page 1, while the secondary answers the page named by the row count.
    sites->primary.Set("/gw/1.html", smsdock::testing::Route::Content(ListingFixture(rows, true)));
    sites->secondary.Set("/dl/" + std::to_string(rows) + ".html",
                         smsdock::testing::Route::Content(at->second));
    sites->secondary.Set("/gw/" + std::to_string(rows) + ".html",
                         smsdock::testing::Route::Content(ListingFixture(rows, true)));
    ClearItems(kMainWindow, kPageSelector);
    // The one selector item's data equals rows, the same number that names the secondary site's
    // pages above; for rows = 100 that is /dl/100.html and /gw/100.html.
    AddItem(kMainWindow, kPageSelector, Gbk("第" + std::to_string(rows) + "页"), rows);
    SetCurrentSelection(kMainWindow, kPageSelector, 0);
    // Lets the window handle the selector changes before any timing starts.
    ProcessEvents();
}

// Times one call of routine per iteration; reading the rows, the optional clearing of the selector
// and the draining of events run with the timer paused.
void Listing(benchmark::State& state, void (*routine)(), bool clearSelector) {
    const int rows = static_cast<int>(state.range(0));
    PrepareListing(rows);
    int listed = 0;
    for (auto _ : state) {
        routine();
        state.PauseTiming();
        listed = NumberRows();
        // Only the LoadFirstDomesticPage run clears the selector after each call; the other three
        // keep the item PrepareListing added.
        if (clearSelector) ClearItems(kMainWindow, kPageSelector);
        ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = listed;
    // listed comes from the last iteration only; a mismatch marks the run as an error, which
    // RecordingReporter then leaves out of the figures.
    if (listed != rows) state.SkipWithError("the listing did not show every row of the page");
}

void ListOverHttp(benchmark::State& state) {
    Listing(state, FetchDomesticPage, false);
}
void ListForeignOverHttp(benchmark::State& state) {
    Listing(state, FetchForeignPage, false);
}
void ListOverHttps(benchmark::State& state) {
    Listing(state, LoadFirstDomesticPage, true);
}
void ListForeignOverHttps(benchmark::State& state) {
    Listing(state, SwitchToForeign, false);
}

// The request alone, for the share of the listing that is transport.
void Request(benchmark::State& state, bool https) {
    const int rows = static_cast<int>(state.range(0));
    PrepareListing(rows);
    // HTTPS asks the primary site for page 1, HTTP asks the secondary site for the page named by
    // the row count: the same routes PrepareListing set.
    const Text url(https ? sites->primary.Url("/dl/1.html")
                         : sites->secondary.Url("/dl/" + std::to_string(rows) + ".html"));
    std::size_t size = 0;
    // Only the request is timed; size keeps the body length of the last one.
    for (auto _ : state)
        size = HttpRequest(url).size();
    state.counters["body_bytes"] = static_cast<double>(size);
}
void RequestOverHttp(benchmark::State& state) {
    Request(state, false);
}
void RequestOverHttps(benchmark::State& state) {
    Request(state, true);
}

// Each listing and request runs at 100 and 10000 rows on wall-clock time, since the work spans the
// window layer and the loopback servers; UseRealTime puts /real_time into the run names
// PrintTargets looks up.
BENCHMARK(ListOverHttp)
    ->Name("Listing/FetchDomesticPage/http")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ListOverHttps)
    ->Name("Listing/LoadFirstDomesticPage/https")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ListForeignOverHttp)
    ->Name("Listing/FetchForeignPage/http")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ListForeignOverHttps)
    ->Name("Listing/SwitchToForeign/https")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RequestOverHttp)
    ->Name("HttpRequest/http")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RequestOverHttps)
    ->Name("HttpRequest/https")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Must run before any benchmark: it trusts the test CA, starts both servers, points the program at
// them through environment variables and loads the main window with the program's own event table.
void SetUpMainWindow() {
    smsdock::testing::TrustTestCa();
    sites = new NumberSites();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SMSDOCK_PRIMARY_SITE", sites->primary.Origin().c_str(), 1);
    ::setenv("SMSDOCK_SECONDARY_SITE", sites->secondary.Origin().c_str(), 1);
    // Comes after the setenv calls: Qt reads QT_QPA_PLATFORM when its application starts, and the
    // 0 passed for it keeps a platform the caller has already chosen.
    InitialiseWindowLayer();
    std::vector<EventBinding> events = MainWindowEvents();
    // Dropping the Created binding keeps StartStartupWorker from starting the start-up check
    // thread during the benchmarks.
    std::erase_if(events, [](const EventBinding& b) { return b.event == Event::Created; });
    RegisterWindow(MainWindowDescription(), std::move(events));
    RegisterWindow(UpdatePopupDescription(), {});
    if (!LoadWindow(kMainWindow)) {
        std::fprintf(stderr, "smsdock-bench: the main window could not be loaded\n");
        std::exit(1);
    }
    // Lets the freshly loaded window run its pending events before the first benchmark.
    driver::ProcessEventsFor(300);
}

// ---- Figures against targets ----------------------------------------------------------------

// Keeps the seconds per iteration and the counters of every benchmark as the console shows them.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    struct Figure {
        double seconds = 0;
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Errored runs, such as a listing that missed rows, and runs with no iterations are
            // left out, so PrintTargets finds no figure for them and prints no line.
            if (run.error_occurred || run.iterations == 0) continue;
            // Of the aggregates only the median is recorded; mean, standard deviation and the rest
            // are skipped.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            Figure& f = figures_[run.run_name.str()];
            // A median of repetitions holds its time over the iterations of one repetition, as a
            // single run does.
            f.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters)
                f.counters[name] = counter.value;
        }
        // Recording happens first; the console output itself is unchanged.
        ConsoleReporter::ReportRuns(runs);
    }

    // nullptr when no run of that name was recorded.
    const Figure* Find(const std::string& name) const {
        auto at = figures_.find(name);
        return at == figures_.end() ? nullptr : &at->second;
    }

  private:
    std::map<std::string, Figure> figures_;
};

// Prints a line only for figures that were recorded, giving value, target and whether it was met;
// a benchmark filtered out of the run gets no line.
void PrintTargets(const RecordingReporter& r) {
    std::printf("\n%-44s %14s   %-22s %s\n", "figure", "value", "target", "");
    auto line = [](const std::string& what, double value, const char* unit, const char* target,
                   bool met) {
        std::printf("%-44s %10.2f %-3s   %-22s %s\n", what.c_str(), value, unit, target,
                    met ? "met" : "MISSED");
    };
    // Reads the bytes_per_second counter that SetBytesProcessed adds and divides by 1e6; 0 when
    // the figure is missing, has no time or has no such counter, as with the request benchmarks.
    auto mbps = [&](const std::string& name) -> double {
        const auto* f = r.Find(name);
        return f && f->seconds > 0 ? f->counters.count("bytes_per_second")
                                         ? f->counters.at("bytes_per_second") / 1e6
                                         : 0
                                   : 0;
    };
    // Seconds per iteration times 1e3; 0 for a missing figure.
    auto ms = [&](const std::string& name) -> double {
        const auto* f = r.Find(name);
        return f ? f->seconds * 1e3 : 0;
    };

    if (r.Find("BM_Utf8ToAnsi"))
        line("Utf8ToAnsi, 1 MiB message page", mbps("BM_Utf8ToAnsi"), "MB/s", ">= 200 MB/s",
             mbps("BM_Utf8ToAnsi") >= 200);
    for (const char* page : {"listing_1MiB", "message_1MiB"}) {
        const std::string ours = std::string("SearchAndRead/") + page;
        const std::string naive = std::string("StdRegexSearchAndRead/") + page;
        if (!r.Find(ours)) continue;
        line("Search + submatches, " + std::string(page), mbps(ours), "MB/s", ">= 300 MB/s",
             mbps(ours) >= 300);
        if (r.Find(naive)) {
            // The naive time over ours: std::regex at 50 ms against 4 ms gives 12.5, which meets
            // the 10x target.
            const double ratio = ms(naive) / ms(ours);
            line("  x std::regex (" + std::to_string(mbps(naive)).substr(0, 5) + " MB/s)", ratio,
                 "x", ">= 10x", ratio >= 10);
        }
    }
    if (r.Find("SearchAndRead/listing_256KiB") && r.Find("SearchAndRead/listing_4MiB")) {
        // Met when large-page throughput keeps 80 percent of small-page throughput: 240 MB/s at 4
        // MiB over 300 MB/s at 256 KiB gives 0.8, just met.
        const double kept =
            mbps("SearchAndRead/listing_4MiB") / mbps("SearchAndRead/listing_256KiB");
        line("Search throughput 4 MiB / 256 KiB", kept, "x", ">= 0.8 (linear cost)", kept >= 0.8);
    }
    if (const auto* f = r.Find("FindVerificationCode/message_set"))
        std::printf("%-44s %10.0f %-3s   %-22s\n", "FindVerificationCode, message set",
                    f->counters.count("items_per_second") ? f->counters.at("items_per_second") : 0,
                    "msg/s", "(no target)");
    if (r.Find("BM_MergeCookies"))
        std::printf("%-44s %10.2f %-3s   %-22s\n", "MergeCookies, 100 + 100 cookies",
                    ms("BM_MergeCookies") * 1e3, "us", "(no target)");
    // The listings and requests are timed in real time, which their names carry.
    for (const char* rows : {"100", "10000"}) {
        for (const char* name :
             {"Listing/FetchDomesticPage/http/", "Listing/LoadFirstDomesticPage/https/",
              "Listing/FetchForeignPage/http/", "Listing/SwitchToForeign/https/",
              "HttpRequest/http/", "HttpRequest/https/"}) {
            // For example Listing/FetchDomesticPage/http/100/real_time: the registered name, the
            // Arg and the real-time suffix.
            const std::string full = std::string(name) + rows + "/real_time";
            if (!r.Find(full)) continue;
            // Only the 100-row plain-HTTP domestic listing has a target; the others are printed
            // for reference.
            const bool targeted = full == "Listing/FetchDomesticPage/http/100/real_time";
            if (targeted) {
                line(full, ms(full), "ms", "< 5 ms", ms(full) < 5);
            } else {
                std::printf("%-44s %10.2f %-3s   %-22s\n", full.c_str(), ms(full), "ms",
                            "(reported)");
            }
        }
    }
    // TLS may cost a handshake per listing, not a parse of the trust store per request.
    const std::string plain = "Listing/FetchDomesticPage/http/100/real_time";
    const std::string secure = "Listing/LoadFirstDomesticPage/https/100/real_time";
    if (r.Find(plain) && r.Find(secure)) {
        // For example 6 ms over HTTPS against 2.5 ms over HTTP gives 2.4, within 3x.
        const double ratio = ms(secure) / ms(plain);
        line("listing 100 rows, HTTPS / HTTP", ratio, "x", "<= 3x", ratio <= 3);
    }
    // Pushes the table out before shutdown and the abrupt exit that follows in main.
    std::fflush(stdout);
}

}  // namespace
}  // namespace smsdock::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Stops with status 1 on a flag Google Benchmark does not know, before any window or server is
    // started.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Has to come before the run, since every listing and request benchmark uses the window and
    // the sites.
    smsdock::bench::SetUpMainWindow();
    smsdock::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Runs after all benchmarks, reading the figures the reporter recorded.
    smsdock::bench::PrintTargets(reporter);
    benchmark::Shutdown();
    // Flushes every stream, since the _Exit that follows skips the flushing a normal exit would
    // do.
    std::fflush(nullptr);
    // The window layer and the loopback servers are left to the end of the process.
    std::_Exit(0);
}
