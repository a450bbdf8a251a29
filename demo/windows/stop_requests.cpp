#include "demo/stop_requests.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace smsdock::demo {
namespace {

// A kernel object's handle, closed with the object.
class OwnedHandle {
  public:
    explicit OwnedHandle(HANDLE handle = nullptr) : handle_(handle) {}
    ~OwnedHandle() {
        if (handle_) CloseHandle(handle_);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// A console control handler is given no context, so the two events it works with belong to the
// process: one set when a stop request arrives, one set once the demo site has stopped.
struct ConsoleEvents {
    OwnedHandle stopRequested{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OwnedHandle stopped{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

const ConsoleEvents& Events() {
    static const ConsoleEvents events;
    return events;
}

// Windows ends the process as soon as the handler returns from these, so the handler first
// waits for the sites to stop and the env file to go (the system allows five seconds).
bool EndsTheProcess(DWORD event) {
    return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}

BOOL WINAPI OnConsoleControl(DWORD event) {
    SetEvent(Events().stopRequested.get());
    if (EndsTheProcess(event)) WaitForSingleObject(Events().stopped.get(), 4000);
    return TRUE;
}

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return std::wstring();
    const int size = static_cast<int>(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), needed);
    return wide;
}

// One argument as the C runtime's command-line parsing (and CommandLineToArgvW) reads it back:
// quoted when it holds a blank or a quote or is empty; backslashes doubled before a quote.
std::wstring QuotedArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::string ErrorWords(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return "no such program";
        case ERROR_ACCESS_DENIED:
            return "access denied";
        case ERROR_BAD_EXE_FORMAT:
            return "not a Windows program";
        default:
            return "Windows error " + std::to_string(error);
    }
}

}  // namespace

StopRequests::StopRequests() {
    Events();
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

StopRequests::~StopRequests() {
    SetEvent(Events().stopped.get());
}

void StopRequests::Wait() {
    WaitForSingleObject(Events().stopRequested.get(), INFINITE);
}

std::optional<int> StopRequests::RunUntilEnd(const std::vector<std::string>& command,
                                             const EnvironmentValues& environment) {
    // Set in this process, which the program inherits them from.
    for (const auto& [name, value] : environment)
        SetEnvironmentVariableW(Wide(name).c_str(), Wide(value).c_str());
    std::wstring commandLine;
    for (const std::string& argument : command) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += QuotedArgument(Wide(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Handles inherited: a console program run with its output redirected writes where this
    // one does. The sites' listening sockets are made not inheritable.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &started)) {
        throw std::runtime_error("cannot run " + command.at(0) + ": " + ErrorWords(GetLastError()));
    }
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
    const HANDLE awaited[] = {process.get(), Events().stopRequested.get()};
    if (WaitForMultipleObjects(2, awaited, FALSE, INFINITE) != WAIT_OBJECT_0) return std::nullopt;
    DWORD status = 0;
    GetExitCodeProcess(process.get(), &status);
    return static_cast<int>(status);
}

}  // namespace smsdock::demo
