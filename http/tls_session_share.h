#pragma once

// A libcurl share handle that lets exchanges on any thread resume each other's TLS sessions,
// and nothing else: no connections, cookies or DNS entries are shared. Internal to http/.

#include <curl/curl.h>

#include <array>
#include <mutex>

namespace smsdock {

class TlsSessionShare {
  public:
    TlsSessionShare();
    ~TlsSessionShare();
    TlsSessionShare(const TlsSessionShare&) = delete;
    TlsSessionShare& operator=(const TlsSessionShare&) = delete;

    // Null when libcurl could not make the share; an exchange then simply resumes nothing.
    CURLSH* get() const { return share_; }

  private:
    std::mutex* LockFor(curl_lock_data data);
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
    static void Unlock(CURL*, curl_lock_data data, void* self);

    // One lock per kind of data libcurl guards (the share's own bookkeeping and the sessions).
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
    CURLSH* share_ = nullptr;
};

}  // namespace smsdock
