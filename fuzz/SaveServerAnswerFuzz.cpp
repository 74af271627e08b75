// The save server's answer to a load: Base64 text of the scrambled record bytes, checked for a
// record the way the web back end does before it hands the bytes to the save pipeline.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/FormDataCodec.h"
#include "framework/storage/backends/UnreadableData.h"
#include "fuzz/FuzzSupport.h"

using namespace VorquelEntity;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::FuzzEngine();
    std::optional<std::vector<std::byte>> bytes = FormDataCodec::Decode(fuzzsupport::Text(data, size));
    if (!bytes) return 0;
    // What decodes must encode back to a text that decodes to the same bytes.
    if (FormDataCodec::Decode(FormDataCodec::Encode(*bytes)) != bytes) __builtin_trap();
    const StorageDataType& type = StorageDataType::Of<core::PersistentData>();
    const bool decodes = UnreadableData::Decodes(*bytes, &type);
    try {
        if (!bytes->empty()) (void)StorageAdapter::DeserializeData(std::move(*bytes), type);
        if (!decodes) __builtin_trap();  // the check and the load must agree
    } catch (const StorageDecodeError&) {
        if (decodes) __builtin_trap();
    }
    return 0;
}
