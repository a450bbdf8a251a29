/*
 * Both routines run their work on the window thread through Application::Call, which makes the
 * caller wait until it is done. That is why the lambdas can capture `window`, `title` and `body`
 * by reference.
 */
#include "ui/desktop_alert.h"

#include "text/code_page.h"
#include "ui/application.h"

namespace smsdock {

void RequestAttention(std::string_view window) {
    Application& app = Application::Instance();
    app.Call(0, [&] {
        if (LayerWindow* found = app.FindWindow(window)) found->View().RequestAttention();
        return 0;
    });
}

void NotifyDesktop(const Text& title, const Text& body) {
    Application& app = Application::Instance();
    app.Call(0, [&] {
        // When there is no toolkit the notification is dropped. Otherwise both GBK texts are
        // converted to UTF-16 before the toolkit gets them.
        if (backend::Toolkit* toolkit = app.Toolkit())
            toolkit->NotifyDesktop(GbkToUtf16String(title), GbkToUtf16String(body));
        return 0;
    });
}

}  // namespace smsdock
