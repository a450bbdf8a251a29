/*
 * Names the POSIX errno codes for refused, network-unreachable and host-unreachable connects.
 */
#include "http/connect_errors.h"

#include <cerrno>

namespace smsdock {

const ConnectErrors& PlatformConnectErrors() {
    static constexpr ConnectErrors errors{ECONNREFUSED, ENETUNREACH, EHOSTUNREACH};
    return errors;
}

}  // namespace smsdock
