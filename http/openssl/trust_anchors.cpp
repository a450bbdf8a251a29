#include "http/trust_anchors.h"

#include <openssl/ssl.h>

#include "http/openssl/trust_store.h"

namespace smsdock {

struct TrustAnchors::Gathered {
    X509StorePtr store;  // null only when memory ran out
};

TrustAnchors::TrustAnchors(std::string extraBundleFile)
    : extraBundleFile_(std::move(extraBundleFile)) {}

TrustAnchors::~TrustAnchors() = default;

const TrustAnchors::Gathered& TrustAnchors::Get() const {
    std::call_once(gathered_, [this] {
        store_ = std::make_unique<Gathered>(
            Gathered{BuildTrustStore(SystemTrustSources(extraBundleFile_))});
    });
    return *store_;
}

namespace {

// libcurl 7.88 (OpenSSL back end) makes a fresh SSL_CTX for every connection and calls this
// callback on it before the handshake; only afterwards, once the ClientHello is out, does it
// load its CA file and directory into the context's own store and set its verification flags
// there. The shared store therefore goes in as the context's verify store: the handshake checks
// the peer against it alone, and libcurl's later writes land in the context's private store,
// which ApplyTo leaves empty by naming no CA file or directory.
CURLcode OnSslContext(CURL*, void* sslContext, void* store) {
    if (!store) return CURLE_OUT_OF_MEMORY;
    if (SSL_CTX_set1_verify_cert_store(static_cast<SSL_CTX*>(sslContext),
                                       static_cast<X509_STORE*>(store)) != 1) {
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

}  // namespace

void TrustAnchors::ApplyTo(CURL* curl) const {
    curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, Get().store.get());
}

}  // namespace smsdock
