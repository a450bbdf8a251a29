#pragma once

// What the demo site tests share: a scratch state folder, a site on free ports, and pages read
// through SmsDock's own HTTP client, trusting the site's CA where it has one.

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "demo/demo_site.h"
#include "demo/options.h"
#include "http/http_outcome.h"
#include "tests/support/environment.h"
#include "text/text.h"

namespace smsdock::demo::testing {

// A fresh folder under the temporary folder, removed with the object.
class ScratchDir {
  public:
    ScratchDir() {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() /
                ("smsdock-demo-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) path_ = candidate;
        }
        if (path_.empty()) throw std::runtime_error("cannot make a scratch folder");
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline DemoOptions Ephemeral(const std::filesystem::path& stateDir) {
    DemoOptions options;
    options.primaryPort = options.secondaryPort = options.noticePort = options.articlePort = 0;
    options.stateDir = stateDir;
    options.quiet = true;
    return options;
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// SmsDock trusts the CA of site from here on, as SMSDOCK_CA_FILE tells it to.
inline void Trust(const DemoSite& site) {
    if (!site.CaFile().empty()) {
        smsdock::testing::SetEnvironment("SMSDOCK_CA_FILE", Utf8Of(site.CaFile()));
    }
}

struct Answer {
    HttpFailure failure = HttpFailure::kOther;
    int status = 0;
    std::string body;
};

// GET origin + target as SmsDock fetches a page (redirects followed).
inline Answer Fetch(const std::string& origin, const std::string& target) {
    const HttpOutcome outcome = FetchWithOutcome(Text(origin + target));
    return {outcome.failure, outcome.status, std::string(outcome.body.begin(), outcome.body.end())};
}

}  // namespace smsdock::demo::testing
