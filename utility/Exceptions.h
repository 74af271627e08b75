/*
 * Builds one family of throwable errors on std::runtime_error, so a handler can catch a single
 * kind, all argument errors, or the whole family through the root class. Constructors hand the
 * text upward until runtime_error stores it, which is where what() reads it from. The kind itself
 * travels separately through a virtual type name, so code that holds only a reference to the root
 * can still report the exact kind. Catch by reference: catching by value slices the object and
 * loses both the kind and the parameter name.
 */
#pragma once

#include <stdexcept>
#include <string>

// The game's errors of use. Each carries the fixed message the game gives it; callers that
// report them show what() as it stands.
namespace utility {

// A new subclass must override TypeName, otherwise it reports the name of its nearest base.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    ~Exception() override;
    // The short type name, as a log line of an uncaught error names it.
    virtual const char* TypeName() const noexcept { return "Exception"; }
};

class ArgumentException : public Exception {
public:
    // The base is initialized before paramName, so the message is composed while parameter still
    // holds its text; the move afterwards only takes what is no longer needed. With "Bad value."
    // and "count", what() gives "Bad value. (Parameter 'count')"; with no parameter the message
    // stays unchanged.
    explicit ArgumentException(const std::string& message, std::string parameter = {})
        : Exception(parameter.empty() ? message : message + " (Parameter '" + parameter + "')"),
          paramName(std::move(parameter)) {}
    const std::string& ParamName() const noexcept { return paramName; }
    const char* TypeName() const noexcept override { return "ArgumentException"; }

private:
    std::string paramName;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    // The parameter name comes first here, the reverse of ArgumentException. Both are strings, so
    // swapped arguments still compile and produce a garbled message.
    explicit ArgumentOutOfRangeException(
        const std::string& parameter,
        const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, parameter) {}
    const char* TypeName() const noexcept override { return "ArgumentOutOfRangeException"; }
};

class ArgumentNullException : public ArgumentException {
public:
    // Takes the parameter name first as well, so a lone argument is the name and not the message.
    explicit ArgumentNullException(const std::string& parameter,
                                   const std::string& message = "Value cannot be null.")
        : ArgumentException(message, parameter) {}
    const char* TypeName() const noexcept override { return "ArgumentNullException"; }
};

class InvalidOperationException : public Exception {
public:
    explicit InvalidOperationException(const std::string& message) : Exception(message) {}
    const char* TypeName() const noexcept override { return "InvalidOperationException"; }
};

class IndexOutOfRangeException : public Exception {
public:
    explicit IndexOutOfRangeException(
        const std::string& message = "Index was outside the bounds of the array.")
        : Exception(message) {}
    const char* TypeName() const noexcept override { return "IndexOutOfRangeException"; }
};

class KeyNotFoundException : public Exception {
public:
    explicit KeyNotFoundException(
        const std::string& message = "The given key was not present in the dictionary.")
        : Exception(message) {}
    const char* TypeName() const noexcept override { return "KeyNotFoundException"; }
};

class NullReferenceException : public Exception {
public:
    explicit NullReferenceException(
        const std::string& message = "Object reference not set to an instance of an object.")
        : Exception(message) {}
    const char* TypeName() const noexcept override { return "NullReferenceException"; }
};

class FormatException : public Exception {
public:
    explicit FormatException(const std::string& message) : Exception(message) {}
    const char* TypeName() const noexcept override { return "FormatException"; }
};

class OverflowException : public Exception {
public:
    explicit OverflowException(const std::string& message = "Arithmetic operation resulted in an overflow.")
        : Exception(message) {}
    const char* TypeName() const noexcept override { return "OverflowException"; }
};

}  // namespace utility
