/*
 * Sets SO_REUSEADDR so a listening port can be bound again while old connections linger.
 */
#include "demo/listening_socket.h"

#include <sys/socket.h>

namespace smsdock::demo {

void SetListeningSocketOptions(socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace smsdock::demo
