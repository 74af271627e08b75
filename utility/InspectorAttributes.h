#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace utility {

// Annotations an editing tool reads from fields and members (see MemberAttributes.h for how a
// class attaches them). At run time they only carry their values, fixed when they are made.

// The field's value is held between Min and Max.
class LimitedAttribute {
public:
    LimitedAttribute(float minimum, float maximum) : min(minimum), max(maximum) {}
    float Min() const { return min; }
    float Max() const { return max; }

private:
    float min;
    float max;
};

// The bounds a float-range field may take.
class FloatRangeBoundsAttribute {
public:
    FloatRangeBoundsAttribute(float minimum, float maximum) : min(minimum), max(maximum) {}
    float Min() const { return min; }
    float Max() const { return max; }

private:
    float min;
    float max;
};

// The field's value is kept positive; zero is allowed unless said otherwise.
class PositiveAttribute {
public:
    PositiveAttribute() = default;
    explicit PositiveAttribute(bool zeroAllowed) : allowZero(zeroAllowed) {}
    bool AllowZero() const { return allowZero; }

private:
    bool allowZero = true;
};

// The field is shown but not edited: always, or only while the game runs.
class ReadOnlyAttribute {
public:
    ReadOnlyAttribute() = default;
    explicit ReadOnlyAttribute(bool inPlayModeOnly) : onlyInPlayMode(inPlayModeOnly) {}
    bool OnlyInPlayMode() const { return onlyInPlayMode; }

private:
    bool onlyInPlayMode = false;
};

// The editor warns with this text while the field is unassigned.
class WarningIfNullAttribute {
public:
    explicit WarningIfNullAttribute(std::string message) : warningMessage(std::move(message)) {}
    const std::string& WarningMessage() const { return warningMessage; }

private:
    std::string warningMessage;
};

enum class ButtonMode : std::int32_t { AlwaysEnabled = 0, EnabledInPlayMode = 1, DisabledInPlayMode = 2 };

// The member is offered as a button, under Name (none: the member's own name).
class ButtonAttribute {
public:
    ButtonAttribute() = default;
    explicit ButtonAttribute(std::string buttonName) : name(std::move(buttonName)) {}
    ButtonAttribute(std::string buttonName, ButtonMode buttonMode)
        : name(std::move(buttonName)), mode(buttonMode) {}
    explicit ButtonAttribute(ButtonMode buttonMode) : mode(buttonMode) {}
    const std::optional<std::string>& Name() const { return name; }
    ButtonMode Mode() const { return mode; }

private:
    std::optional<std::string> name;
    ButtonMode mode = ButtonMode::AlwaysEnabled;
};

// An integer linked to a member, for general use.
class LinkedIntegerAttribute {
public:
    explicit LinkedIntegerAttribute(std::int32_t linked) : value(linked) {}
    std::int32_t Value() const { return value; }

private:
    std::int32_t value;
};

// A text linked to a member, for general use.
class LinkedStringAttribute {
public:
    explicit LinkedStringAttribute(std::string linked) : value(std::move(linked)) {}
    const std::string& Value() const { return value; }

private:
    std::string value;
};

}  // namespace utility
