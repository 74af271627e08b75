#pragma once

#include <string_view>
#include <utility>

namespace engine {

// What the log says of a thrown value that is not a std::exception.
inline constexpr std::string_view UnknownExceptionText = "Exception: unknown error";

// Logs the exception being handled: call it inside a catch block (or a routine's
// unhandled_exception). A std::exception is logged with its type and message, anything else as
// `unknownText`.
void LogCurrentException(std::string_view unknownText = UnknownExceptionText);

// Runs a hook, handler or completion that the game handed us. Whatever it throws is logged and
// ends only that call, so one faulty handler can stop neither the loop nor the handlers after it.
// False when the call threw.
template <class Call>
bool Guarded(Call&& call, std::string_view unknownText = UnknownExceptionText) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        LogCurrentException(unknownText);
        return false;
    }
}

}  // namespace engine
