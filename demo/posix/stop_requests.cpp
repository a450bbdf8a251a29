#include "demo/stop_requests.h"

#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace smsdock::demo {
namespace {

// The signals that ask the demo site to stop, and SIGCHLD, which tells that the program it runs
// has ended. All of them blocked, they reach only the sigwait calls below.
sigset_t AwaitedSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&signals, signal);
    return signals;
}

// Spawn attributes that give the program a signal mask of its own: nothing blocked, as a shell
// starts it, rather than the demo site's.
class SpawnAttributes {
  public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* get() const { return &attributes_; }

  private:
    posix_spawnattr_t attributes_;
};

// This process's environment with the values given in place of any of the same names.
std::vector<std::string> ChildEnvironment(const EnvironmentValues& values) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& [valueName, value] : values)
            replaced = replaced || valueName == name;
        if (!replaced) entries.emplace_back(text);
    }
    for (const auto& [name, value] : values)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

StopRequests::StopRequests() {
    const sigset_t signals = AwaitedSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// The signals stay blocked: a second Ctrl+C while the sites stop does not cut that short.
StopRequests::~StopRequests() = default;

void StopRequests::Wait() {
    const sigset_t signals = AwaitedSignals();
    int received = 0;
    do {
        sigwait(&signals, &received);
    } while (received == SIGCHLD);
}

std::optional<int> StopRequests::RunUntilEnd(const std::vector<std::string>& command,
                                             const EnvironmentValues& environment) {
    std::vector<std::string> arguments = command;
    std::vector<std::string> entries = ChildEnvironment(environment);
    const std::vector<char*> argv = NullTerminated(arguments);
    const std::vector<char*> envp = NullTerminated(entries);
    const SpawnAttributes attributes;
    pid_t pid = 0;
    if (const int error =
            posix_spawnp(&pid, argv[0], nullptr, attributes.get(), argv.data(), envp.data())) {
        throw std::runtime_error("cannot run " + command.at(0) + ": " + std::strerror(error));
    }
    const sigset_t signals = AwaitedSignals();
    while (true) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        int received = 0;
        sigwait(&signals, &received);
        if (received != SIGCHLD) return std::nullopt;
    }
}

}  // namespace smsdock::demo
