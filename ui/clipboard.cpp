// The clipboard as plain text, through the toolkit's clipboard on the window thread.

#include "ui/clipboard.h"

#include <optional>
#include <string>

#include "text/code_page.h"
#include "ui/application.h"

namespace smsdock {

void PutClipboardAnsiText(const Bytes& block) {
    // The text ends at the first zero byte, as a reader of the block would end it.
    const Text text(std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
    Application& app = Application::Instance();
    app.Call(0, [&] {
        if (backend::Toolkit* toolkit = app.Toolkit())
            toolkit->SetClipboardText(GbkToUtf16String(text));
        return 0;
    });
}

Bytes ClipboardUnicodeText() {
    Application& app = Application::Instance();
    return app.Call(Bytes(), [&]() -> Bytes {
        backend::Toolkit* toolkit = app.Toolkit();
        const std::optional<std::u16string> text =
            toolkit ? toolkit->ClipboardText() : std::nullopt;
        if (!text) return {};
        Bytes block;
        block.reserve(text->size() * 2 + 2);
        for (const char16_t unit : *text) {
            block.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            block.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
        block.insert(block.end(), {0, 0});
        return block;
    });
}

}  // namespace smsdock
