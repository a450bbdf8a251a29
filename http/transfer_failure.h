#pragma once

// Why a libcurl exchange failed, in the words FetchWithOutcome hands on. Internal to http/.

#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "http/http_outcome.h"

namespace smsdock {

// An exchange the transfer's own callbacks ended (libcurl then reports a write error).
enum class TransferAbort {
    kNone,
    kBodyTooLarge,       // the body grew past the limit
    kDowngradeRedirect,  // a redirect from https to plain http
};

// What is known about a failed exchange.
struct FailureFacts {
    CURLcode code = CURLE_OK;
    std::string_view errorText;  // libcurl's error buffer, possibly empty
    int osErrno = 0;             // errno of the failed connect, 0 when none
    TransferAbort abort = TransferAbort::kNone;
    std::string host;   // the host the exchange was trying to reach last
    std::string proxy;  // host:port of the proxy, empty for a direct connection
    std::int64_t maxBodyBytes = 0;
};

struct FailureDescription {
    HttpFailure kind = HttpFailure::kNone;
    std::string reason;
};

FailureDescription DescribeFailure(const FailureFacts& facts);

// "64 MiB", "512 KiB" or "1000 bytes": a body limit as the reason for breaking it states it.
std::string SizeInWords(std::int64_t bytes);

}  // namespace smsdock
