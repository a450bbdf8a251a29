#include "http/http_outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "http/http_request.h"
#include "tests/http/exchange_helpers.h"
#include "tests/support/raw_http_server.h"

namespace smsdock {
namespace {

using testing::RawHttpServer;
using testing::RawRequest;
using testing::RawResponse;
using testing::Scheme;
using testing::ServerCertificate;

TransferLimits BodyLimit(std::int64_t bytes) {
    TransferLimits limits;
    limits.maxBodyBytes = bytes;
    return limits;
}

// Every way the default GET ends, against loopback servers: the outcome's body is always what
// HttpRequest gives for the same URL and limits.
TEST(FetchWithOutcomeTest, TellsHowTheDefaultGetEndedAndKeepsHttpRequestsBody) {
    testing::TrustTestCa();
    RawHttpServer plain;
    RawHttpServer secure(Scheme::kHttps);
    RawHttpServer wrongHost(Scheme::kHttps, ServerCertificate::kWrongHost);
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/";

    struct Case {
        const char* name;
        std::function<std::string()> arrange;  // sets the servers up, returns the URL
        HttpFailure failure;
        int status;
        std::string reason;
        std::string body;
        TransferLimits limits = ProcessTransferLimits();
        const char* caFile = nullptr;  // SMSDOCK_CA_FILE for the case, when not the test CA
    };
    const Case cases[] = {
        {"200",
         [&] {
             plain.Respond(RawResponse(200, {}, "page"));
             return plain.Url("/dl/1.html");
         },
         HttpFailure::kNone, 200, "", "page"},
        {"404 with a body",
         [&] {
             plain.Respond(RawResponse(404, {}, "no such page"));
             return plain.Url("/x");
         },
         HttpFailure::kHttpStatus, 404, "HTTP 404", "no such page"},
        {"500 with a body over TLS",
         [&] {
             secure.Respond(RawResponse(500, {}, "broken"));
             return secure.Url("/x");
         },
         HttpFailure::kHttpStatus, 500, "HTTP 500", "broken"},
        {"refused port", [&] { return refused; }, HttpFailure::kNoConnection, 0,
         "connection refused", ""},
        {"no usable host", [] { return std::string("http://bad host/"); },
         HttpFailure::kNoConnection, 0, "URL has no usable host or port", ""},
        {"server that never answers",
         [&] {
             plain.NeverAnswer();
             return plain.Url("/");
         },
         HttpFailure::kTimedOut, 0, "timed out", "", QuickLimits()},
        {"CA not trusted",
         [&] {
             secure.Respond(RawResponse(200, {}, "secret"));
             return secure.Url("/");
         },
         HttpFailure::kTls, 0,
         "certificate refused: SSL certificate problem: unable to get local issuer certificate", "",
         ProcessTransferLimits(), ""},
        {"certificate for another host", [&] { return wrongHost.Url("/"); }, HttpFailure::kTls, 0,
         "certificate refused: SSL: no alternative certificate subject name matches target host "
         "name '127.0.0.1'",
         ""},
        {"announced body over the limit",
         [&] {
             plain.Respond(RawResponse(200, {}, std::string(1025, 'x')));
             return plain.Url("/");
         },
         HttpFailure::kOther, 200, "response larger than 1 KiB", "", BodyLimit(1024)},
        {"chunked body over the limit",
         [&] {
             plain.Stream("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                          "100\r\n" + std::string(256, 'x') + "\r\n");
             return plain.Url("/");
         },
         HttpFailure::kOther, 200, "response larger than 1000 bytes", "", BodyLimit(1000)},
        {"body cut short",
         [&] {
             plain.Respond("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten b");
             return plain.Url("/");
         },
         HttpFailure::kOther, 200,
         "response cut short: transfer closed with 90 bytes remaining to read", ""},
        {"redirect from https to http",
         [&] {
             secure.Respond(RawResponse(302, {"Location: " + plain.Url("/")}));
             return secure.Url("/");
         },
         HttpFailure::kOther, 302, "redirect from https to plain http refused", ""},
        {"redirect loop",
         [&] {
             // Each answer closes its connection, as the raw server does.
             plain.Respond(RawResponse(302, {"Location: /again", "Connection: close"}));
             return plain.Url("/");
         },
         HttpFailure::kOther, 302, "more than 20 redirects", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment trust{
            {"SMSDOCK_CA_FILE", c.caFile ? c.caFile : testing::TestCaFile()}};
        const Text url(c.arrange());

        const HttpOutcome outcome = FetchWithOutcome(url, c.limits);

        EXPECT_EQ(outcome.failure, c.failure);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.reason, c.reason);
        EXPECT_EQ(AsString(outcome.body), c.body);
        EXPECT_EQ(outcome.body, HttpRequest(url, HttpRequestOptions{}, nullptr, c.limits));
    }
}

}  // namespace
}  // namespace smsdock
