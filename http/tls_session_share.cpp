/*
 * Builds the libcurl share handle through which exchanges resume TLS sessions, with one mutex per
 * kind of data libcurl locks. The share's user data is the object itself, so the static Lock and
 * Unlock find their mutex through it.
 */
#include "http/tls_session_share.h"

namespace smsdock {

TlsSessionShare::TlsSessionShare() : share_(curl_share_init()) {
    if (!share_) return;
    const bool ready =
        curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &TlsSessionShare::Lock) == CURLSHE_OK &&
        curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &TlsSessionShare::Unlock) == CURLSHE_OK &&
        curl_share_setopt(share_, CURLSHOPT_USERDATA, this) == CURLSHE_OK &&
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) == CURLSHE_OK;
    // If any option fails, the share is dropped, so get() returns null rather than a
    // half-configured share.
    if (!ready) {
        curl_share_cleanup(share_);
        share_ = nullptr;
    }
}

TlsSessionShare::~TlsSessionShare() {
    // Every easy handle that used the share is gone by now: each exchange keeps its owner alive.
    if (share_) curl_share_cleanup(share_);
}

std::mutex* TlsSessionShare::LockFor(curl_lock_data data) {
    const auto index = static_cast<std::size_t>(data);
    // A kind of data beyond the array gets no lock, and locking it does nothing.
    return index < locks_.size() ? &locks_[index] : nullptr;
}

void TlsSessionShare::Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    if (std::mutex* lock = static_cast<TlsSessionShare*>(self)->LockFor(data)) lock->lock();
}

void TlsSessionShare::Unlock(CURL*, curl_lock_data data, void* self) {
    if (std::mutex* lock = static_cast<TlsSessionShare*>(self)->LockFor(data)) lock->unlock();
}

}  // namespace smsdock
