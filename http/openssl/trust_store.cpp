#include "http/openssl/trust_store.h"

#include <curl/curl.h>
#include <openssl/err.h>

#include "http/curl_easy.h"

namespace smsdock {

namespace {

// Debian's libcurl is built with these; they stand in when the library does not name its own.
constexpr const char* kDebianBundle = "/etc/ssl/certs/ca-certificates.crt";
constexpr const char* kDebianDirectory = "/etc/ssl/certs";

std::string DefaultLocation(CURLINFO what, const char* fallback) {
    CurlEasy easy;
    const char* location = nullptr;
    if (!easy || curl_easy_getinfo(easy.get(), what, &location) != CURLE_OK || !location) {
        return fallback;
    }
    return location;
}

}  // namespace

TrustSources SystemTrustSources(const std::string& extraBundleFile) {
    return {DefaultLocation(CURLINFO_CAINFO, kDebianBundle),
            DefaultLocation(CURLINFO_CAPATH, kDebianDirectory), extraBundleFile};
}

X509StorePtr BuildTrustStore(const TrustSources& sources) {
    X509StorePtr store(X509_STORE_new());
    if (!store) return store;
    for (const std::string& file : {sources.bundleFile, sources.extraBundleFile}) {
        if (!file.empty()) X509_STORE_load_file(store.get(), file.c_str());
    }
    if (!sources.certificateDir.empty()) {
        X509_STORE_load_path(store.get(), sources.certificateDir.c_str());
    }
    ERR_clear_error();  // an unreadable source leaves the others in place
    X509_STORE_set_flags(store.get(), X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
    return store;
}

}  // namespace smsdock
