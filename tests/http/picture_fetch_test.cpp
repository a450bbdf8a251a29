/*
 * Tests FetchPictureBytes against local servers: the exact HTTP/1.0 request it sends over plain
 * and TLS connections, and that it returns the body of any status after following redirects. It
 * also checks that empty, malformed or unreachable URLs give empty bytes and that proxy settings
 * in the environment are ignored. The suite trusts the test CA once, before its first test, so the
 * TLS case can verify the server.
 */
#include "http/picture_fetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/http/exchange_helpers.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/test_server.h"

namespace smsdock {
namespace {

using testing::RawHttpServer;
using testing::RawResponse;
using testing::Route;
using testing::Scheme;
using testing::TestServer;

class PictureFetchTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::TrustTestCa(); }
};

TEST_F(PictureFetchTest, SendsAnHttp10GetWithTheOldAgentAndAcceptOnly) {
    for (bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "tls" : "plain");
        RawHttpServer server(tls ? Scheme::kHttps : Scheme::kHttp);
        // The body holds a NUL byte, so its length of 6 is passed explicitly; the pointer-only
        // constructor would stop at the NUL.
        server.Respond(
            RawResponse(200, {"Content-Type: image/png"}, std::string("\x89PNG\0\1", 6)));

        EXPECT_EQ(AsString(FetchPictureBytes(Text(server.Url("/ad/1.png?v=2")))),
                  std::string("\x89PNG\0\1", 6));

        // Exactly one request must arrive. The header lines are compared as a whole list, so an
        // added, missing or reordered header fails.
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].requestLine, "GET /ad/1.png?v=2 HTTP/1.0");
        EXPECT_EQ(
            requests[0].headerLines,
            (std::vector<std::string>{
                "Host: 127.0.0.1:" + std::to_string(server.port()),
                "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)", "Accept: */*"}));
    }
}

TEST_F(PictureFetchTest, ReturnsTheBodyWhateverTheStatusAndFollowsRedirects) {
    TestServer server;
    Route missing = Route::Content("no picture", "text/plain");
    // A 404 status does not make the fetch empty; its body is still expected.
    missing.status = 404;
    server.Set("/missing.png", missing);
    server.Set("/old.png", Route::Redirect("/missing.png"));

    EXPECT_EQ(AsString(FetchPictureBytes(Text(server.Url("/old.png")))), "no picture");
}

TEST_F(PictureFetchTest, EmptyMalformedOrUnreachableUrlsGiveEmptyBytes) {
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/p.png";
    // Covers an empty URL, a non-ASCII byte string, a non-http scheme, a scheme with no host, a
    // URL with no scheme and a port from ClosedLoopbackPort.
    for (const std::string& url :
         {std::string(""), std::string("\xCE\xDE"), std::string("ftp://127.0.0.1/p"),
          std::string("http://"), std::string("127.0.0.1/p.png"), closed}) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(FetchPictureBytes(Text(url)).empty());
    }
}

// How its exchanges fail (limits, TLS, redirects, servers that hang) is in FetchWithOutcomeTest,
// which runs every case through the picture fetch too.
TEST_F(PictureFetchTest, GoesDirectWhateverTheEnvironmentSays) {
    RawHttpServer proxy;
    TestServer server;
    server.Set("/p.png", Route::Content("picture", "image/png"));
    // The returned object is held to the end of the test so the proxy settings stay in force
    // during the fetch. The proxy recording no request shows that the fetch went direct.
    const auto environment = ProxyEnvironment(proxy.Origin());

    EXPECT_EQ(AsString(FetchPictureBytes(Text(server.Url("/p.png")))), "picture");
    EXPECT_TRUE(proxy.Requests().empty());
}

}  // namespace
}  // namespace smsdock
