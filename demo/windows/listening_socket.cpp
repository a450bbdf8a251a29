#include "demo/listening_socket.h"

#include <winsock2.h>

namespace smsdock::demo {

// Alone: Windows refuses SO_EXCLUSIVEADDRUSE on a socket that has SO_REUSEADDR, which the
// library's default sets first.
void SetListeningSocketOptions(socket_t socket) {
    BOOL yes = TRUE;
    setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes),
               sizeof yes);
}

}  // namespace smsdock::demo
