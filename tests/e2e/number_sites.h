#pragma once

// The two loopback HTTPS number sites of a test program. The site settings are read once per
// process, so a global environment makes the sites, trusts their CA and points the settings at
// them before the first test; a program that uses Sites() gets that environment with it.

#include "tests/support/test_server.h"

namespace smsdock::e2e {

struct NumberSites {
    testing::TestServer primary{testing::Scheme::kHttps};
    testing::TestServer secondary{testing::Scheme::kHttps};
};

// The program's sites, from its first test to its last.
NumberSites& Sites();

}  // namespace smsdock::e2e
