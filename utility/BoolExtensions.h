/*
 * One-step conversions of a bool into its opposite, a number, a text or one of two given values.
 */
#pragma once

#include <string>
#include <string_view>

namespace utility {

class BoolExtensions {
public:
    BoolExtensions() = delete;

    static bool Toggled(bool b) { return !b; }
    static int ToInt(bool b) { return b ? 1 : 0; }
    static float ToFloat(bool b) { return b ? 1.0f : 0.0f; }
    static std::string ToCustomString(bool b, std::string_view trueText, std::string_view falseText) {
        return std::string(b ? trueText : falseText);
    }
    // Both values are evaluated before the call, whichever is returned.
    template <class T>
    static T Map(bool b, T trueValue, T falseValue) {
        return b ? trueValue : falseValue;
    }
};

}  // namespace utility
