#include "demo/secure_roles.h"

namespace smsdock::demo {

// Plain HTTP needs nothing, so nothing is kept in the state directory either.
struct SecureRoles::Identity {
    std::filesystem::path noCaFile;
};

SecureRoles::SecureRoles(const std::filesystem::path&) : identity_(std::make_unique<Identity>()) {}

SecureRoles::~SecureRoles() = default;

std::unique_ptr<httplib::Server> SecureRoles::NewServer() const {
    return std::make_unique<httplib::Server>();
}

const std::filesystem::path& SecureRoles::CaFile() const {
    return identity_->noCaFile;
}

const char* SecureRoleScheme() {
    return "http";
}

// The address rather than localhost, which a client may try as ::1 first: the demo listens on
// 127.0.0.1 only, and Windows refuses a connection to a loopback port that nobody listens on
// only after about two seconds of retries.
const char* OriginHost() {
    return "127.0.0.1";
}

}  // namespace smsdock::demo
