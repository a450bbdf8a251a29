/*
 * Maps each ServerCertificate to a base name and builds the paths of its .pem certificate and .key
 * file, and of ca.pem, under the folder fixed at build time by SMSDOCK_TEST_CERT_DIR; it also
 * formats loopback origins.
 */
#include "tests/support/test_certificates.h"

#include "tests/support/environment.h"

namespace smsdock::testing {

namespace {

std::string CertFolder() {
    return SMSDOCK_TEST_CERT_DIR;
}

std::string BaseName(ServerCertificate certificate) {
    switch (certificate) {
        case ServerCertificate::kLocalhost:
            return "localhost";
        case ServerCertificate::kWrongHost:
            return "wrong_host";
        case ServerCertificate::kExpired:
            return "expired";
        case ServerCertificate::kUnknownCa:
            return "unknown_ca";
    }
    // Reached only for a value outside the four enumerators, which an enum class can hold by cast;
    // the localhost files are the fallback.
    return "localhost";
}

}  // namespace

std::string LoopbackOrigin(bool tls, int port) {
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
}

std::string TestCaFile() {
    return CertFolder() + "/ca.pem";
}

std::string CertificateFile(ServerCertificate certificate) {
    return CertFolder() + "/" + BaseName(certificate) + ".pem";
}

std::string PrivateKeyFile(ServerCertificate certificate) {
    return CertFolder() + "/" + BaseName(certificate) + ".key";
}

void TrustTestCa() {
    SetEnvironment("SMSDOCK_CA_FILE", TestCaFile());
}

}  // namespace smsdock::testing
