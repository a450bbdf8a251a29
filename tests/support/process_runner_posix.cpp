/*
 * Starts a child with posix_spawn, with its standard output and error on two pipes and its
 * standard input on /dev/null. It then reads both pipes with poll until each reaches end of file,
 * and only then reaps the child. The child's environment is this process's own, merged with the
 * extra variables. While an interrupt condition is given and has not yet fired, poll wakes every
 * 50 ms so the condition can be checked. Once the condition fires, SIGINT goes to the child's
 * process group.
 */
#include "tests/support/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <stdexcept>

extern char** environ;

namespace smsdock::testing {
namespace {

// A pipe whose ends close with the owner.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        // O_CLOEXEC keeps both ends out of the child, except where the spawn actions dup2 a write
        // end onto descriptor 1 or 2, because dup2 clears the flag on the copy.
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void CloseRead() {
        if (read >= 0) ::close(read);
        read = -1;
    }
    void CloseWrite() {
        if (write >= 0) ::close(write);
        write = -1;
    }
};

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
};

// Entries without '=' are dropped. The map sorts by name, so the result is in name order, and an
// extra value replaces an inherited value of the same name.
std::vector<std::string> EnvironmentWith(const Environment& extra) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            variables[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const auto& [name, value] : extra)
        variables[name] = value;
    std::vector<std::string> lines;
    for (const auto& [name, value] : variables)
        lines.push_back(name + "=" + value);
    return lines;
}

// The pointers point into `strings`, which must stay alive and unchanged while the pointers are
// used. The trailing null ends the array, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct SpawnAttributes {
    posix_spawnattr_t attributes;
    SpawnAttributes() { posix_spawnattr_init(&attributes); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const Environment& extra,
                         const InterruptCondition& interruptWhen) {
    Pipe out, err;
    SpawnActions spawn;
    SpawnAttributes attributes;
    // A process group of 0 makes the child's own pid its group id, so kill(-pid) below reaches the
    // child and anything it starts in that group.
    posix_spawnattr_setflags(&attributes.attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes.attributes, 0);
    posix_spawn_file_actions_addopen(&spawn.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&spawn.actions, err.write, STDERR_FILENO);

    std::vector<std::string> args = argv;
    std::vector<std::string> environment = EnvironmentWith(extra);
    pid_t pid = 0;
    // The two pointer arrays are temporaries that live until this call returns, while args and
    // environment keep the strings they point into alive.
    if (posix_spawn(&pid, args.at(0).c_str(), &spawn.actions, &attributes.attributes,
                    Pointers(args).data(), Pointers(environment).data()) != 0) {
        throw std::runtime_error("cannot start " + args.at(0));
    }
    // The parent's copies of the write ends must be closed, or the reads would never see end of
    // file after the child exits.
    out.CloseWrite();
    err.CloseWrite();

    ProcessResult result;
    pollfd streams[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    bool interrupted = false;
    while (open > 0) {
        if (interruptWhen && !interrupted && interruptWhen()) {
            ::kill(-pid, SIGINT);
            interrupted = true;
        }
        // A timeout or a failed poll just loops back to check the condition again.
        if (::poll(streams, 2, interruptWhen && !interrupted ? 50 : -1) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || streams[i].revents == 0) continue;
            char buffer[4096];
            // A read of 0, or an error, marks that stream as finished. Setting the fd to a
            // negative value makes poll ignore the entry from then on.
            const ssize_t n = ::read(streams[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                streams[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

}  // namespace smsdock::testing
