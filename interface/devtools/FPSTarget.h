#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace interface {

// Holds the engine's target frame rate at `target`, with vertical sync off.
class FPSTarget : public engine::Component {
public:
    std::int32_t target = 30;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace interface
