// An asset bundle file (.vqb), as a downloaded or cached bundle is opened, and every entry of one
// that opens decoded as the definitions the game loads from bundles.
//
// Most mutations only break the digest, which the reader refuses first; so each input is also
// tried with its header's body length and digest made to fit, which takes the fuzzer on into the
// index and the entries.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/StageDefinition.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/resources/AssetBundle.h"
#include "platform/engine/resources/BundleFormat.h"

namespace {

void OpenAndDecode(std::string bytes) {
    const engine::AssetBundleResult opened =
        engine::AssetBundle::LoadFromMemory(std::move(bytes), "fuzz.vqb");
    if (!opened) {
        if (opened.Error().empty()) __builtin_trap();  // a refused bundle always says why
        return;
    }
    const engine::AssetBundle& bundle = **opened;
    for (const std::string& name : bundle.GetAllAssetNames()) {
        if (!bundle.Contains(name) || bundle.TypeOf(name).empty()) __builtin_trap();
        (void)bundle.LoadAsset(name, engine::AssetType::Of<core::CharacterDefinition>());
        (void)bundle.LoadAsset(name, engine::AssetType::Of<core::StageDefinition>());
    }
}

// The input with the header's body length and digest rewritten to match its body.
std::string Sealed(std::string bytes) {
    namespace format = engine::bundleformat;
    if (bytes.size() < format::HeaderBytes) return bytes;
    const std::string_view body = std::string_view(bytes).substr(format::HeaderBytes);
    std::string length;
    format::PutU64(length, body.size());
    const format::Digest digest = format::Sha256(body);
    bytes.replace(16, 8, length);
    bytes.replace(24, digest.size(), std::string(digest.begin(), digest.end()));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::QuietLog();
    const std::string bytes(fuzzsupport::Text(data, size));
    OpenAndDecode(bytes);
    OpenAndDecode(Sealed(bytes));
    return 0;
}
