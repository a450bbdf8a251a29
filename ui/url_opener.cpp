// The URL opener: which links may reach the desktop, and the opener that hands them over.

#include "ui/url_opener.h"

#include <string_view>
#include <utility>

#include "text/code_page.h"
#include "ui/application.h"

namespace smsdock {

namespace {

bool StartsWithLowered(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lowered = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lowered != prefix[i]) return false;
    }
    return true;
}

bool IsWebUrl(const Text& url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithLowered(url.view(), scheme) && url.view().size() > scheme.size()) return true;
    return false;
}

}  // namespace

void OpenUrl(const Text& url) {
    // Links that are not web links are dropped here and never reach the window thread.
    if (!IsWebUrl(url)) return;
    Application& app = Application::Instance();
    app.Call(0, [&] {
        app.OpenUrl(url);
        return 0;
    });
}

UrlOpener SetUrlOpener(UrlOpener opener) {
    Application& app = Application::Instance();
    // The swap runs inside Call, on the window thread, the same thread the opener runs on.
    return app.Call(UrlOpener(), [&] { return app.SetUrlOpener(std::move(opener)); });
}

UrlOpener DesktopUrlOpener() {
    return [](const Text& url) {
        // Without a toolkit nothing opens; the GBK text is converted to UTF-16 for it.
        if (backend::Toolkit* toolkit = Application::Instance().Toolkit())
            toolkit->OpenUrl(GbkToUtf16String(url));
    };
}

void Application::OpenUrl(const Text& url) {
    if (urlOpener_) urlOpener_(url);
}

UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    std::swap(urlOpener_, opener);
    return opener;
}

}  // namespace smsdock
