#include "http/trust_anchors.h"

#include <wincrypt.h>
#include <windows.h>

#include <fstream>
#include <sstream>

#include "http/utf8_path.h"

// Schannel verifies against the anchors a handle names: given CA certificates, libcurl builds a
// chain engine whose only roots they are and checks the host name itself. Given none, Schannel
// is left to its own devices, which under Wine accepts a self-signed certificate for another
// host; so the anchors are always given: the Windows root store, read once per process, and the
// extra file, as one PEM blob.

namespace smsdock {

namespace {

struct CertStoreClose {
    void operator()(HCERTSTORE store) const { CertCloseStore(store, 0); }
};
using CertStorePtr = std::unique_ptr<void, CertStoreClose>;

void AppendPem(const CERT_CONTEXT& certificate, std::string& pem) {
    DWORD size = 0;
    if (!CryptBinaryToStringA(certificate.pbCertEncoded, certificate.cbCertEncoded,
                              CRYPT_STRING_BASE64HEADER, nullptr, &size)) {
        return;
    }
    std::string text(size, '\0');
    if (!CryptBinaryToStringA(certificate.pbCertEncoded, certificate.cbCertEncoded,
                              CRYPT_STRING_BASE64HEADER, text.data(), &size)) {
        return;
    }
    text.resize(size);  // without the terminating zero
    pem += text;
}

// The certificates of the root store the user's programs trust (the user's own and the
// machine's), as PEM.
std::string ReadRootStore() {
    std::string pem;
    CertStorePtr store(CertOpenSystemStoreW(0, L"ROOT"));
    if (!store) return pem;
    for (PCCERT_CONTEXT certificate = CertEnumCertificatesInStore(store.get(), nullptr);
         certificate; certificate = CertEnumCertificatesInStore(store.get(), certificate)) {
        AppendPem(*certificate, pem);
    }
    return pem;
}

const std::string& SystemRoots() {
    static const std::string roots = ReadRootStore();
    return roots;
}

std::string ReadWholeFile(const std::string& utf8Path) {
    std::ifstream in(Utf8Path(utf8Path), std::ios::binary);
    if (!in) return std::string();
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

struct TrustAnchors::Gathered {
    std::string pem;  // the root store's certificates, then the extra file's
};

TrustAnchors::TrustAnchors(std::string extraBundleFile)
    : extraBundleFile_(std::move(extraBundleFile)) {}

TrustAnchors::~TrustAnchors() = default;

const TrustAnchors::Gathered& TrustAnchors::Get() const {
    std::call_once(gathered_, [this] {
        auto gathered = std::make_unique<Gathered>();
        gathered->pem = SystemRoots();
        if (!extraBundleFile_.empty()) {
            gathered->pem += '\n';
            gathered->pem += ReadWholeFile(extraBundleFile_);
        }
        store_ = std::move(gathered);
    });
    return *store_;
}

void TrustAnchors::ApplyTo(CURL* curl) const {
    const std::string& pem = Get().pem;
    curl_blob blob{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    // Revocation is checked where the CA publishes it; a list that cannot be reached (no
    // distribution point, a network that blocks it) does not fail the exchange, as the Linux
    // build checks none.
    curl_easy_setopt(curl, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT));
}

}  // namespace smsdock
