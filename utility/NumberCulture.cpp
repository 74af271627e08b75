/*
 * Keeps one process-wide current culture beside a fixed invariant one, and rewrites invariant
 * number texts with a culture's signs and decimal separator.
 */
#include "utility/NumberCulture.h"

namespace utility {

namespace {

NumberCulture& CurrentCulture() {
    static NumberCulture current;
    return current;
}

}  // namespace

const NumberCulture& NumberCulture::Invariant() {
    static const NumberCulture invariant;
    return invariant;
}

const NumberCulture& NumberCulture::Current() {
    return CurrentCulture();
}

void NumberCulture::SetCurrent(NumberCulture culture) {
    // Assigns into the one shared object, so references obtained earlier from Current() show the
    // new culture too.
    CurrentCulture() = std::move(culture);
}

std::string NumberCulture::Localize(std::string_view invariantNumber) const {
    std::string result;
    result.reserve(invariantNumber.size() + 4);
    // Inserted text is not rescanned: with "," as the separator, "-1.5" becomes "-1,5".
    for (char c : invariantNumber) {
        switch (c) {
            case '-':
                result += negativeSign;
                break;
            case '+':
                result += positiveSign;
                break;
            case '.':
                result += numberDecimalSeparator;
                break;
            default:
                result += c;
        }
    }
    return result;
}

}  // namespace utility
