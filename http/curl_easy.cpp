/*
 * Runs libcurl's global set-up once per process, whichever thread comes first, then makes the easy
 * handle each CurlEasy owns.
 */
#include "http/curl_easy.h"

#include <mutex>

namespace smsdock {

void CurlEasy::InitLibrary() {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasy::CurlEasy() {
    InitLibrary();
    // A null handle from curl_easy_init leaves the owner false, as its operator bool reports.
    handle_.reset(curl_easy_init());
}

}  // namespace smsdock
