// The program itself, started as a user starts it: its main window's created event starts the
// start-up worker, which reads the notice post and lists the first page of domestic numbers.
// Every other test binds its own created event; this one runs the real binding end to end, in
// a child process against a loopback notice site and number site.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "demo/pages.h"
#include "state/site_paths.h"
#include "tests/support/test_server.h"

extern char** environ;

namespace smsdock {
namespace {

using testing::Route;
using testing::TestServer;

// This process's environment with the given variables set and the sites' variables and the
// Qt platform cleared otherwise.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& settings) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        if (entry.starts_with("SMSDOCK_") || entry.starts_with("QT_QPA_PLATFORM=")) continue;
        environment.emplace_back(entry);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// The program as a child process; ended with SIGTERM (then SIGKILL) if it still runs when the
// object goes.
class ChildProgram {
  public:
    ChildProgram(const char* path, const std::vector<std::string>& environment) {
        std::vector<char*> envp;
        for (const std::string& entry : environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(path), nullptr};
        if (posix_spawn(&pid_, path, nullptr, nullptr, argv, envp.data()) != 0) pid_ = -1;
    }
    ~ChildProgram() {
        if (Running()) End();
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return pid_ > 0; }

    // Whether it still runs; once it has ended, status() tells how.
    bool Running() {
        if (pid_ <= 0 || ended_) return false;
        ended_ = waitpid(pid_, &status_, WNOHANG) == pid_;
        return !ended_;
    }

    // Sends SIGTERM and waits for the end; SIGKILL after ten seconds.
    void End() {
        if (!Running()) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100 && Running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (Running()) {
            kill(pid_, SIGKILL);
            ended_ = waitpid(pid_, &status_, 0) == pid_;
        }
    }

    int status() const { return status_; }

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

bool Received(const TestServer& server, std::string_view target) {
    for (const testing::RecordedRequest& request : server.Requests())
        if (request.target == target) return true;
    return false;
}

TEST(StartPath, TheProgramReadsTheNoticeAndListsTheFirstDomesticPage) {
    TestServer noticeSite;
    TestServer numberSite;
    const demo::SiteOrigins origins{numberSite.Origin(), numberSite.Origin(), noticeSite.Origin(),
                                    "https://articles.invalid"};
    const demo::ContentSettings content;  // the running version: no forced update
    noticeSite.Set(std::string(kNoticeBlogPath),
                   Route::Content(demo::NoticePost(content, origins)));
    numberSite.Set("/dl/1.html",
                   Route::Content(*demo::ListingPage(content, demo::Platform::Domestic, 1,
                                                     demo::NumberSite::Primary)));

    ChildProgram program(
        SMSDOCK_PROGRAM,
        ChildEnvironment({"QT_QPA_PLATFORM=offscreen", "SMSDOCK_NOTICE_SITE=" + origins.notice,
                          "SMSDOCK_PRIMARY_SITE=" + origins.primary,
                          "SMSDOCK_SECONDARY_SITE=" + origins.secondary,
                          "SMSDOCK_ARTICLE_SITE=" + origins.article}));
    ASSERT_TRUE(program.Started());

    const std::string noticeTarget(kNoticeDocumentPath);
    // Generous: on an idle machine both arrive within a second of the start.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool noticeRead = false;
    bool pageListed = false;
    while (!(noticeRead && pageListed) && program.Running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        noticeRead = Received(noticeSite, noticeTarget);
        pageListed = Received(numberSite, "/dl/1.html");
    }
    const bool stillRunning = program.Running();
    program.End();

    EXPECT_TRUE(noticeRead);
    EXPECT_TRUE(pageListed);
    // It ran until it was ended (the listing does not end it, nor does a sanitizer's report).
    EXPECT_TRUE(stillRunning);
    EXPECT_TRUE(WIFSIGNALED(program.status()) && WTERMSIG(program.status()) == SIGTERM)
        << "status " << program.status();
}

}  // namespace
}  // namespace smsdock
