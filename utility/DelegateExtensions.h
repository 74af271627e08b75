#pragma once

#include <string>
#include <string_view>

#include "utility/Delegate.h"

namespace utility {

// The signature texts of the methods a delegate calls. The method words are the access ("public",
// "protected", "private", or nothing), then " static" for a static method, then " virtual" for a
// virtual one (a pure virtual one too) or " abstract" for an abstract one that is somehow not
// virtual. A null delegate throws NullReferenceException.
class DelegateExtensions {
public:
    DelegateExtensions() = delete;

    // "{words} {method}": "public static Foo".
    template <class Signature>
    static std::string GetTargetMethodSignature(const Delegate<Signature>& d) {
        return MethodWords(d.Method()) + " " + d.Method().name;
    }
    // "{words} {target type}.{method}", without the type for a static method: "public virtual
    // Baz.Bar".
    template <class Signature>
    static std::string GetTargetSignature(const Delegate<Signature>& d) {
        const auto& type = d.TargetTypeName();
        return MethodWords(d.Method()) + " " + (type ? *type + "." : std::string()) + d.Method().name;
    }
    // GetTargetSignature of every target in call order, joined by the separator.
    template <class Signature>
    static std::string GetInvocationListToString(const Delegate<Signature>& d, std::string_view separator) {
        std::string text;
        bool first = true;
        for (const Delegate<Signature>& single : d.GetInvocationList()) {
            if (!first) text += separator;
            text += GetTargetSignature(single);
            first = false;
        }
        return text;
    }

    // The access, static and virtual words of the method, joined.
    static std::string MethodWords(const MethodInfo& method);
};

}  // namespace utility
