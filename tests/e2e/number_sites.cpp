/*
 * Owns the program's two loopback number sites through a global test environment, which makes them
 * before the first test, trusts the test CA when the servers use TLS, and points the site settings
 * at their origins; Sites() hands them out.
 */
#include "tests/e2e/number_sites.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/e2e/main_window_fixture.h"
#include "tests/support/test_certificates.h"

namespace smsdock::e2e {
namespace {

std::unique_ptr<NumberSites> sites;

class NumberSitesEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (testing::kServersHaveTls) testing::TrustTestCa();
        sites = std::make_unique<NumberSites>();
        UseSites(sites->primary.Origin(), sites->secondary.Origin());
    }
    void TearDown() override { sites.reset(); }
};

// GoogleTest owns the environment.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new NumberSitesEnvironment);

}  // namespace

NumberSites& Sites() {
    // No null check: a call is valid only after the environment's SetUp and before its TearDown
    // resets the pointer.
    return *sites;
}

}  // namespace smsdock::e2e
