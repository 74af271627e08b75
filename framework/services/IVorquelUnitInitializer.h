#pragma once

namespace VorquelEntity {

// Configures a platform client when the framework root is created.
class IVorquelUnitInitializer {
public:
    virtual ~IVorquelUnitInitializer() = default;
    virtual void Initialize() = 0;
};

}  // namespace VorquelEntity
