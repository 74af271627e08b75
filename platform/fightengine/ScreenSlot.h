#pragma once

#include <functional>
#include <type_traits>

#include "platform/engine/GameObject.h"

namespace fightengine {

// Which class fills one of the engine's screen slots. C++ has no class references, so a slot
// keeps a maker that adds the chosen class to the object the engine gives it. The
// configuration fills every slot with the engine's own class until the game assigns its own.
// The engine calls the maker as it would build a template: a maker may build the screen's layout
// around the screen and fill its fields, and every creation step runs once the maker returns.
template <class Base>
class ScreenSlot {
public:
    using Maker = std::function<Base&(engine::GameObject& host)>;

    template <class T>
    void Use() {
        static_assert(std::is_base_of_v<Base, T>, "a slot takes its base screen class or a subclass");
        maker = [](engine::GameObject& host) -> Base& { return host.AddComponent<T>(); };
    }
    void Use(Maker custom) {
        if (custom) maker = std::move(custom);
    }

    // Null only for a slot that was never filled.
    Base* Make(engine::GameObject& host) const { return maker ? &maker(host) : nullptr; }

private:
    Maker maker;
};

}  // namespace fightengine
