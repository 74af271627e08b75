#pragma once

#include <optional>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Selectable.h"
#include "utility/Event.h"

namespace engine {

// A push button. Its click handlers stand for the editor's bindings; a binding that passes a
// fixed int (a resource element's index, a star count) is `argument` with onClickArgument.
class Button : public Selectable {
public:
    utility::Event<> onClick;
    utility::Event<int> onClickArgument;  // raised after onClick, only when argument is set
    std::optional<int> argument;

    // Runs the click handlers as a press does, without the input checks (the driver makes them).
    void Click();

    // An editor binding: the click calls target.method() while the target lives.
    template <class T>
    void Bind(T& target, void (T::*method)()) {
        onClick += [ref = Ref<T>(&target), method] {
            if (T* live = ref.Get()) (live->*method)();
        };
    }
    // An editor binding with a fixed argument: the click calls target.method(value).
    template <class T>
    void Bind(T& target, void (T::*method)(int), int value) {
        argument = value;
        onClickArgument += [ref = Ref<T>(&target), method](int bound) {
            if (T* live = ref.Get()) (live->*method)(bound);
        };
    }
};

}  // namespace engine
