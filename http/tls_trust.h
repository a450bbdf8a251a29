#pragma once

// What every TLS exchange of the process verifies peers against, and the TLS sessions they
// resume. Internal to http/.
//
// The trust store (the system's CA bundle and directory, and the file SMSDOCK_CA_FILE names) is
// parsed once, on the first TLS handshake, and then handed to every handshake on any thread
// instead of each handle parsing the bundle again. It is rebuilt only when SMSDOCK_CA_FILE comes
// to name another file, or the file changes.

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "http/tls_session_share.h"
#include "http/trust_store.h"

namespace smsdock {

class TlsTrust {
  public:
    explicit TlsTrust(std::string extraBundleFile);
    TlsTrust(const TlsTrust&) = delete;
    TlsTrust& operator=(const TlsTrust&) = delete;

    // The trust for the current value of SMSDOCK_CA_FILE. Thread-safe; the caller holds it for
    // as long as a handle it was applied to lives.
    static std::shared_ptr<const TlsTrust> Current();

    // Makes the handle verify peers against this trust's store alone and resume the sessions
    // made under it. Each exchange still opens a connection of its own.
    void ApplyTo(CURL* curl) const;

  private:
    static CURLcode OnSslContext(CURL*, void* sslContext, void* self);
    // Built on first use; null only when memory ran out.
    X509_STORE* Store() const;

    const std::string extraBundleFile_;
    mutable std::once_flag built_;
    mutable X509StorePtr store_;
    // A resumed session skips the certificate check, so sessions made under one trust store
    // are never offered under another: each trust has its own.
    TlsSessionShare sessions_;
};

}  // namespace smsdock
