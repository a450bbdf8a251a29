#include "http/tls_trust.h"

#include <filesystem>
#include <system_error>

#include "http/curl_easy.h"
#include "http/utf8_path.h"
#include "state/site_settings.h"

namespace smsdock {

namespace {

// Which file the CA file setting names, and which version of it.
struct CaFileIdentity {
    std::string path;
    bool readable = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};

    bool operator==(const CaFileIdentity&) const = default;
};

CaFileIdentity IdentifyCaFile() {
    CaFileIdentity identity;
    identity.path = CaFileSetting();
    if (identity.path.empty()) return identity;
    const std::filesystem::path file = Utf8Path(identity.path);
    std::error_code error;
    identity.size = std::filesystem::file_size(file, error);
    if (!error) identity.modified = std::filesystem::last_write_time(file, error);
    identity.readable = !error;
    if (error) identity.size = 0;
    return identity;
}

struct TrustCache {
    std::mutex mutex;
    CaFileIdentity identity;
    std::shared_ptr<const TlsTrust> trust;
};

TrustCache& Cache() {
    // libcurl (and its TLS library with it) is set up before the cache exists, so that at exit
    // the cache lets go of its anchors and share before the TLS library's own clean-up runs.
    CurlEasy::InitLibrary();
    static TrustCache cache;
    return cache;
}

}  // namespace

TlsTrust::TlsTrust(std::string extraBundleFile) : anchors_(std::move(extraBundleFile)) {}

std::shared_ptr<const TlsTrust> TlsTrust::Current() {
    const CaFileIdentity identity = IdentifyCaFile();
    TrustCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (!cache.trust || cache.identity != identity) {
        cache.trust = std::make_shared<const TlsTrust>(identity.path);
        cache.identity = identity;
    }
    return cache.trust;
}

void TlsTrust::ApplyTo(CURL* curl) const {
    anchors_.ApplyTo(curl);
    if (sessions_.get()) curl_easy_setopt(curl, CURLOPT_SHARE, sessions_.get());
}

}  // namespace smsdock
