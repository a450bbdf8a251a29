// What only the Linux build of the demo site has: the roles that are HTTPS on the real web
// speak TLS with a certificate from the demo's own CA, kept from one run to the next; and the
// notice picture read back with libpng.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "demo/demo_site.h"
#include "demo/openssl/certificates.h"
#include "state/site_paths.h"
#include "tests/demo/site_access.h"

namespace smsdock::demo {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;
using namespace smsdock::demo::testing;

// Every HTTPS role must verify against the demo's CA and fail with a TLS error once
// SMSDOCK_CA_FILE names a different CA; the notice role must stay plain HTTP.
TEST(DemoSiteTls, HttpsRolesVerifyWithTheDemoCaAndNoOther) {
    ScratchDir state;
    DemoSite site(Ephemeral(state.path()));
    site.Start();
    const SiteOrigins& at = site.Origins();
    ScratchDir otherState;
    // A second CA, created in a scratch directory of its own, which never signed this site's
    // certificate.
    const fs::path otherCa = LoadOrCreateTlsIdentity(otherState.path()).caFile;
    for (const std::string& origin : {at.primary, at.secondary, at.article}) {
        EXPECT_THAT(origin, MatchesRegex("https://localhost:[0-9]+"));
        // Trust is called again on every pass, because the previous pass left SMSDOCK_CA_FILE
        // pointing at the other CA.
        Trust(site);
        EXPECT_EQ(Fetch(origin, "/").failure, HttpFailure::kNone) << origin;
        smsdock::testing::SetEnvironment("SMSDOCK_CA_FILE", otherCa.string());
        EXPECT_EQ(Fetch(origin, "/").failure, HttpFailure::kTls) << origin;
    }
    // The certificate names the address too.
    Trust(site);
    const std::string port = at.primary.substr(at.primary.rfind(':') + 1);
    EXPECT_EQ(Fetch("https://127.0.0.1:" + port, "/dl/1.html").status, 200);
    EXPECT_THAT(at.notice, MatchesRegex("http://localhost:[0-9]+"));
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// LoadOrCreateTlsIdentity is called repeatedly on one directory: it must create everything on the
// first call, reuse both certificates on the second, and replace only what is damaged.
TEST(DemoSiteTls, KeepsAGoodCaAndReplacesWhatIsDamaged) {
    ScratchDir state;
    const fs::path dir = state.path() / "nested";
    const TlsIdentity first = LoadOrCreateTlsIdentity(dir);
    EXPECT_TRUE(first.createdCa);
    EXPECT_TRUE(first.createdServer);
    EXPECT_EQ(first.caFile, dir / kCaCertificateFile);
    EXPECT_TRUE(first.caFile.is_absolute());
    for (const char* key : {kCaKeyFile, kServerKeyFile}) {
        // Masking with perms::all drops the bits that are not permissions; each key file must be
        // readable and writable by its owner only.
        EXPECT_EQ(fs::status(dir / key).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << key;
    }
    const std::string ca = ReadFile(first.caFile);

    const TlsIdentity again = LoadOrCreateTlsIdentity(dir);
    EXPECT_FALSE(again.createdCa);
    EXPECT_FALSE(again.createdServer);
    EXPECT_EQ(ReadFile(again.caFile), ca);

    // A server certificate from another CA is reissued; the CA stays.
    ScratchDir other;
    LoadOrCreateTlsIdentity(other.path());
    // The server certificate and key are replaced with a pair that another CA issued, while this
    // directory's own CA is left in place.
    fs::copy_file(other.path() / kServerCertificateFile, dir / kServerCertificateFile,
                  fs::copy_options::overwrite_existing);
    fs::copy_file(other.path() / kServerKeyFile, dir / kServerKeyFile,
                  fs::copy_options::overwrite_existing);
    const TlsIdentity reissued = LoadOrCreateTlsIdentity(dir);
    EXPECT_FALSE(reissued.createdCa);
    EXPECT_TRUE(reissued.createdServer);
    EXPECT_EQ(ReadFile(reissued.caFile), ca);
    // X509_verify returns 1 only when the reissued server certificate's signature checks out
    // against the public key of the CA that was kept.
    EXPECT_EQ(X509_verify(reissued.serverCertificate.get(),
                          X509_get0_pubkey(reissued.caCertificate.get())),
              1);

    // An unreadable CA key means a new CA and a new server certificate.
    std::ofstream(dir / kCaKeyFile) << "not a key";
    const TlsIdentity renewed = LoadOrCreateTlsIdentity(dir);
    EXPECT_TRUE(renewed.createdCa);
    EXPECT_TRUE(renewed.createdServer);
    EXPECT_NE(ReadFile(renewed.caFile), ca);
    // The CA key written afresh must again be readable and writable by its owner only.
    EXPECT_EQ(fs::status(dir / kCaKeyFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

struct Decoded {
    int width = 0;
    int height = 0;
};

// The libpng simplified API is used: begin_read parses the header, and the format is set to RGB
// before PNG_IMAGE_SIZE so that the buffer holds 3 bytes per pixel (260 × 220 × 3 = 171600 bytes
// for the notice picture). A row stride of 0 lets libpng use the packed row width.
std::optional<Decoded> DecodePng(const std::string& data) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    // When finish_read fails, the image is freed before returning.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return Decoded{static_cast<int>(image.width), static_cast<int>(image.height)};
}

TEST(DemoSitePictures, TheNoticePictureDecodesAtItsSize) {
    ScratchDir state;
    DemoSite site(Ephemeral(state.path()));
    site.Start();
    const Answer png = Fetch(site.Origins().notice, std::string(kNoticePicturePath));
    ASSERT_EQ(png.status, 200);
    const auto notice = DecodePng(png.body);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->width, 260);
    EXPECT_EQ(notice->height, 220);
    // Half the file must fail to decode, which shows that DecodePng does not accept a truncated
    // picture.
    EXPECT_FALSE(DecodePng(png.body.substr(0, png.body.size() / 2))) << "decoder too lenient";
}

}  // namespace
}  // namespace smsdock::demo
