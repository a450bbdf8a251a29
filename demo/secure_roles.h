#pragma once

// How the demo serves the roles that are HTTPS on the real web: the two number sites and the
// article site. Where the build has a TLS library to serve with (Linux, openssl/) they speak TLS
// with a server certificate from the demo's own CA, which lives in the state directory so that
// the CA a user once handed to SmsDock stays valid. The Windows build has none (plain/): there
// they speak plain HTTP, which SmsDock reads just as well. The notice blog is plain HTTP on both,
// as on the real web.

#include <filesystem>
#include <memory>

#include <httplib.h>

namespace smsdock::demo {

class SecureRoles {
  public:
    // Loads or creates what the roles need, in stateDir. Throws std::runtime_error when that
    // cannot be had.
    explicit SecureRoles(const std::filesystem::path& stateDir);
    ~SecureRoles();
    SecureRoles(const SecureRoles&) = delete;
    SecureRoles& operator=(const SecureRoles&) = delete;

    // A server for one of these roles. Throws std::runtime_error when it cannot be set up.
    std::unique_ptr<httplib::Server> NewServer() const;

    // The CA certificate (PEM) SmsDock has to trust to reach them; empty where they are plain.
    const std::filesystem::path& CaFile() const;

  private:
    struct Identity;
    std::unique_ptr<Identity> identity_;
};

// "https" where these roles speak TLS, else "http".
const char* SecureRoleScheme();

// The host every origin names, the notice blog's included.
const char* OriginHost();

}  // namespace smsdock::demo
