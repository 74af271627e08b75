#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "utility/Exceptions.h"

namespace utility {

// An expected failure: a file that does not read, a packet that does not parse, a directory that
// cannot be written. The message is what the log and the player see, so it says what went wrong
// and with what ("settings.sqlite: disk I/O error").
struct Failure {
    std::string message;
};

// The failing side of a result: `return utility::Fail("the file is empty");`.
inline Failure Fail(std::string message) {
    return Failure{std::move(message)};
}

// The outcome of an operation that can fail for reasons outside the program: a value, or a
// failure with its message. Errors of use still throw; a result is for what a caller must expect
// and handle. Reading the value of a failed result (or the failure of a successful one) is an
// error of use and throws InvalidOperationException.
template <class T = void>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::remove_cv_t<T>, Failure>, "a result of a failure is a Result<>");

public:
    using ValueType = T;

    // Implicit from either side, so that a function returns its value or `Fail(...)` directly.
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure reason) : state(std::in_place_index<1>, std::move(reason)) {}

    bool Ok() const noexcept { return state.index() == 0; }
    explicit operator bool() const noexcept { return Ok(); }

    T& Value() & { return std::get<0>(Checked(true)); }
    const T& Value() const& { return std::get<0>(Checked(true)); }
    T&& Value() && { return std::get<0>(std::move(Checked(true))); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // The value, or `fallback` when the operation failed.
    template <class U>
    T ValueOr(U&& fallback) const& {
        return Ok() ? std::get<0>(state) : static_cast<T>(std::forward<U>(fallback));
    }

    const std::string& Error() const { return std::get<1>(Checked(false)).message; }
    // The failure as it stands, to pass up unchanged: `if (!read) return read.TakeFailure();`.
    Failure TakeFailure() && { return std::get<1>(std::move(Checked(false))); }

private:
    std::variant<T, Failure>& Checked(bool wantValue) {
        if (Ok() != wantValue) ThrowMisuse(wantValue);
        return state;
    }
    const std::variant<T, Failure>& Checked(bool wantValue) const {
        if (Ok() != wantValue) ThrowMisuse(wantValue);
        return state;
    }
    [[noreturn]] static void ThrowMisuse(bool wantedValue) {
        throw InvalidOperationException(wantedValue ? "The result holds a failure, not a value."
                                                    : "The result holds a value, not a failure.");
    }

    std::variant<T, Failure> state;
};

// An operation with nothing to hand back but its success.
template <>
class [[nodiscard]] Result<void> {
public:
    using ValueType = void;

    Result() = default;
    Result(Failure reason) : failure(std::move(reason)) {}

    static Result Success() { return {}; }

    bool Ok() const noexcept { return !failure.has_value(); }
    explicit operator bool() const noexcept { return Ok(); }

    const std::string& Error() const {
        if (!failure) throw InvalidOperationException("The result holds a value, not a failure.");
        return failure->message;
    }
    Failure TakeFailure() && {
        if (!failure) throw InvalidOperationException("The result holds a value, not a failure.");
        return std::move(*failure);
    }

private:
    std::optional<Failure> failure;
};

using Status = Result<void>;

}  // namespace utility
