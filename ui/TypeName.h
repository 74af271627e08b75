#pragma once

#include <string>
#include <typeinfo>

namespace ui {

// Class names as the game's log lines print them: namespaces joined with dots
// ("ui.ScreenManager"), or the bare class name ("ScreenManager").
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace ui
