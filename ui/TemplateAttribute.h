#pragma once

#include <concepts>
#include <string_view>

namespace ui {

// Names the object template a singleton is made from and whether the made object survives scene
// loads. C++ has no class attributes: a class declares it as a public static member named
// `Template`, once, and its subclasses inherit it:
//
//   class PopupManager : public ui::Singleton<PopupManager> {
//   public:
//       static constexpr ui::TemplateAttribute Template{"PopupManager", true};
//   };
struct TemplateAttribute {
    std::string_view Name;
    bool Persistent = false;

    constexpr TemplateAttribute(std::string_view name, bool persistent = false)
        : Name(name), Persistent(persistent) {}
};

template <class T>
concept HasTemplateAttribute = requires {
    { T::Template } -> std::convertible_to<TemplateAttribute>;
};

}  // namespace ui
