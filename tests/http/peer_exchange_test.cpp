// The HTTP client against smsdock-test-peer, the loopback servers in a process of their own
// (tests/support/test_peer.cpp): the same cases on Linux (OpenSSL) and, under Wine, on Windows
// (Schannel, Winsock), where a test program cannot serve TLS itself. The peer's file is named by
// SMSDOCK_TEST_PEER_FILE (the ctest fixture "test_peer" starts the peer and sets it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "http/http_outcome.h"
#include "http/http_request.h"
#include "tests/support/environment.h"

namespace smsdock {
namespace {

// Key/value pairs read from the peer's file. The tests below look up keys such as HTTPS, CA_FILE,
// BODY_LIMIT and the other server names.
struct Peer {
    std::map<std::string, std::string> values;

    // An unknown key returns a reference to a function-local static empty string, so the reference
    // stays valid. A missing key therefore reads as empty, which SetUp uses to detect an absent
    // peer.
    const std::string& Value(const std::string& name) const {
        static const std::string none;
        const auto found = values.find(name);
        return found == values.end() ? none : found->second;
    }
    // The server's value is used as given and the path is appended to it, so an unknown server
    // name yields just the path.
    std::string Url(const std::string& server, const std::string& path) const {
        return Value(server) + path;
    }
};

// Reads one "name=value" per line, split at the first '=', so "A=b=c" gives name "A" and value
// "b=c". Lines without '=' are skipped, and a repeated name keeps its last value. With the
// variable unset the stream opens "", which fails and leaves an empty Peer.
Peer LoadPeer() {
    Peer peer;
    const char* file = std::getenv("SMSDOCK_TEST_PEER_FILE");
    std::ifstream in(file ? file : "");
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            peer.values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return peer;
}

const Peer& ThePeer() {
    // Loaded once, on first use, and shared by every test, so a later change to the variable or
    // the file is not seen.
    static const Peer peer = LoadPeer();
    return peer;
}

class PeerExchangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Stops the test before any case runs when the file could not be read or lacks the HTTPS
        // entry.
        ASSERT_FALSE(ThePeer().Value("HTTPS").empty())
            << "no peer: SMSDOCK_TEST_PEER_FILE names no file written by smsdock-test-peer";
        // Points the client at the peer's CA for this test only; TearDown removes the variable so
        // that later tests do not inherit the trust.
        testing::SetEnvironment("SMSDOCK_CA_FILE", ThePeer().Value("CA_FILE"));
    }
    void TearDown() override { testing::UnsetEnvironment("SMSDOCK_CA_FILE"); }
};

std::string AsString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// One-second timeouts keep the SILENT case short. The body limit comes from the peer, so the
// /sized and /oversized cases sit on either side of it. std::stoll throws if BODY_LIMIT is missing
// or not a number.
TransferLimits Quick() {
    TransferLimits limits;
    limits.connectTimeout = std::chrono::seconds(1);
    limits.exchangeTimeout = std::chrono::seconds(1);
    limits.maxBodyBytes = std::stoll(ThePeer().Value("BODY_LIMIT"));
    return limits;
}

TEST_F(PeerExchangeTest, VerifiesEveryCertificateAgainstTheTrustedCasAndTheHostName) {
    struct Case {
        const char* server;
        bool trusted;
    };
    const Case cases[] = {
        {"HTTPS", true},
        {"HTTPS_WRONG_HOST", false},
        {"HTTPS_EXPIRED", false},
        {"HTTPS_UNKNOWN_CA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        const HttpOutcome outcome = FetchWithOutcome(Text(ThePeer().Url(c.server, "/hello")));
        if (c.trusted) {
            EXPECT_EQ(outcome.failure, HttpFailure::kNone) << outcome.reason;
            EXPECT_EQ(AsString(outcome.body), "hello");
        } else {
            EXPECT_EQ(outcome.failure, HttpFailure::kTls);
            // rfind with position 0 can only match at index 0, so this is a prefix test on the
            // reason.
            EXPECT_EQ(outcome.reason.rfind("certificate refused: ", 0), 0u) << outcome.reason;
            EXPECT_TRUE(outcome.body.empty());
        }
    }

    // Without the test CA the system's CAs alone decide, and none of them issued it: the
    // TLS library's own defaults (which under Wine take anything) never stand in.
    testing::UnsetEnvironment("SMSDOCK_CA_FILE");
    const HttpOutcome untrusted = FetchWithOutcome(Text(ThePeer().Url("HTTPS", "/hello")));
    EXPECT_EQ(untrusted.failure, HttpFailure::kTls) << untrusted.reason;
}

TEST_F(PeerExchangeTest, FailsWithTheSameKindsAndReasonsOnEveryPlatform) {
    struct Case {
        const char* server;
        const char* path;
        HttpFailure failure;
        const char* reason;
        std::size_t bodySize;
    };
    // The limit is shown in whole KiB, for example a limit of 65536 bytes gives "response larger
    // than 64 KiB".
    const std::string overLimit =
        "response larger than " + std::to_string(Quick().maxBodyBytes / 1024) + " KiB";
    const Case cases[] = {
        {"HTTP", "/hello", HttpFailure::kNone, "", 5},
        {"HTTP", "/sized", HttpFailure::kNone, "", static_cast<std::size_t>(Quick().maxBodyBytes)},
        {"HTTP", "/oversized", HttpFailure::kOther, overLimit.c_str(), 0},
        {"HTTP", "/chunked-oversized", HttpFailure::kOther, overLimit.c_str(), 0},
        {"HTTP", "/missing", HttpFailure::kHttpStatus, "HTTP 404", 0},
        {"CLOSED", "/", HttpFailure::kNoConnection, "connection refused", 0},
        {"SILENT", "/", HttpFailure::kTimedOut, "timed out", 0},
        {"HTTPS", "/to-plain", HttpFailure::kOther, "redirect from https to plain http refused", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.server) + c.path);
        const HttpOutcome outcome =
            FetchWithOutcome(Text(ThePeer().Url(c.server, c.path)), Quick());
        EXPECT_EQ(outcome.failure, c.failure);
        EXPECT_EQ(outcome.reason, c.reason);
        // Body size is checked for every kind except HTTP-status failures, whose body is left
        // unchecked.
        if (c.failure != HttpFailure::kHttpStatus) {
            EXPECT_EQ(outcome.body.size(), c.bodySize);
        }
    }
}

TEST_F(PeerExchangeTest, SendsTheSameRequestLinesOnEveryPlatform) {
    const std::string url = ThePeer().Url("ECHO", "/dl/1.html");
    const std::string host =
        url.substr(std::string("http://").size(), url.find('/', std::string("http://").size()) - 7);
    // The ECHO server's answer is compared with the exact request head, so any platform difference
    // in header order, spelling or line endings fails here.
    EXPECT_EQ(AsString(HttpRequest(Text(url))),
              "GET /dl/1.html HTTP/1.1\r\n"
              "Host: " +
                  host +
                  "\r\n"
                  "User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)\r\n"
                  "Accept: */*\r\n"
                  "Referer: " +
                  url +
                  "\r\n"
                  "Accept-Language: zh-cn\r\n");
}

}  // namespace
}  // namespace smsdock
