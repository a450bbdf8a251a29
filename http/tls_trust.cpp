#include "http/tls_trust.h"

#include <openssl/ssl.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "http/curl_easy.h"

namespace smsdock {

namespace {

// Which file SMSDOCK_CA_FILE names, and which version of it.
struct CaFileIdentity {
    std::string path;
    bool readable = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};

    bool operator==(const CaFileIdentity&) const = default;
};

CaFileIdentity IdentifyCaFile() {
    const char* variable = std::getenv("SMSDOCK_CA_FILE");
    CaFileIdentity identity;
    identity.path = variable ? variable : "";
    if (identity.path.empty()) return identity;
    std::error_code error;
    identity.size = std::filesystem::file_size(identity.path, error);
    if (!error) identity.modified = std::filesystem::last_write_time(identity.path, error);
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
    // libcurl (and OpenSSL with it) is set up before the cache exists, so that at exit the cache
    // lets go of its store and share before OpenSSL's own clean-up runs.
    CurlEasy::InitLibrary();
    static TrustCache cache;
    return cache;
}

}  // namespace

TlsTrust::TlsTrust(std::string extraBundleFile) : extraBundleFile_(std::move(extraBundleFile)) {}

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

X509_STORE* TlsTrust::Store() const {
    std::call_once(built_,
                   [this] { store_ = BuildTrustStore(SystemTrustSources(extraBundleFile_)); });
    return store_.get();
}

// libcurl 7.88 (OpenSSL back end) makes a fresh SSL_CTX for every connection and calls this
// callback on it before the handshake; only afterwards, once the ClientHello is out, does it
// load its CA file and directory into the context's own store and set its verification flags
// there. The shared store therefore goes in as the context's verify store: the handshake checks
// the peer against it alone, and libcurl's later writes land in the context's private store,
// which ApplyTo leaves empty by naming no CA file or directory.
CURLcode TlsTrust::OnSslContext(CURL*, void* sslContext, void* self) {
    X509_STORE* store = static_cast<const TlsTrust*>(self)->Store();
    if (!store) return CURLE_OUT_OF_MEMORY;
    if (SSL_CTX_set1_verify_cert_store(static_cast<SSL_CTX*>(sslContext), store) != 1) {
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

void TlsTrust::ApplyTo(CURL* curl) const {
    curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &TlsTrust::OnSslContext);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, this);
    if (sessions_.get()) curl_easy_setopt(curl, CURLOPT_SHARE, sessions_.get());
}

}  // namespace smsdock
