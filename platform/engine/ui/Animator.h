#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// Named parameters an animation state machine would read: bool, int, float and trigger. Headless
// there are no states to play, so a trigger stays set until reset and each firing is counted.
// Reading a parameter that was never set gives its type's default (false, 0, 0).
class Animator : public Component {
public:
    enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // How often the trigger was fired since the animator was made.
    int TriggerCount(std::string_view name) const;

    bool HasParameter(std::string_view name) const;

    float speed() const { return speedValue; }
    void SetSpeed(float value) { speedValue = value; }

private:
    struct Parameter {
        std::string name;
        ParameterType type;
        double number = 0;  // the float or int value, or 1 for a true bool or a set trigger
        int fired = 0;
    };
    const Parameter* Find(std::string_view name, ParameterType type) const;
    Parameter& Obtain(std::string_view name, ParameterType type);

    std::vector<Parameter> parameters;
    float speedValue = 1;
};

}  // namespace engine
