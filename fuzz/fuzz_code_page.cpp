// The code-page conversions over arbitrary bytes: UTF-8 pages to GBK, UTF-16 to GBK, and back.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "text/code_page.h"

using namespace smsdock;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const Bytes bytes(data, data + size);

    // Each conversion gets the same bytes, read as UTF-8, GBK or UTF-16. The results are dropped,
    // so the run only checks that every call returns on arbitrary input.
    Utf8ToAnsi(Text(raw));
    Utf8ToAnsiWithReferences(Text(raw));
    Utf16ToGbk(bytes);
    Utf16ToText(bytes, kCodePageUtf8);
    const Text gbk(raw);
    TextToUtf16(gbk, kCodePageGbk);
    TextToUtf16(gbk, kCodePageUtf8);
    GbkToUtf16String(gbk);
    // Bytes are paired little-endian into UTF-16 units, so 0x41 0x00 gives u'A'. An odd trailing
    // byte is left out, so size 5 gives 2 units.
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    Utf16StringToGbk(units);
    Utf16StringToGbkComposed(units);
    return 0;
}
