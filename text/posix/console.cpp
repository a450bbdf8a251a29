/*
 * POSIX side of console.h. Both streams are stdout or stderr, written as raw bytes and flushed. A
 * status line needs only a terminal. Ctrl-C is caught with sigaction so the handler can erase the
 * line before SIGINT ends the process as usual.
 */
#include "text/console.h"

#include <signal.h>
#include <unistd.h>

namespace smsdock {

namespace {

FILE* FileOf(StandardStream stream) {
    return stream == StandardStream::kOut ? stdout : stderr;
}

}  // namespace

void WriteUtf8(StandardStream stream, std::string_view utf8) {
    FILE* file = FileOf(stream);
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fflush(file);
}

bool SupportsStatusLine(StandardStream stream) {
    return isatty(stream == StandardStream::kOut ? STDOUT_FILENO : STDERR_FILENO) == 1;
}

namespace {

void EraseThenEnd(int signal) {
    constexpr char kErase[] = "\r\x1b[K";
    // The handler uses write() rather than stdio because write() is async-signal-safe. Its result
    // is deliberately ignored.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kErase, sizeof kErase - 1);
    ::signal(signal, SIG_DFL);  // the usual end: killed by SIGINT
    raise(signal);
}

}  // namespace

void EraseStatusLineOnInterrupt() {
    struct sigaction action = {};
    action.sa_handler = EraseThenEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace smsdock
