#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"

namespace interface {

// Shows the raw end of the running training (Unix milliseconds) of the hub's record.
class GymChecker : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Awake() override;
    void Update() override;

private:
    std::int64_t shown = 0;
    bool anyShown = false;
};

}  // namespace interface
