/*
 * Starts the child with CreateProcessW, with standard output and error on two anonymous pipes and
 * standard input on NUL. Its Unicode environment block is built from this process's variables plus
 * the extra ones. One thread per pipe drains output while the main thread waits on the process
 * handle, checking every 50 ms while an interrupt condition is pending. When the condition fires,
 * the child is terminated and the result reports SIGINT. Both readers are joined before the exit
 * code is read, so the result holds all the output.
 */
#include <windows.h>

#include <csignal>
#include <cwctype>
#include <stdexcept>
#include <thread>

#include "tests/support/process_runner.h"

namespace smsdock::testing {
namespace {

// A kernel handle that closes with its owner.
class Handle {
  public:
    Handle() = default;
    // INVALID_HANDLE_VALUE is stored as null, so a failed CreateFileW yields an empty handle and
    // Close never passes it to CloseHandle.
    explicit Handle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    // Gives creation calls such as CreatePipe a slot to write the new handle into.
    HANDLE* out() { return &handle_; }
    void Close() {
        if (handle_) ::CloseHandle(handle_);
        handle_ = nullptr;
    }

  private:
    HANDLE handle_ = nullptr;
};

// A pipe whose write end the child inherits.
struct Pipe {
    Handle read;
    Handle write;
    Pipe() {
        // Both ends are created inheritable, then the read end is made non-inheritable so the
        // child holds only the write end. If the child also held a read end, the pipe would never
        // report its end.
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!::CreatePipe(read.out(), write.out(), &inherit, 0))
            throw std::runtime_error("CreatePipe failed");
        ::SetHandleInformation(read.get(), HANDLE_FLAG_INHERIT, 0);
    }
};

// The first call asks only for the needed length; the second converts into a string of exactly
// that size.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

bool SameName(const std::wstring& entry, const std::wstring& name) {
    // An entry matches only when the character right after the name is '=', so a name that is
    // merely a prefix of the entry's name does not match. Letters are compared without regard to
    // case through towupper.
    if (entry.size() <= name.size() || entry[name.size()] != L'=') return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::towupper(entry[i]) != std::towupper(name[i])) return false;
    return true;
}

// This process's environment block with `extra` set on top (names compared as Windows does,
// without regard to case).
std::wstring EnvironmentBlock(const Environment& extra) {
    std::vector<std::wstring> entries;
    if (wchar_t* block = ::GetEnvironmentStringsW()) {
        for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1)
            entries.emplace_back(entry);
        ::FreeEnvironmentStringsW(block);
    }
    for (const auto& [name, value] : extra) {
        const std::wstring wideName = Wide(name);
        // Every earlier entry for the name, inherited or from a previous extra pair, is removed
        // before the new entry is added.
        std::erase_if(entries, [&](const std::wstring& e) { return SameName(e, wideName); });
        entries.push_back(wideName + L"=" + Wide(value));
    }
    std::wstring block;
    for (const std::wstring& entry : entries)
        block += entry + L'\0';
    // Each entry ends in a null, and the whole block ends in one more.
    block += L'\0';
    return block;
}

// The arguments quoted as the C runtime splits them again.
std::wstring CommandLine(const std::vector<std::string>& argv) {
    std::wstring line;
    for (const std::string& argument : argv) {
        if (!line.empty()) line += L' ';
        line += L'"';
        std::size_t backslashes = 0;
        for (wchar_t c : Wide(argument)) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes are literal unless a quote follows; then they are doubled and one more
            // escapes the quote, so a\"b becomes "a\\\"b".
            line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        line.append(backslashes * 2, L'\\');
        line += L'"';
    }
    return line;
}

// Reads a pipe to its end on a thread of its own.
std::thread Drain(HANDLE pipe, std::string& sink) {
    return std::thread([pipe, &sink] {
        char buffer[4096];
        DWORD n = 0;
        // ReadFile fails or returns zero bytes once every write end is closed, which ends the
        // thread. Reading on separate threads keeps the child from blocking on a full pipe while
        // the main thread waits.
        while (::ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0)
            sink.append(buffer, n);
    });
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const Environment& extra,
                         const InterruptCondition& interruptWhen) {
    Pipe out, err;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // NUL is opened inheritable so that it can serve as the child's standard input.
    Handle input(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = out.write.get();
    startup.hStdError = err.write.get();

    std::wstring commandLine = CommandLine(argv);
    std::wstring environment = EnvironmentBlock(extra);
    PROCESS_INFORMATION process{};
    // The command line goes in as a mutable buffer because CreateProcessW may write into it.
    // Passing TRUE for bInheritHandles hands the three standard handles to the child.
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                          CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                          nullptr, &startup, &process)) {
        throw std::runtime_error("cannot start " + argv.at(0));
    }
    Handle child(process.hProcess);
    // The thread handle is not needed, so it is closed at once.
    Handle(process.hThread).Close();
    // Closing the parent's write ends lets the readers see end of file once the child exits.
    out.write.Close();
    err.write.Close();

    ProcessResult result;
    std::thread outReader = Drain(out.read.get(), result.out);
    std::thread errReader = Drain(err.read.get(), result.err);
    bool interrupted = false;
    while (::WaitForSingleObject(child.get(), interruptWhen && !interrupted ? 50 : INFINITE) ==
           WAIT_TIMEOUT) {
        if (interruptWhen && !interrupted && interruptWhen()) {
            ::TerminateProcess(child.get(), 1);
            interrupted = true;
        }
    }
    outReader.join();
    errReader.join();
    DWORD code = 0;
    ::GetExitCodeProcess(child.get(), &code);
    // Masking to the low eight bits matches what WEXITSTATUS gives on Linux.
    result.exitStatus = interrupted ? -1 : static_cast<int>(code & 0xFF);
    result.signal = interrupted ? SIGINT : 0;
    return result;
}

}  // namespace smsdock::testing
