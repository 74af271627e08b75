#pragma once

#include <utility>

#include "utility/EqualityComparer.h"
#include "utility/Event.h"

namespace utility {

// One value that raises OnValueChange, without arguments and after storing, whenever it is set to
// a different value. Equality is the item type's default (EqualityComparer), so a std::optional
// text treats missing over missing as no change and raises for missing over a text and back.
// Handlers read the new value through Value(); no old value is passed.
template <class T>
class ObservedValue {
public:
    explicit ObservedValue(T initialValue) : currentValue(std::move(initialValue)) {}

    const T& Value() const { return currentValue; }
    void SetValue(T value) {
        if (EqualityComparer<T>::Equals(currentValue, value)) return;
        currentValue = std::move(value);
        OnValueChange();
    }
    // Stores without raising, whatever the old value was.
    void SetSilently(T value) { currentValue = std::move(value); }

    Event<> OnValueChange;

private:
    T currentValue;
};

}  // namespace utility
