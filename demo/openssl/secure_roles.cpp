#include "demo/secure_roles.h"

#include <stdexcept>

#include "demo/openssl/certificates.h"

namespace smsdock::demo {

struct SecureRoles::Identity {
    TlsIdentity tls;
};

SecureRoles::SecureRoles(const std::filesystem::path& stateDir)
    : identity_(std::make_unique<Identity>(Identity{LoadOrCreateTlsIdentity(stateDir)})) {}

SecureRoles::~SecureRoles() = default;

std::unique_ptr<httplib::Server> SecureRoles::NewServer() const {
    // The server's context takes its own references to the certificate and the key.
    auto server = std::make_unique<httplib::SSLServer>(identity_->tls.serverCertificate.get(),
                                                       identity_->tls.serverKey.get());
    if (!server->is_valid()) throw std::runtime_error("cannot set up TLS for the demo site");
    return server;
}

const std::filesystem::path& SecureRoles::CaFile() const {
    return identity_->tls.caFile;
}

const char* SecureRoleScheme() {
    return "https";
}

// The certificate names both localhost and 127.0.0.1, but Schannel (SmsDock on Windows, reading
// a demo site on Linux) accepts no certificate for an address.
const char* OriginHost() {
    return "localhost";
}

}  // namespace smsdock::demo
