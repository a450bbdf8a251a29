/*
 * Turns what is known about a failed libcurl exchange into an HttpFailure kind and a one-line
 * reason. DescribeFailure checks the transfer's own aborts first, then certificate refusal, then
 * the other TLS codes, then the remaining codes one by one. Any code it does not recognise falls
 * back to libcurl's own words under kOther.
 */
#include "http/transfer_failure.h"

#include "http/connect_errors.h"
#include "http/transfer_limits.h"

namespace smsdock {

namespace {

// CURLE_PEER_FAILED_VERIFICATION is listed here too, but DescribeFailure tests it first so that
// its reason gets a prefix.
bool IsTlsFailure(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return true;
        default:
            return false;
    }
}

// libcurl's own words for the failure, on one line; its generic text when the buffer is empty.
std::string LibcurlWords(const FailureFacts& facts) {
    // CR and LF become spaces and trailing spaces are dropped, so "bad cert\r\n" ends as "bad
    // cert"; leading spaces stay.
    std::string words(facts.errorText.empty() ? curl_easy_strerror(facts.code) : facts.errorText);
    for (char& c : words)
        if (c == '\r' || c == '\n') c = ' ';
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

std::string ConnectFailure(const FailureFacts& facts) {
    const ConnectErrors& errors = PlatformConnectErrors();
    // An errno matching the platform's refused or unreachable code gets fixed words; any other
    // errno gets libcurl's words.
    if (facts.osErrno == errors.refused) return "connection refused";
    if (facts.osErrno == errors.networkUnreachable) return "network unreachable";
    if (facts.osErrno == errors.hostUnreachable) return "host unreachable";
    return LibcurlWords(facts);
}

// The host of "host:port" (an IPv6 address in brackets keeps them).
std::string HostOfProxy(const std::string& proxy) {
    // Splits at the last colon unless a ']' follows it: "host:8080" gives "host", "[::1]:3128"
    // gives "[::1]", and "[::1]" with no port stays whole.
    const auto colon = proxy.rfind(':');
    if (colon == std::string::npos || proxy.find(']', colon) != std::string::npos) return proxy;
    return proxy.substr(0, colon);
}

}  // namespace

std::string SizeInWords(std::int64_t bytes) {
    constexpr std::int64_t kKiB = 1024;
    constexpr std::int64_t kMiB = 1024 * kKiB;
    // Whole MiB first, then whole KiB, else a plain count: 67108864 gives "64 MiB", 1536 gives
    // "1536 bytes", and 1 gives "1 byte"; zero and negatives skip the units.
    if (bytes > 0 && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes > 0 && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

FailureDescription DescribeFailure(const FailureFacts& facts) {
    using enum HttpFailure;
    // Abort flags come before the code, because a callback's abort reaches libcurl only as a write
    // error; CURLE_FILESIZE_EXCEEDED counts as the same body-limit breach.
    if (facts.abort == TransferAbort::kBodyTooLarge || facts.code == CURLE_FILESIZE_EXCEEDED) {
        return {kOther, "response larger than " + SizeInWords(facts.maxBodyBytes)};
    }
    if (facts.abort == TransferAbort::kDowngradeRedirect) {
        return {kOther, "redirect from https to plain http refused"};
    }
    if (facts.code == CURLE_PEER_FAILED_VERIFICATION) {
        // The TLS libraries word this differently on each platform (OpenSSL, Schannel); the
        // common start says what happened in plain words.
        return {kTls, "certificate refused: " + LibcurlWords(facts)};
    }
    if (IsTlsFailure(facts.code)) return {kTls, LibcurlWords(facts)};
    switch (facts.code) {
        // Reached only when no abort was flagged, so the result is kNone with an empty reason.
        case CURLE_OK:
            return {kNone, ""};
        case CURLE_COULDNT_RESOLVE_HOST:
            return {kNoConnection, "could not resolve host " + facts.host};
        case CURLE_COULDNT_RESOLVE_PROXY:
            return {kNoConnection, "could not resolve proxy " + HostOfProxy(facts.proxy)};
        case CURLE_COULDNT_CONNECT:
            return {kNoConnection, ConnectFailure(facts)};
        case CURLE_OPERATION_TIMEDOUT:
            return {kTimedOut, "timed out"};
        case CURLE_TOO_MANY_REDIRECTS:
            return {kOther, "more than " + std::to_string(kMaxRedirects) + " redirects"};
        case CURLE_UNSUPPORTED_PROTOCOL:
            // The first URL is always http or https; only a redirect can lead elsewhere.
            return {kOther, "redirect to a URL that is neither http nor https refused"};
        case CURLE_GOT_NOTHING:
            return {kOther, "the server closed the connection without answering"};
        case CURLE_PARTIAL_FILE:
            return {kOther, "response cut short: " + LibcurlWords(facts)};
        default:
            return {kOther, LibcurlWords(facts)};
    }
}

}  // namespace smsdock
