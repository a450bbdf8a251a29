#pragma once

// UTF-8 taken apart into runs of well-formed text and the ill-formed sequences between them,
// each ill-formed sequence being one maximal subpart (Unicode's recommended practice, the one
// ICU and browsers follow): "\xE6\x96" at the end of a text is one sequence, "\xFF\x80" two.
// Internal to text/.

#include <cstddef>
#include <string_view>

namespace smsdock {

// The number of bytes of the ill-formed sequence at the start of bytes, or 0 when a
// well-formed character starts there (bytes must not be empty).
std::size_t IllFormedPrefix(std::string_view bytes);

// The length of the longest well-formed prefix of bytes.
std::size_t WellFormedPrefix(std::string_view bytes);

// Calls wellFormed(run) for every non-empty well-formed run and illFormed() once for every
// ill-formed sequence, in the order they stand in bytes.
template <typename WellFormed, typename IllFormed>
void ForEachUtf8Run(std::string_view bytes, WellFormed wellFormed, IllFormed illFormed) {
    while (!bytes.empty()) {
        const std::size_t good = WellFormedPrefix(bytes);
        if (good > 0) {
            wellFormed(bytes.substr(0, good));
            bytes.remove_prefix(good);
            continue;
        }
        illFormed();
        bytes.remove_prefix(IllFormedPrefix(bytes));
    }
}

}  // namespace smsdock
