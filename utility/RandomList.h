#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "utility/EqualityComparer.h"
#include "utility/Random.h"

namespace utility {

// A weighted random picker: an item's chance is its weight over the total. Weights of 0 or less
// (and NaN) are ignored, so every stored weight is positive. The total is kept incrementally, as
// the game does, and never recomputed. Enumerates its items in insertion order.
template <class T>
class RandomList {
public:
    // A generator of its own, seeded from the shared generator so a seeded run replays.
    RandomList() : r(Random::Shared().NextUInt32()) {}
    explicit RandomList(int seed) : r(static_cast<std::uint32_t>(seed)) {}

    void Add(T item, float weight) {
        if (!(weight > 0.0f)) return;
        itemList.push_back(std::move(item));
        weightList.push_back(weight);
        weightTotal += weight;
    }

    // Removes the first equal item and its weight.
    bool Remove(const T& item) {
        for (std::size_t i = 0; i < itemList.size(); ++i) {
            if (!EqualityComparer<T>::Equals(itemList[i], item)) continue;
            weightTotal -= weightList[i];
            itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
            weightList.erase(weightList.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        return false;
    }

    void Clear() {
        weightTotal = 0.0f;
        itemList.clear();
        weightList.clear();
    }

    bool Contains(const T& item) const {
        for (const T& element : itemList)
            if (EqualityComparer<T>::Equals(element, item)) return true;
        return false;
    }

    int Count() const { return static_cast<int>(itemList.size()); }
    float TotalWeight() const { return weightTotal; }

    // target = total x one double draw (in single precision); the first item whose running sum
    // exceeds the target. Should rounding leave the walk without a pick, the first item. The
    // default value, without a draw, when empty.
    T NextItem() {
        if (itemList.empty()) return T{};
        const float target = weightTotal * static_cast<float>(r.NextDouble());
        float runningSum = 0.0f;
        for (std::size_t i = 0; i < itemList.size(); ++i) {
            runningSum += weightList[i];
            if (target < runningSum) return itemList[i];
        }
        return itemList.front();
    }

    auto begin() const { return itemList.cbegin(); }
    auto end() const { return itemList.cend(); }

private:
    Random r;
    std::vector<T> itemList;
    std::vector<float> weightList;
    float weightTotal = 0.0f;
};

}  // namespace utility
