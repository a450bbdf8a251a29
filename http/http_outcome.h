#pragma once

// FetchWithOutcome: the default GET of HttpRequest(url), with the reason it failed. For callers
// that must tell the user why a page could not be read (the command-line tool); the window
// layer keeps to HttpRequest, whose result this call's body always equals.

#include <string>

#include "http/transfer_limits.h"
#include "text/text.h"

namespace smsdock {

enum class HttpFailure {
    kNone,          // the response arrived whole with a status below 400
    kNoConnection,  // refused, host not found, unreachable, or a URL with no usable host/port
    kTls,           // the TLS handshake failed or the certificate was refused
    kTimedOut,      // the connect or exchange time limit ran out
    kHttpStatus,    // the response arrived whole with a status of 400 or more
    kOther,         // a limit broken, a refused redirect, a broken or missing response
};

struct HttpOutcome {
    // Exactly what HttpRequest(url) returns: the body whatever the status code, empty when the
    // exchange failed (every failure but kHttpStatus).
    Bytes body;
    // The status code of the last response whose head arrived; 0 when none did.
    int status = 0;
    HttpFailure failure = HttpFailure::kNone;
    // One line of English for "cannot read URL: <reason>", empty for kNone: "connection
    // refused", "could not resolve host NAME", "timed out", "HTTP 404", libcurl's own words for
    // a TLS failure ("SSL certificate problem: ..."), "response larger than 64 MiB", ...
    std::string reason;
};

// Performs the same GET as HttpRequest(url) (same request line, header lines, limits, TLS rules
// and redirects) and tells how it ended.
HttpOutcome FetchWithOutcome(const Text& url,
                             const TransferLimits& limits = ProcessTransferLimits());

}  // namespace smsdock
