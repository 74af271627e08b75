#pragma once

namespace VorquelEntity {

// A storable record. When two records compete (the local one and the cloud one), the one with the
// larger WorthValue wins.
class IStorageData {
public:
    virtual ~IStorageData() = default;
    virtual float WorthValue() const = 0;
};

}  // namespace VorquelEntity
