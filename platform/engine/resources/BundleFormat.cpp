/*
 * Computes a bundle body's SHA-256 through OpenSSL's one-shot call, for the writer to store and
 * the loader to compare.
 */
#include "platform/engine/resources/BundleFormat.h"

#include <openssl/evp.h>

namespace engine::bundleformat {

Digest Sha256(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

}  // namespace engine::bundleformat
