#pragma once

// The two loopback number sites of a test program, HTTPS as on the web where the test servers
// have TLS (testing::kSecureSiteScheme). The site settings are read once per process, so a
// global environment makes the sites, trusts their CA and points the settings at them before the
// first test; a program that uses Sites() gets that environment with it.

#include "tests/support/test_server.h"

namespace smsdock::e2e {

struct NumberSites {
    testing::TestServer primary{testing::kSecureSiteScheme};
    testing::TestServer secondary{testing::kSecureSiteScheme};
};

// The program's sites, from its first test to its last.
NumberSites& Sites();

}  // namespace smsdock::e2e
