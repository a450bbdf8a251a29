#include "text/console.h"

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

}  // namespace smsdock
