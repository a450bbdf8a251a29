/*
 * Runs four httplib servers on loopback, one per role; DemoSite::Start configures, binds and
 * routes each, then serves each on its own thread. Impl holds the options, the bound origins, the
 * generated pictures and the roles. The routing and origin code finds each role by its position:
 * primary, secondary, notice, article. Every port is bound before any thread starts, so the
 * origins the pages link to are known when the routes are set. Stop keeps stopping each server
 * until its thread reports that its accept loop has ended, then joins the threads. The env file is
 * written once serving has begun and is removed by Stop.
 */
#include "demo/demo_site.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <httplib.h>

#include "demo/listening_socket.h"
#include "demo/pictures.h"
#include "demo/secure_roles.h"
#include "state/site_paths.h"

namespace smsdock::demo {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kHtml = "text/html; charset=utf-8";
// Each role's server gets its own pool of this many workers, so up to four requests per role are
// handled at once.
constexpr int kWorkersPerRole = 4;

void SendHtml(httplib::Response& res, const std::string& html, int status = 200) {
    res.status = status;
    res.set_content(html, kHtml);
}

void SendNotFound(httplib::Response& res) {
    SendHtml(res, NotFoundPage(), 404);
}

// u8string yields char8_t, so the bytes are copied into a std::string for messages and settings.
std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// The whole text must parse as a base-10 int: "12" gives 12, while "12a", "" or a value out of
// range give nothing, which the route turns into a 404.
std::optional<int> PageNumber(const std::string& text) {
    int value = 0;
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || at != text.data() + text.size()) return std::nullopt;
    return value;
}

// One listening role.
struct Role {
    const char* name = "";
    const char* scheme = "";
    // 0 asks for any free port.
    int wantedPort = 0;
    std::unique_ptr<httplib::Server> server;
    // The port actually bound; origin is built from it once binding succeeds.
    int port = 0;
    std::string origin;
    // Set by the role's thread once its accept loop has ended.
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

// Shared by every handler through a captured this. The handlers run on the roles' pool threads, so
// firstReads and the log output are guarded by their mutexes.
struct DemoSite::Impl {
    DemoOptions options;
    SiteOrigins origins;
    std::filesystem::path caFile;
    std::vector<std::uint8_t> noticePicture;
    std::vector<std::uint8_t> advertPicture;
    // primary, secondary, notice, article
    std::vector<Role> roles;
    std::vector<std::thread> threads;
    // Set only after the rename succeeds, so Stop removes only a file this site wrote.
    bool envFileWritten = false;
    std::mutex logMutex;
    // When each number's message page was first asked for (--late-code).
    std::mutex firstReadsMutex;
    // Keyed by number name; an entry is added on the first request for that page and is never
    // removed.
    std::map<std::string, std::chrono::steady_clock::time_point> firstReads;

    // The messages that have arrived for number since its page was first asked for.
    std::vector<ListedMessage> ArrivedFor(const std::string& number) {
        // A zero or negative --late-code keeps the late message away entirely and records no first
        // reads.
        if (options.lateCodeSeconds <= 0) return {};
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(firstReadsMutex);
        // try_emplace keeps an existing time, so only the first request starts the clock. With 30
        // seconds, a request at 0 s records the time, one at 10 s gets nothing, and one at 31 s
        // gets the late message.
        const auto first = firstReads.try_emplace(number, now).first->second;
        if (now - first < std::chrono::seconds(options.lateCodeSeconds)) return {};
        // Once due, the same single message is returned on every later request.
        return {LateMessageOf(options.content, number, options.lateCodeSeconds)};
    }

    void Log(const char* role, const httplib::Request& req, const httplib::Response& res) {
        // Rebuilds the target from the path and the parsed parameters, so /blogs with id=3 logs as
        // /blogs?id=3; the parameters appear in httplib's map order, not necessarily as sent.
        std::string target = req.path;
        if (!req.params.empty()) {
            char separator = '?';
            for (const auto& [key, value] : req.params) {
                target += separator + key + "=" + value;
                separator = '&';
            }
        }
        // Locked only around the write, so lines from the pool threads of all four roles never
        // interleave.
        std::lock_guard lock(logMutex);
        std::fprintf(stderr, "[%s] %s %s %d\n", role, req.method.c_str(), target.c_str(),
                     res.status);
    }

    // True when the number sites are told to fail; res then holds the failing answer.
    bool FailNumberPage(httplib::Response& res) const {
        switch (options.failNumbers) {
            case FailMode::None:
                return false;
            case FailMode::ServerError:
                SendHtml(res, ServerErrorPage(), 500);
                return true;
            case FailMode::CloseConnection:
                // The headers promise a body; the provider gives up before its first byte, so
                // the server closes the connection and the client sees a cut-off answer.
                res.set_content_provider(
                    4096, kHtml,
                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return true;
        }
        return false;
    }

    void RouteNumberSite(httplib::Server& s, NumberSite site) {
        // The root goes to the first domestic listing page.
        s.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/dl/1.html");
        });
        // matches[1] picks the platform and matches[2] the page name. "/dl/3.html" asks
        // ListingPage for domestic page 3, while "/gw/x.html" fails PageNumber and gets a 404;
        // ListingPage may also return nothing for a page it does not list.
        s.Get(R"(/(dl|gw)/([^/]*)\.html)", [this, site](const httplib::Request& req,
                                                        httplib::Response& res) {
            if (FailNumberPage(res)) return;
            const Platform platform =
                req.matches[1] == "dl" ? Platform::Domestic : Platform::Foreign;
            const auto page = PageNumber(req.matches[2]);
            auto html = page ? ListingPage(options.content, platform, *page, site) : std::nullopt;
            html ? SendHtml(res, *html) : SendNotFound(res);
        });
        s.Get(R"(/message/([^/]*)\.html)",
              [this, site](const httplib::Request& req, httplib::Response& res) {
                  if (FailNumberPage(res)) return;
                  const std::string number = req.matches[1].str();
                  // ArrivedFor is reached only when IsNumberName accepts the name, so firstReads
                  // only ever records accepted names.
                  auto html = IsNumberName(number)
                                  ? MessagePage(options.content, number, site, ArrivedFor(number))
                                  : std::nullopt;
                  html ? SendHtml(res, *html) : SendNotFound(res);
              });
    }

    void RouteNoticeBlog(httplib::Server& s) {
        // Both the root and /blogs lead to the blog page.
        auto toBlog = [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(std::string(kNoticeBlogPath));
        };
        s.Get("/", toBlog);
        s.Get("/blogs", toBlog);
        s.Get(std::string(kNoticeBlogPath),
              [this](const httplib::Request& req, httplib::Response& res) {
                  // Checked in this order, so the index and unknown ids are answered even with
                  // failNotice set; only the notice post itself can give the 500.
                  if (!req.has_param("id")) return SendHtml(res, BlogIndexPage(origins));
                  if (req.get_param_value("id") != kNoticePostId) return SendNotFound(res);
                  if (options.failNotice) return SendHtml(res, ServerErrorPage(), 500);
                  SendHtml(res, NoticePost(options.content, origins));
              });
        s.Get(std::string(kNoticeMarkerPath), [](const httplib::Request&, httplib::Response& res) {
            res.set_content(NoticeMarkerScript(), "application/javascript; charset=utf-8");
        });
        // The inner handler refers to the picture member of Impl, which lives as long as the
        // servers do; with failPictures set, both pictures answer 404.
        auto picture = [this](const std::vector<std::uint8_t>& bytes, const char* type) {
            return [this, &bytes, type](const httplib::Request&, httplib::Response& res) {
                if (options.failPictures) return SendNotFound(res);
                res.set_content(reinterpret_cast<const char*>(bytes.data()), bytes.size(), type);
            };
        };
        s.Get(std::string(kNoticePicturePath), picture(noticePicture, "image/png"));
        s.Get(std::string(kAdvertPicturePath), picture(advertPicture, "image/jpeg"));
    }

    void RouteArticleSite(httplib::Server& s) {
        s.Get("/", [](const httplib::Request&, httplib::Response& res) {
            SendHtml(res, ArticleIndexPage());
        });
        // Any path under /p/ or /d/ goes to ArticlePage, whose empty answer becomes a 404.
        s.Get(R"(/(p|d)/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            auto html = ArticlePage(req.path, origins);
            html ? SendHtml(res, *html) : SendNotFound(res);
        });
    }

    void Configure(Role& role) {
        httplib::Server& s = *role.server;
        s.new_task_queue = [] { return new httplib::ThreadPool(kWorkersPerRole); };
        // Answers go out at once, as from a web server, instead of waiting out the client's
        // delayed acknowledgement (tens of milliseconds per HTTPS answer on loopback).
        s.set_tcp_nodelay(true);
        s.set_socket_options(SetListeningSocketOptions);
        // The handler sleeps on the worker thread, then returns Unhandled so that normal routing
        // still answers the request.
        if (options.slowMs > 0) {
            s.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(options.slowMs));
                return httplib::Server::HandlerResponse::Unhandled;
            });
        }
        if (!options.quiet) {
            // Captures the name pointer (a string literal) rather than the Role itself.
            const char* name = role.name;
            s.set_logger([this, name](const httplib::Request& req, const httplib::Response& res) {
                Log(name, req, res);
            });
        }
    }

    // Needs options.envFile to be set, and creates missing parent directories first.
    void WriteEnvFile(const std::string& lines) {
        const std::filesystem::path& path = *options.envFile;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        std::filesystem::path temporary = path;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << lines;
            // A failed write throws before the rename, so the env file is never replaced with
            // partial content.
            if (!out.flush()) throw std::runtime_error("cannot write " + Utf8Of(temporary));
        }
        // The rename makes the file appear complete, so a script may wait for it to exist.
        std::filesystem::rename(temporary, path);
        envFileWritten = true;
    }
};

DemoSite::DemoSite(DemoOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

// Stopping here means the threads are joined even when the owner never calls Stop.
DemoSite::~DemoSite() {
    Stop();
}

void DemoSite::Start() {
    Impl& d = *impl_;
    // A non-empty roles marks a started site; Stop clears it, so a stopped site can be started
    // again.
    if (!d.roles.empty()) throw std::logic_error("the demo site is already started");

    const SecureRoles secure(d.options.stateDir);
    d.caFile = secure.CaFile();
    d.noticePicture = NoticePicturePng(d.options.content.seed);
    d.advertPicture = AdvertPictureJpeg(d.options.content.seed);

    auto role = [](const char* name, const char* scheme, int port,
                   std::unique_ptr<httplib::Server> server) {
        Role r;
        r.name = name;
        r.scheme = scheme;
        r.wantedPort = port;
        r.server = std::move(server);
        return r;
    };
    // The scheme depends on whether the build serves TLS; the notice role below is always plain
    // HTTP.
    const char* scheme = SecureRoleScheme();
    d.roles.push_back(role("primary", scheme, d.options.primaryPort, secure.NewServer()));
    d.roles.push_back(role("secondary", scheme, d.options.secondaryPort, secure.NewServer()));
    d.roles.push_back(
        role("notice", "http", d.options.noticePort, std::make_unique<httplib::Server>()));
    d.roles.push_back(role("article", scheme, d.options.articlePort, secure.NewServer()));

    // All ports are bound before any thread starts, so every origin is known when the routes are
    // added below.
    for (Role& role : d.roles) {
        d.Configure(role);
        if (role.wantedPort == 0) {
            role.port = role.server->bind_to_any_port(kLoopback);
        } else {
            // A failed bind maps to -1, so that one check below covers both kinds of binding.
            role.port =
                role.server->bind_to_port(kLoopback, role.wantedPort) ? role.wantedPort : -1;
        }
        // Clearing roles drops the servers bound so far and leaves the site unstarted, so Start
        // may be called again.
        if (role.port <= 0) {
            const std::string message = "cannot listen on " + std::string(kLoopback) + ":" +
                                        std::to_string(role.wantedPort) + " for the " + role.name +
                                        " site (is another demo site running?)";
            d.roles.clear();
            throw std::runtime_error(message);
        }
        role.origin =
            std::string(role.scheme) + "://" + OriginHost() + ":" + std::to_string(role.port);
    }
    // These positions follow the push order above.
    d.origins = {d.roles[0].origin, d.roles[1].origin, d.roles[2].origin, d.roles[3].origin};
    d.RouteNumberSite(*d.roles[0].server, NumberSite::Primary);
    d.RouteNumberSite(*d.roles[1].server, NumberSite::Secondary);
    d.RouteNoticeBlog(*d.roles[2].server);
    d.RouteArticleSite(*d.roles[3].server);
    // Added after every other route; httplib tries handlers in the order they were added, so this
    // one answers only paths that no earlier route matched.
    for (Role& role : d.roles) {
        role.server->Get(
            ".*", [](const httplib::Request&, httplib::Response& res) { SendNotFound(res); });
    }

    for (Role& role : d.roles) {
        httplib::Server* server = role.server.get();
        // The thread holds its own copy of the shared flag, so the flag outlives the Role once
        // roles is cleared.
        d.threads.emplace_back([server, finished = role.finished] {
            server->listen_after_bind();
            *finished = true;
        });
    }
    // The sockets already listen; this waits for the accept loops, which a stop before their
    // start would miss.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The ten seconds are shared by all four roles, not given to each.
    for (Role& role : d.roles) {
        while (!role.server->is_running()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the demo site did not start serving");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Written last, so the file appears only once every role accepts connections.
    if (d.options.envFile) d.WriteEnvFile(EnvLines());
}

void DemoSite::Stop() {
    Impl& d = *impl_;
    // A stop before a thread has entered its accept loop would be missed, so each role is
    // stopped until its thread says it is done.
    for (std::size_t i = 0; i < d.threads.size(); ++i) {
        Role& role = d.roles[i];
        bool stopped = false;
        while (!*role.finished) {
            // stop() is called once, and only when the loop is running; until then the loop keeps
            // polling, so a role whose loop starts late is still stopped.
            if (!stopped && role.server->is_running()) {
                role.server->stop();
                stopped = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Joined only after every accept loop has ended.
    for (std::thread& thread : d.threads)
        thread.join();
    d.threads.clear();
    d.roles.clear();
    if (d.envFileWritten) {
        std::error_code ignored;
        // The error_code overload keeps Stop, and so the destructor, from throwing when the file
        // is already gone.
        std::filesystem::remove(*d.options.envFile, ignored);
        d.envFileWritten = false;
    }
}

const SiteOrigins& DemoSite::Origins() const {
    return impl_->origins;
}

const std::filesystem::path& DemoSite::CaFile() const {
    return impl_->caFile;
}

std::vector<std::pair<std::string, std::string>> DemoSite::Settings() const {
    std::vector<std::pair<std::string, std::string>> settings = {
        {"SMSDOCK_PRIMARY_SITE", impl_->origins.primary},
        {"SMSDOCK_SECONDARY_SITE", impl_->origins.secondary},
        {"SMSDOCK_NOTICE_SITE", impl_->origins.notice},
        {"SMSDOCK_ARTICLE_SITE", impl_->origins.article},
    };
    // Without TLS the CA path is empty, so no SMSDOCK_CA_FILE entry is added.
    if (!impl_->caFile.empty()) settings.emplace_back("SMSDOCK_CA_FILE", Utf8Of(impl_->caFile));
    return settings;
}

std::string DemoSite::EnvLines() const {
    std::string lines;
    // Each setting becomes a line such as SMSDOCK_CA_FILE='/a b/ca.pem' when the value needs
    // quoting.
    for (const auto& [name, value] : Settings())
        lines += name + "=" + ShellQuoted(value) + "\n";
    return lines;
}

std::string ShellQuoted(const std::string& value) {
    // Only values made entirely of these characters stay bare; an empty value is not plain, so it
    // becomes ''.
    const bool plain = !value.empty() && value.find_first_not_of(
                                             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                             "0123456789/._-+:@%,") == std::string::npos;
    if (plain) return value;
    std::string quoted = "'";
    // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (char c : value) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace smsdock::demo
