/*
 * Checks DescribeFailure, which turns the facts of a failed libcurl transfer into a failure kind
 * and a one-line reason, for cases a loopback server cannot produce. Each case starts from
 * FailureFacts with only a CURLcode set and fills in further fields through a small lambda.
 */
#include "http/transfer_failure.h"
#include "http/connect_errors.h"

#include <gtest/gtest.h>

namespace smsdock {
namespace {

// The adjust pointer takes captureless lambdas, converted to function pointers; with null, only
// the code is set.
FailureFacts Facts(CURLcode code, void (*adjust)(FailureFacts&) = nullptr) {
    FailureFacts facts;
    facts.code = code;
    if (adjust) adjust(facts);
    return facts;
}

// The failures a loopback server cannot provoke (no name is ever looked up in the tests, and
// nothing is unreachable on the loopback); the others are in FetchWithOutcomeTest.
TEST(DescribeFailureTest, NamesWhatCouldNotBeReachedAndKeepsLibcurlsWordsOnOneLine) {
    struct Case {
        FailureFacts facts;
        HttpFailure kind;
        const char* reason;
    };
    // The proxy case expects only the host in the reason, so "proxy.example:3128" is reported as
    // "proxy.example".
    const Case cases[] = {
        {Facts(CURLE_COULDNT_RESOLVE_HOST, [](FailureFacts& f) { f.host = "numbers.example"; }),
         HttpFailure::kNoConnection, "could not resolve host numbers.example"},
        {Facts(CURLE_COULDNT_RESOLVE_PROXY,
               [](FailureFacts& f) { f.proxy = "proxy.example:3128"; }),
         HttpFailure::kNoConnection, "could not resolve proxy proxy.example"},
        {Facts(CURLE_COULDNT_CONNECT,
               [](FailureFacts& f) { f.osErrno = PlatformConnectErrors().networkUnreachable; }),
         HttpFailure::kNoConnection, "network unreachable"},
        {Facts(CURLE_COULDNT_CONNECT,
               [](FailureFacts& f) { f.osErrno = PlatformConnectErrors().hostUnreachable; }),
         HttpFailure::kNoConnection, "host unreachable"},
        {Facts(CURLE_COULDNT_CONNECT,
               [](FailureFacts& f) { f.errorText = "Failed to connect\r\nsomewhere\n"; }),
         HttpFailure::kNoConnection, "Failed to connect  somewhere"},
        {Facts(CURLE_SSL_CONNECT_ERROR), HttpFailure::kTls, "SSL connect error"},
        {Facts(CURLE_PEER_FAILED_VERIFICATION,
               [](FailureFacts& f) {
                   f.errorText =
                       "schannel: CertGetCertificateChain trust error "
                       "CERT_TRUST_IS_NOT_TIME_VALID";
               }),
         HttpFailure::kTls,
         "certificate refused: schannel: CertGetCertificateChain trust error "
         "CERT_TRUST_IS_NOT_TIME_VALID"},
        {Facts(CURLE_FILESIZE_EXCEEDED,
               [](FailureFacts& f) { f.maxBodyBytes = 64LL * 1024 * 1024; }),
         HttpFailure::kOther, "response larger than 64 MiB"},
        {Facts(CURLE_WRITE_ERROR,
               [](FailureFacts& f) {
                   f.abort = TransferAbort::kBodyTooLarge;
                   f.maxBodyBytes = 1;
               }),
         HttpFailure::kOther, "response larger than 1 byte"},
    };
    for (const Case& c : cases) {
        // Each case is traced by its expected reason.
        SCOPED_TRACE(c.reason);
        const FailureDescription description = DescribeFailure(c.facts);
        EXPECT_EQ(description.kind, c.kind);
        EXPECT_EQ(description.reason, c.reason);
    }
}

}  // namespace
}  // namespace smsdock
