// The trust store every TLS exchange shares and the TLS sessions they resume.

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "http/http_request.h"
#include "http/openssl/trust_store.h"
#include "tests/http/exchange_helpers.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/scratch_folder.h"

namespace smsdock {
namespace {

namespace fs = std::filesystem;
using testing::RawHttpServer;
using testing::Scheme;
using testing::ScratchFolder;
using testing::ServerCertificate;

struct X509Release {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using X509Ptr = std::unique_ptr<X509, X509Release>;

X509Ptr ReadCertificate(const std::string& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "r"), &std::fclose);
    return X509Ptr(in ? PEM_read_X509(in.get(), nullptr, nullptr, nullptr) : nullptr);
}

// Whether the store verifies the certificate as a chain of its own (no intermediates given).
bool Verifies(X509_STORE* store, X509* certificate) {
    std::unique_ptr<X509_STORE_CTX, void (*)(X509_STORE_CTX*)> context(X509_STORE_CTX_new(),
                                                                       &X509_STORE_CTX_free);
    return context && X509_STORE_CTX_init(context.get(), store, certificate, nullptr) == 1 &&
           X509_verify_cert(context.get()) == 1;
}

TEST(TrustStoreTest, HoldsTheBundleTheHashedFolderAndTheExtraFileAndNothingElse) {
    const X509Ptr server = ReadCertificate(testing::CertificateFile(ServerCertificate::kLocalhost));
    ASSERT_TRUE(server);

    // The test CA under its subject hash, as c_rehash names the files of /etc/ssl/certs.
    ScratchFolder hashed;
    const X509Ptr caCertificate = ReadCertificate(testing::TestCaFile());
    ASSERT_TRUE(caCertificate);
    char hashName[16];
    std::snprintf(hashName, sizeof hashName, "%08lx.0",
                  X509_subject_name_hash(caCertificate.get()));
    fs::copy_file(testing::TestCaFile(), hashed.path() / hashName);

    struct Case {
        const char* name;
        TrustSources sources;
        bool trusted;
    };
    const std::string ca = testing::TestCaFile();
    const Case cases[] = {
        // TrustSources: bundle file, hashed folder, extra file.
        {"nothing", {"", "", ""}, false},
        {"bundle", {ca, "", ""}, true},
        {"hashed folder", {"", hashed.path().string(), ""}, true},
        {"extra file", {"", "", ca}, true},
        {"unreadable bundle beside the extra file", {"/nonexistent/bundle.pem", "", ca}, true},
        {"system sources", SystemTrustSources(""), false},
        {"system sources and the extra file", SystemTrustSources(ca), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const X509StorePtr store = BuildTrustStore(c.sources);
        ASSERT_TRUE(store);
        EXPECT_EQ(Verifies(store.get(), server.get()), c.trusted);
    }
}

TEST(TrustStoreTest, SystemSourcesAreTheBundleLibcurlUses) {
    const TrustSources sources = SystemTrustSources("");
    if (!fs::exists(sources.bundleFile)) GTEST_SKIP() << "no CA bundle at " << sources.bundleFile;
    // The bundle's first certificate is a root; it verifies only when the bundle was loaded.
    const X509Ptr root = ReadCertificate(sources.bundleFile);
    ASSERT_TRUE(root);
    EXPECT_TRUE(Verifies(BuildTrustStore(sources).get(), root.get()));
    EXPECT_FALSE(Verifies(BuildTrustStore({"", "", ""}).get(), root.get()));
}

// The store is shared by every exchange, so what SMSDOCK_CA_FILE says at the time of a request
// must still decide, before and after the store was first built, and a TLS session made while
// the test CA was trusted must not let a later exchange skip the check.
TEST(TlsTrustTest, AServerIsTrustedExactlyWhileSmsdockCaFileNamesItsCa) {
    RawHttpServer server(Scheme::kHttps);
    const Text url(server.Url("/"));
    ScratchFolder scratch;
    const std::string copiedCa = (scratch.path() / "copy.pem").string();
    fs::copy_file(testing::TestCaFile(), copiedCa);

    struct Step {
        std::string caFile;
        bool trusted;
    };
    const Step steps[] = {
        {"", false},
        {testing::TestCaFile(), true},
        {testing::TestCaFile(), true},
        {"", false},
        {"/nonexistent/ca.pem", false},
        {copiedCa, true},
        {testing::CertificateFile(ServerCertificate::kWrongHost), false},
        {testing::TestCaFile(), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("SMSDOCK_CA_FILE=" + step.caFile);
        const ScopedEnvironment trust{{"SMSDOCK_CA_FILE", step.caFile}};
        EXPECT_EQ(AsString(HttpRequest(url)), step.trusted ? "ok" : "");
    }
}

TEST(TlsTrustTest, LaterExchangesResumeTheSessionButEachOpensItsOwnConnection) {
    RawHttpServer server(Scheme::kHttps);
    const Text url(server.Url("/"));
    ScratchFolder scratch;
    const std::string copiedCa = (scratch.path() / "copy.pem").string();
    fs::copy_file(testing::TestCaFile(), copiedCa);

    for (const std::string& caFile : {testing::TestCaFile(), copiedCa}) {
        const ScopedEnvironment trust{{"SMSDOCK_CA_FILE", caFile}};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(AsString(HttpRequest(url)), "ok");
    }

    // The server closes every connection after one answer, so each request is a connection.
    // Another CA file is another trust: its first exchange makes a session of its own.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 6u);
    const bool expected[] = {false, true, true, false, true, true};
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].tlsResumed, expected[i]) << "request " << i;
}

}  // namespace
}  // namespace smsdock
