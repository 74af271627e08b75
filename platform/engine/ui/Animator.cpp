/*
 * Stores all parameters in one list searched by name, with every type's value held in a double.
 * Getters go through Find and never add an entry; setters go through Obtain, which adds or retypes
 * one, so a name has at most one entry.
 */
#include "platform/engine/ui/Animator.h"

namespace engine {

const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
    for (const Parameter& parameter : parameters)
        if (parameter.type == type && parameter.name == name) return &parameter;
    return nullptr;
}

// Retyping starts from a fresh Parameter, so the old value and firing count are lost. Use the
// returned reference at once: a later call that adds a parameter may move the list's storage.
Animator::Parameter& Animator::Obtain(std::string_view name, ParameterType type) {
    for (Parameter& parameter : parameters)
        if (parameter.name == name) {
            // A name holds one parameter; writing it as another type retypes it.
            if (parameter.type != type) parameter = Parameter{parameter.name, type};
            return parameter;
        }
    return parameters.emplace_back(Parameter{std::string(name), type});
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* found = Find(name, ParameterType::Bool);
    return found && found->number != 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    Obtain(name, ParameterType::Bool).number = value ? 1 : 0;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* found = Find(name, ParameterType::Int);
    return found ? static_cast<int>(found->number) : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    Obtain(name, ParameterType::Int).number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* found = Find(name, ParameterType::Float);
    return found ? static_cast<float>(found->number) : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    Obtain(name, ParameterType::Float).number = value;
}

void Animator::SetTrigger(std::string_view name) {
    Parameter& trigger = Obtain(name, ParameterType::Trigger);
    trigger.number = 1;
    ++trigger.fired;
}

// Leaves the firing count alone. Since it goes through Obtain, resetting an unknown name creates
// an unset trigger, and resetting a name of another type retypes it.
void Animator::ResetTrigger(std::string_view name) {
    Obtain(name, ParameterType::Trigger).number = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* found = Find(name, ParameterType::Trigger);
    return found && found->number != 0;
}

int Animator::TriggerCount(std::string_view name) const {
    const Parameter* found = Find(name, ParameterType::Trigger);
    return found ? found->fired : 0;
}

// Matches the name under any type, unlike the getters.
bool Animator::HasParameter(std::string_view name) const {
    for (const Parameter& parameter : parameters)
        if (parameter.name == name) return true;
    return false;
}

}  // namespace engine
