#include "framework/storage/StoragePayload.h"

namespace VorquelEntity {

const std::string& StoragePayload::Message() const {
    static const std::string none;
    return message ? *message : none;
}

}  // namespace VorquelEntity
