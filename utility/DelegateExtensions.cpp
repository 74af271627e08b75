#include "utility/DelegateExtensions.h"

namespace utility {

std::string DelegateExtensions::MethodWords(const MethodInfo& method) {
    std::string words;
    switch (method.access) {
        case MemberAccess::Public:
            words = "public";
            break;
        case MemberAccess::Protected:
            words = "protected";
            break;
        case MemberAccess::Private:
            words = "private";
            break;
        case MemberAccess::None:
            break;
    }
    if (method.isStatic) words += " static";
    // A pure virtual method is virtual too, and the later word wins.
    if (method.isVirtual)
        words += " virtual";
    else if (method.isAbstract)
        words += " abstract";
    return words;
}

}  // namespace utility
