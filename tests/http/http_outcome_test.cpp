#include "http/http_outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "http/http_request.h"
#include "http/picture_fetch.h"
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

// What HttpRequest does with the caller's in-out fields and the response it hands back.
enum class Fields {
    kRewritten,  // the request went out: the block that was sent, the response's (or none)
    kUntouched,  // the URL names no host and port to connect to: nothing is written
};

// Every way an exchange ends, against loopback servers. For each, FetchWithOutcome tells how it
// ended; HttpRequest and the picture fetch return exactly the outcome's body (the body whatever
// the status code, empty on every failure); and a server the exchange must not reach never
// receives a request.
TEST(FetchWithOutcomeTest, TellsHowTheExchangeEndedAndEveryFetchKeepsItsBody) {
    testing::TrustTestCa();
    RawHttpServer plain;
    RawHttpServer secure(Scheme::kHttps);
    RawHttpServer wrongHost(Scheme::kHttps, ServerCertificate::kWrongHost);
    RawHttpServer neverReached;
    neverReached.Respond(RawResponse(200, {}, "should not arrive"));
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/";
    const std::int64_t kDefaultLimit = kDefaultTransferLimits.maxBodyBytes;

    struct Case {
        const char* name;
        std::function<std::string()> arrange;  // sets the servers up, returns the URL
        HttpFailure failure;
        int status;
        std::string reason;
        std::string body;
        TransferLimits limits = ProcessTransferLimits();
        const char* caFile = nullptr;  // SMSDOCK_CA_FILE for the case, when not the test CA
        const RawHttpServer* unreached = nullptr;
        Fields fields = Fields::kRewritten;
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
        {"server that never answers",
         [&] {
             plain.NeverAnswer();
             return plain.Url("/");
         },
         HttpFailure::kTimedOut, 0, "timed out", "", QuickLimits()},
        {"server that closes without answering",
         [&] {
             plain.Respond("");
             return plain.Url("/");
         },
         HttpFailure::kOther, 0, "the server closed the connection without answering", ""},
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
         "", ProcessTransferLimits(), nullptr, &wrongHost},
        {"body exactly at the default limit",
         [&] {
             plain.Respond(
                 RawResponse(200, {}, std::string(static_cast<std::size_t>(kDefaultLimit), 'x')));
             return plain.Url("/");
         },
         HttpFailure::kNone, 200, "", std::string(static_cast<std::size_t>(kDefaultLimit), 'x')},
        {"announced body over the limit",
         [&] {
             plain.Respond(RawResponse(200, {}, std::string(1025, 'x')));
             return plain.Url("/");
         },
         HttpFailure::kOther, 200, "response larger than 1 KiB", "", BodyLimit(1024)},
        {"chunked body at the limit",
         [&] {
             plain.Respond("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3e8\r\n" +
                           std::string(1000, 'x') + "\r\n0\r\n\r\n");
             return plain.Url("/");
         },
         HttpFailure::kNone, 200, "", std::string(1000, 'x'), BodyLimit(1000)},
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
             secure.Respond(RawResponse(302, {"Location: " + neverReached.Url("/")}));
             return secure.Url("/");
         },
         HttpFailure::kOther, 302, "redirect from https to plain http refused", "",
         ProcessTransferLimits(), nullptr, &neverReached},
        {"redirect from http to https and back to http",
         [&] {
             secure.Respond(RawResponse(302, {"Location: " + neverReached.Url("/")}));
             plain.Respond(RawResponse(302, {"Location: " + secure.Url("/")}));
             return plain.Url("/");
         },
         HttpFailure::kOther, 302, "redirect from https to plain http refused", "",
         ProcessTransferLimits(), nullptr, &neverReached},
        {"redirect to a URL that is neither http nor https",
         [&] {
             plain.Respond(RawResponse(302, {"Location: file:///etc/passwd"}));
             return plain.Url("/");
         },
         HttpFailure::kOther, 302, "redirect to a URL that is neither http nor https refused", ""},
        {"redirect loop",
         [&] {
             // Each answer closes its connection, as the raw server does.
             plain.Respond(RawResponse(302, {"Location: /again", "Connection: close"}));
             return plain.Url("/");
         },
         HttpFailure::kOther, 302, "more than 20 redirects", ""},
        // URLs the request routine cannot take apart into a host and a port it can connect to.
        {"no usable host", [] { return std::string("http://bad host/"); },
         HttpFailure::kNoConnection, 0, "URL has no usable host or port", "",
         ProcessTransferLimits(), nullptr, nullptr, Fields::kUntouched},
        {"empty URL", [] { return std::string(); }, HttpFailure::kNoConnection, 0,
         "URL has no usable host or port", "", ProcessTransferLimits(), nullptr, nullptr,
         Fields::kUntouched},
        {"query right after the host", [] { return std::string("https://www.example.org?x=1"); },
         HttpFailure::kNoConnection, 0, "URL has no usable host or port", "",
         ProcessTransferLimits(), nullptr, nullptr, Fields::kUntouched},
        {"port out of range", [] { return std::string("http://h:70000/"); },
         HttpFailure::kNoConnection, 0, "URL has no usable host or port", "",
         ProcessTransferLimits(), nullptr, nullptr, Fields::kUntouched},
        {"IPv6 literal",
         [&] { return "http://[::1]:" + std::to_string(neverReached.port()) + "/"; },
         HttpFailure::kNoConnection, 0, "URL has no usable host or port", "",
         ProcessTransferLimits(), nullptr, nullptr, Fields::kUntouched},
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
        EXPECT_EQ(outcome.body.size(), c.body.size());
        EXPECT_TRUE(AsString(outcome.body) == c.body);

        HttpRequestOptions options;
        options.headers = "X-Kept: 1";
        HttpResponseInfo info{.cookies = "stale", .headers = "stale"};
        EXPECT_TRUE(HttpRequest(url, options, &info, c.limits) == outcome.body);
        if (c.fields == Fields::kUntouched) {
            EXPECT_EQ(options.headers, "X-Kept: 1");
            EXPECT_EQ(info.cookies, "stale");
            EXPECT_EQ(info.headers, "stale");
        } else {
            EXPECT_EQ(options.headers.str().rfind("X-Kept: 1\r\nAccept: */*\r\n", 0), 0u)
                << options.headers.str();
            EXPECT_EQ(info.cookies, "");
            // Only a response that arrived whole hands its head back.
            const bool arrived =
                c.failure == HttpFailure::kNone || c.failure == HttpFailure::kHttpStatus;
            EXPECT_EQ(info.headers.empty(), !arrived) << info.headers.str();
        }

        // The picture fetch takes URLs as they stand (user info, IPv6 and all): only its
        // exchanges are compared.
        if (c.fields == Fields::kRewritten) {
            EXPECT_TRUE(FetchPictureBytes(url, c.limits) == outcome.body);
        }
        if (c.unreached) {
            EXPECT_TRUE(c.unreached->Requests().empty());
        }
    }
}

}  // namespace
}  // namespace smsdock
