#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "utility/Exceptions.h"

namespace grids::detail {

// The most cells a grid holds, as many as an array of the game's platform can: every cell
// count, and so every area, fits a 32-bit integer.
inline constexpr std::int64_t MaxCells = std::numeric_limits<std::int32_t>::max();

inline void CheckCellCount(std::int64_t width, std::int64_t height) {
    if (width * height > MaxCells) throw utility::ArgumentException("A grid holds at most 2147483647 cells.");
}

// A fixed rectangle of values, each made as the type's default, stored row by row. Indexes are
// not checked: the grids check their points before they get here. A plain array rather than a
// std::vector so that a grid of bool holds real bools that can be referred to.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int columns, int rows)
        : width(columns),
          height(rows),
          values(std::make_unique<T[]>(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))) {}
    Array2D(const Array2D& other) : width(other.width), height(other.height), values(CopyOf(other)) {}
    Array2D(Array2D&& other) noexcept
        : width(std::exchange(other.width, 0)),
          height(std::exchange(other.height, 0)),
          values(std::move(other.values)) {}
    Array2D& operator=(const Array2D& other) {
        if (this != &other) *this = Array2D(other);
        return *this;
    }
    Array2D& operator=(Array2D&& other) noexcept {
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        values = std::move(other.values);
        return *this;
    }
    ~Array2D() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    std::size_t Size() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }

    T& operator()(int x, int y) { return values[Index(x, y)]; }
    const T& operator()(int x, int y) const { return values[Index(x, y)]; }
    // Row by row: index y x width + x.
    T& At(std::size_t index) { return values[index]; }
    const T& At(std::size_t index) const { return values[index]; }

    void Fill(const T& value) { std::fill_n(values.get(), Size(), value); }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    static std::unique_ptr<T[]> CopyOf(const Array2D& other) {
        auto copy = std::make_unique<T[]>(other.Size());
        std::copy_n(other.values.get(), other.Size(), copy.get());
        return copy;
    }

    int width = 0;
    int height = 0;
    std::unique_ptr<T[]> values;
};

}  // namespace grids::detail
