#pragma once

// What every TLS exchange of the process verifies peers against, and the TLS sessions they
// resume. Internal to http/.
//
// The trust anchors (the system's CAs and the file SMSDOCK_CA_FILE names, in the environment
// or the settings file; see
// http/trust_anchors.h) are gathered once, on the first TLS handshake, and then handed to every
// handshake on any thread instead of each handle reading them again. They are gathered anew
// only when SMSDOCK_CA_FILE comes to name another file, or the file changes.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "http/tls_session_share.h"
#include "http/trust_anchors.h"

namespace smsdock {

class TlsTrust {
  public:
    explicit TlsTrust(std::string extraBundleFile);
    TlsTrust(const TlsTrust&) = delete;
    TlsTrust& operator=(const TlsTrust&) = delete;

    // The trust for the current value of SMSDOCK_CA_FILE. Thread-safe; the caller holds it for
    // as long as a handle it was applied to lives.
    static std::shared_ptr<const TlsTrust> Current();

    // Makes the handle verify peers against this trust's anchors alone and resume the sessions
    // made under it. Each exchange still opens a connection of its own.
    void ApplyTo(CURL* curl) const;

  private:
    TrustAnchors anchors_;
    // A resumed session skips the certificate check, so sessions made under one trust store
    // are never offered under another: each trust has its own.
    TlsSessionShare sessions_;
};

}  // namespace smsdock
