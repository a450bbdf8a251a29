#pragma once

// The options of a role's listening socket, set before it is bound. Each keeps a second demo
// site (or anything else) from sharing a port the first one serves on, which would split the
// requests between the two: the library's own default takes SO_REUSEPORT on Linux, and on
// Windows SO_REUSEADDR, which lets any later socket take the port over.

#include <httplib.h>

namespace smsdock::demo {

// Linux: SO_REUSEADDR only, so that a restarted demo site can bind at once while connections
// of its last run linger in TIME_WAIT. Windows: SO_EXCLUSIVEADDRUSE.
void SetListeningSocketOptions(socket_t socket);

}  // namespace smsdock::demo
