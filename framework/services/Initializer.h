#pragma once

#include "framework/services/IVorquelUnitInitializer.h"
#include "platform/engine/Component.h"

namespace VorquelEntity {

// A component beside the framework root that the root runs once when it is created.
class Initializer : public engine::Component, public IVorquelUnitInitializer {
public:
    void Initialize() override = 0;

protected:
    Initializer() = default;
};

}  // namespace VorquelEntity
