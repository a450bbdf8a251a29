// Any bytes as a message cell through the reading, the code finder and the search for where the
// cell writes the code, and as raw code points (beyond what GBK can produce) through the finder
// alone: each must end quickly and keep what it promises.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codes/code_span.h"
#include "codes/message_reading.h"
#include "codes/verification_code.h"
#include "fuzz/fuzz_input.h"

using namespace smsdock;
using namespace smsdock::fuzz;

namespace {

// Three to ten ASCII letters and digits, as the finder promises.
bool IsCode(std::string_view code) {
    if (code.size() < 3 || code.size() > 10) return false;
    for (const char c : code)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// Bytes below 0xF0 stand for themselves; 0xF0..0xFF and two more bytes make any value up to
// 0xFFFFF, surrogates included.
std::u32string CodePoints(const std::uint8_t* data, std::size_t size) {
    std::u32string chars;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] < 0xF0 || i + 2 >= size) {
            chars += data[i];
            continue;
        }
        chars += (char32_t{data[i]} & 0x0F) << 16 | char32_t{data[i + 1]} << 8 | data[i + 2];
        i += 2;
    }
    return chars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text cell(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::string reading = ReadMessage(cell);
    Require(!reading.starts_with(' ') && !reading.ends_with(' '));
    Require(reading.find("  ") == std::string::npos);

    if (const std::optional<Text> code = FindVerificationCode(cell)) {
        Require(IsCode(code->view()));
        // Where the cell writes the code lies inside the cell.
        if (const std::optional<ByteSpan> span = CodeSpanIn(cell, code->str()))
            Require(span->start >= 0 && span->length >= static_cast<int>(code->size()) &&
                    static_cast<std::size_t>(span->start + span->length) <= size);
    }
    if (const std::optional<std::string> code = FindVerificationCodeIn(CodePoints(data, size)))
        Require(IsCode(*code));
    return 0;
}
