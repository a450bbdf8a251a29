#pragma once

// Pseudo-random integers, one generator per thread.

#include <optional>

namespace smsdock {

// A pseudo-random integer from the calling thread's own linear congruential generator. A
// minimum below 0 or absent counts as 0; a maximum below 0 counts as 0, absent as 2147483647;
// the smaller end is the low end. Equal ends give that value; otherwise the result is
// low + value mod (span + 1), the span capped at 2147483646.
int RandomInt(std::optional<int> minimum = {}, std::optional<int> maximum = {});

}  // namespace smsdock
