#include "framework/storage/StorageAdapterRequestResult.h"

namespace VorquelEntity {

const char* StorageAdapterRequestResultName(StorageAdapterRequestResult result) {
    switch (result) {
        case StorageAdapterRequestResult::Success:
            return "Success";
        case StorageAdapterRequestResult::Fail:
            return "Fail";
        case StorageAdapterRequestResult::Empty:
            return "Empty";
    }
    return "Unknown";
}

}  // namespace VorquelEntity
