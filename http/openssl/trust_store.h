#pragma once

// The certificates TLS peers are verified against, parsed into one OpenSSL store. Internal to
// http/.

#include <openssl/x509.h>

#include <memory>
#include <string>

namespace smsdock {

struct X509StoreRelease {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
using X509StorePtr = std::unique_ptr<X509_STORE, X509StoreRelease>;

// Where trusted certificates come from; an empty entry is left out.
struct TrustSources {
    std::string bundleFile;  // PEM file of CA certificates, parsed whole when the store is built
    std::string certificateDir;   // hashed directory, looked up when a chain needs an issuer
    std::string extraBundleFile;  // PEM file added to the others (SMSDOCK_CA_FILE)
};

// The bundle and directory libcurl verifies against when told nothing (on Debian
// /etc/ssl/certs/ca-certificates.crt and /etc/ssl/certs), with extraBundleFile added.
TrustSources SystemTrustSources(const std::string& extraBundleFile);

// A store holding sources, with the verification flags libcurl gives its own store: issuers
// from the store are tried first, and a certificate of the store ends a chain even when it is
// not self-signed. A source that cannot be read is left out. Null only when memory ran out.
X509StorePtr BuildTrustStore(const TrustSources& sources);

}  // namespace smsdock
