#pragma once

// The operating system's reasons a connection could not be made, as libcurl reports them in
// CURLINFO_OS_ERRNO: errno values on Linux (http/posix/), Winsock errors on Windows
// (http/windows/), so that "connection refused" reads the same on both. Internal to http/.

namespace smsdock {

struct ConnectErrors {
    int refused;
    int networkUnreachable;
    int hostUnreachable;
};

const ConnectErrors& PlatformConnectErrors();

}  // namespace smsdock
