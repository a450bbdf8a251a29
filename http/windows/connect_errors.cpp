/*
 * Winsock's refused, network-unreachable and host-unreachable codes, in ConnectErrors' initializer
 * order.
 */
#include "http/connect_errors.h"

#include <winsock2.h>

namespace smsdock {

const ConnectErrors& PlatformConnectErrors() {
    static constexpr ConnectErrors errors{WSAECONNREFUSED, WSAENETUNREACH, WSAEHOSTUNREACH};
    return errors;
}

}  // namespace smsdock
