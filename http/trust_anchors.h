#pragma once

// The certificate authorities TLS peers are verified against: the system's, with the file
// SMSDOCK_CA_FILE names added. Gathered once, on the first TLS handshake that needs them, and
// then handed to every handshake explicitly, so that no exchange ever falls back to what the
// TLS library would trust when told nothing. Internal to http/.
//
// The platform's form lives in http/openssl/ (Linux: the system bundle and hashed folder parsed
// into one OpenSSL store) and http/schannel/ (Windows: the Windows root store as PEM, given to
// Schannel with each handle).

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace smsdock {

class TrustAnchors {
  public:
    explicit TrustAnchors(std::string extraBundleFile);
    ~TrustAnchors();
    TrustAnchors(const TrustAnchors&) = delete;
    TrustAnchors& operator=(const TrustAnchors&) = delete;

    // Makes the handle verify peers and host names against these anchors alone. Thread-safe;
    // the anchors must outlive the handle.
    void ApplyTo(CURL* curl) const;

  private:
    struct Gathered;  // the platform's form
    const Gathered& Get() const;

    const std::string extraBundleFile_;
    mutable std::once_flag gathered_;
    mutable std::unique_ptr<Gathered> store_;
};

}  // namespace smsdock
