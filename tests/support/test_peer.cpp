// smsdock-test-peer: the loopback servers of tests/support in a process of their own, for test
// programs that cannot run them in their own process (the Windows tests under Wine, which have
// no OpenSSL to serve TLS with). Whoever starts it reads where each server listens from the file
// it writes, and sends SIGTERM when done.
//
//   smsdock-test-peer FILE [LIFETIME_SECONDS]
//
// FILE gets one NAME=VALUE line per server (see kServers below) and CA_FILE, the test CA; it is
// written whole (to a temporary name, then renamed) once every server listens. The peer ends by
// itself after LIFETIME_SECONDS (default 1800), should nobody stop it.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/raw_http_server.h"
#include "tests/support/test_certificates.h"
#include "tests/support/test_server.h"

namespace smsdock::testing {
namespace {

// The body limit the peer's size routes are cut for; the tests use the same.
constexpr std::size_t kBodyLimit = 1024;

// An HTTPS origin by host name: Schannel (Windows) takes no certificate for an address.
std::string NamedOrigin(int port) {
    return "https://localhost:" + std::to_string(port);
}

// The request exactly as it arrived: request line and header lines, each ended by CRLF.
std::string Echo(const RawRequest& request) {
    std::string wire = request.requestLine + "\r\n";
    for (const std::string& line : request.headerLines)
        wire += line + "\r\n";
    return RawResponse(200, {"Content-Type: text/plain"}, wire);
}

int ClosedPort() {
    RawHttpServer probe;
    return probe.port();  // free again once the probe is gone
}

volatile sig_atomic_t stopRequested = 0;

void OnStop(int) {
    stopRequested = 1;
}

int Run(const std::filesystem::path& file, int lifetimeSeconds) {
    TestServer plain;
    plain.Set("/hello", Route::Content("hello", "text/plain"));
    Route sized;
    sized.generatedSize = kBodyLimit;
    plain.Set("/sized", sized);
    Route oversized;
    oversized.generatedSize = kBodyLimit + 1;
    plain.Set("/oversized", oversized);
    Route chunkedOversized = oversized;
    chunkedOversized.chunked = true;
    plain.Set("/chunked-oversized", chunkedOversized);

    RawHttpServer echo;
    echo.Respond(Echo);
    RawHttpServer silent;
    silent.NeverAnswer();

    TestServer secure(Scheme::kHttps);
    secure.Set("/hello", Route::Content("hello", "text/plain"));
    secure.Set("/to-plain", Route::Redirect(plain.Url("/hello")));
    TestServer wrongHost(Scheme::kHttps, ServerCertificate::kWrongHost);
    TestServer expired(Scheme::kHttps, ServerCertificate::kExpired);
    TestServer unknownCa(Scheme::kHttps, ServerCertificate::kUnknownCa);
    for (TestServer* server : {&wrongHost, &expired, &unknownCa})
        server->Set("/hello", Route::Content("hello", "text/plain"));

    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial);
        out << "HTTP=" << plain.Origin() << "\n"
            << "ECHO=" << echo.Origin() << "\n"
            << "SILENT=" << silent.Origin() << "\n"
            << "CLOSED=" << LoopbackOrigin(false, ClosedPort()) << "\n"
            << "HTTPS=" << NamedOrigin(secure.port()) << "\n"
            << "HTTPS_WRONG_HOST=" << NamedOrigin(wrongHost.port()) << "\n"
            << "HTTPS_EXPIRED=" << NamedOrigin(expired.port()) << "\n"
            << "HTTPS_UNKNOWN_CA=" << NamedOrigin(unknownCa.port()) << "\n"
            << "CA_FILE=" << TestCaFile() << "\n"
            << "BODY_LIMIT=" << kBodyLimit << "\n";
        if (!out) return 1;
    }
    std::filesystem::rename(partial, file);

    signal(SIGTERM, OnStop);
    signal(SIGINT, OnStop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(lifetimeSeconds);
    while (!stopRequested && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::filesystem::remove(file);
    return 0;
}

}  // namespace
}  // namespace smsdock::testing

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [LIFETIME_SECONDS]\n", argv[0]);
        return 2;
    }
    const int lifetime = argc == 3 ? std::atoi(argv[2]) : 1800;
    return smsdock::testing::Run(argv[1], lifetime > 0 ? lifetime : 1800);
}
