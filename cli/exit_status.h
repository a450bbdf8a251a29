#pragma once

// smsdock-cli's exit statuses and the one line it writes for each failure.

#include "cli/site_reading.h"

namespace smsdock::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitTimedOut = 1;  // wait found no new code in time
inline constexpr int kExitUsage = 2;
inline constexpr int kExitUnreadable = 3;  // a page could not be read

// "smsdock-cli: cannot read URL: REASON" on standard error.
void ReportUnreadable(const ReadFailure& failure);

}  // namespace smsdock::cli
