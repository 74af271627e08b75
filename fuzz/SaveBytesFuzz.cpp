// The local save file's bytes ("EncryptedData"): the file offset taken off, then unscrambled with
// the device's key stream and decoded as the player record, as a load of the local save does.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "fuzz/FuzzSupport.h"

using VorquelEntity::StandaloneEncryptedStorageAdapter;
using VorquelEntity::StorageAdapter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::FuzzEngine();
    std::vector<std::uint8_t> file(data, data + size);
    StandaloneEncryptedStorageAdapter::ShiftBytes(file, -StandaloneEncryptedStorageAdapter::FileOffset);
    std::vector<std::byte> bytes(file.size());
    if (!file.empty()) std::memcpy(bytes.data(), file.data(), file.size());
    try {
        (void)StorageAdapter::DeserializeData(std::move(bytes),
                                              VorquelEntity::StorageDataType::Of<core::PersistentData>());
    } catch (const VorquelEntity::StorageDecodeError&) {
        // Not a record of this device: the load fails and the bytes are kept aside.
    }
    return 0;
}
