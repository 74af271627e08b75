#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "grids/HexGridType.h"
#include "grids/HexPoint2D.h"
#include "grids/Point2D.h"
#include "grids/Vector2.h"
#include "grids/detail/Arithmetic.h"
#include "grids/detail/Array2D.h"
#include "grids/detail/Enumeration.h"
#include "grids/detail/HexLayout.h"
#include "grids/detail/Predicate.h"
#include "utility/Exceptions.h"

namespace grids {

// A grid of hexagonal cells of type T, stored as a rectangle of offset cells (x the column, y
// the row, as Point2D) and also reachable by axial coordinates (HexPoint2D) in one of four
// layouts. Off the rectangle, reads wrap (in offset coordinates), or give the outside value
// when one is set, or are an IndexOutOfRangeException; writes wrap or fail. Cells project to
// plane positions for hexagons of side EdgeSize, and positions back to cells.
//
// Enumeration walks the live cells column by column. Assigning a whole grid over one that is
// being walked makes the walk's next step an InvalidOperationException.
template <class T>
class HexGrid2D {
    friend struct detail::ElementAccess;

public:
    class HexGrid2DItem {
    public:
        HexGrid2DItem() = default;

        Point2D RectangularCoordinates() const { return rectangularCoordinates; }
        void SetRectangularCoordinates(Point2D value) { rectangularCoordinates = value; }
        HexPoint2D NormalizedCoordinates() const { return normalizedCoordinates; }
        void SetNormalizedCoordinates(HexPoint2D value) { normalizedCoordinates = value; }
        const T& Item() const { return item; }
        void SetItem(T value) { item = std::move(value); }

    private:
        Point2D rectangularCoordinates;
        HexPoint2D normalizedCoordinates;
        T item{};
    };

    using value_type = T;
    using iterator = detail::IndexIterator<HexGrid2D, T&>;
    using const_iterator = detail::IndexIterator<const HexGrid2D, const T&>;
    using Enumerator = detail::Enumerator<iterator>;
    using ConstEnumerator = detail::Enumerator<const_iterator>;

    // Every cell at T's default value, without wrapping or outside value, the axes positive and
    // the projection offset (0, 0). A width or height below 1 is an ArgumentOutOfRangeException.
    HexGrid2D(int gridWidth, int gridHeight) : HexGrid2D(gridWidth, gridHeight, 0.0f) {}
    HexGrid2D(int gridWidth, int gridHeight, float cellEdgeSize)
        : HexGrid2D(gridWidth, gridHeight, cellEdgeSize, HexGridType::FlatTopEvenOffset) {}
    HexGrid2D(int gridWidth, int gridHeight, float cellEdgeSize, HexGridType hexGridType)
        : width(CheckedSize(gridWidth, "width")),
          height(CheckedSize(gridHeight, "height")),
          gridType(hexGridType),
          gridData(MakeCells(width, height)) {
        SetEdgeSize(cellEdgeSize);
    }
    HexGrid2D(const HexGrid2D& other) = default;
    // The grid left behind is empty (0 by 0): every read of it fails or gives the outside value.
    HexGrid2D(HexGrid2D&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : width(std::exchange(other.width, 0)),
          height(std::exchange(other.height, 0)),
          wrapping(other.wrapping),
          edgeSize(other.edgeSize),
          gridType(other.gridType),
          offset(other.offset),
          xAxisDirection(other.xAxisDirection),
          yAxisDirection(other.yAxisDirection),
          outsideValue(std::move(other.outsideValue)),
          outsideValueActive(other.outsideValueActive),
          gridData(std::move(other.gridData)) {
        ++other.version;
    }
    HexGrid2D& operator=(const HexGrid2D& other) {
        if (this != &other) Assign(HexGrid2D(other));
        return *this;
    }
    HexGrid2D& operator=(HexGrid2D&& other) noexcept(std::is_nothrow_move_assignable_v<T>) {
        if (this != &other) Assign(std::move(other));
        return *this;
    }
    ~HexGrid2D() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    // The plane area of all the cells: edge x (edge x 2.598076) x the number of cells.
    float Area() const {
        const auto cells = static_cast<std::int64_t>(width) * static_cast<std::int64_t>(height);
        return edgeSize * (edgeSize * detail::AreaFactor) * static_cast<float>(cells);
    }

    bool Wrapping() const { return wrapping; }
    void SetWrapping(bool value) { wrapping = value; }

    float EdgeSize() const { return edgeSize; }
    // A value not above 0 (NaN included) is stored as 0.
    void SetEdgeSize(float value) { edgeSize = value > 0.0f ? value : 0.0f; }

    HexGridType GridType() const { return gridType; }
    void SetGridType(HexGridType value) { gridType = value; }

    Vector2 ProjectionOffset() const { return offset; }
    void SetProjectionOffset(Vector2 value) { offset = value; }
    AxisDirection XAxisDirection() const { return xAxisDirection; }
    void SetXAxisDirection(AxisDirection value) { xAxisDirection = value; }
    AxisDirection YAxisDirection() const { return yAxisDirection; }
    void SetYAxisDirection(AxisDirection value) { yAxisDirection = value; }

    bool UsingOutsideValue() const { return outsideValueActive; }
    void SetOutsideValue(T value) {
        outsideValue = std::move(value);
        outsideValueActive = true;
    }
    void ClearOutsideValue() { outsideValueActive = false; }

    // --- Cells ---------------------------------------------------------------------------------
    // The axial forms convert first, so an undefined layout is an InvalidOperationException.

    const T& GetItem(Point2D point) const {
        if (WrapsAround()) return gridData(ModWidth(point.X()), ModHeight(point.Y()));
        if (PointInRange(point)) return gridData(point.X(), point.Y());
        if (outsideValueActive) return outsideValue;
        throw utility::IndexOutOfRangeException();
    }
    const T& GetItem(HexPoint2D hexPoint) const { return GetItem(NormalizedToRectangular(hexPoint)); }
    const T& GetItem(int x, int y) const { return GetItem(Point2D(x, y)); }
    const T& operator[](Point2D point) const { return GetItem(point); }
    const T& operator[](HexPoint2D hexPoint) const { return GetItem(hexPoint); }
    const T& operator()(int x, int y) const { return GetItem(Point2D(x, y)); }

    void SetItem(Point2D point, T item) { CellFor(point) = std::move(item); }
    void SetItem(HexPoint2D hexPoint, T item) { SetItem(NormalizedToRectangular(hexPoint), std::move(item)); }
    void SetItem(int x, int y, T item) { SetItem(Point2D(x, y), std::move(item)); }

    void Fill(const T& item) { gridData.Fill(item); }

    bool PointInRange(Point2D point) const {
        return point.X() >= 0 && point.Y() >= 0 && point.X() < width && point.Y() < height;
    }
    bool PointInRange(HexPoint2D hexPoint) const { return PointInRange(NormalizedToRectangular(hexPoint)); }
    bool PointInRange(int x, int y) const { return PointInRange(Point2D(x, y)); }

    // --- Neighbours ----------------------------------------------------------------------------

    // The values of the six neighbours of offset cell (x, y), in the axial order (q+1, r-1),
    // (q+1, r), (q-1, r+1), (q, r+1), (q-1, r), (q, r-1). With wrapping all six, wrapped in
    // offset coordinates; without, those off the grid read as the outside value while it is in
    // force and are left out otherwise. The form that takes a vector refills it.
    std::vector<T> GetNeighbours(int x, int y) const {
        std::vector<T> result;
        result.reserve(6);
        GetNeighbours(x, y, result);
        return result;
    }
    std::vector<T> GetNeighbours(Point2D point) const { return GetNeighbours(point.X(), point.Y()); }
    void GetNeighbours(int x, int y, std::vector<T>& result) const {
        result.clear();
        ForEachNeighbour(x, y, [&result](const T& value) { result.push_back(value); });
    }

    // How many of the neighbours' values pass the predicate. Allocates nothing.
    template <detail::PredicateOn<T> Predicate>
    int CountNeighbours(int x, int y, Predicate&& predicate) const {
        detail::RequirePredicate(predicate, "predicate");
        int count = 0;
        ForEachNeighbour(x, y, [&](const T& value) {
            if (detail::Test(predicate, value)) ++count;
        });
        return count;
    }
    template <detail::PredicateOn<T> Predicate>
    int CountNeighbours(Point2D point, Predicate&& predicate) const {
        return CountNeighbours(point.X(), point.Y(), std::forward<Predicate>(predicate));
    }

    // --- Coordinates and projection ------------------------------------------------------------
    // An undefined layout is an InvalidOperationException.

    HexPoint2D RectangularToNormalized(Point2D p) const { return detail::OffsetToAxial(gridType, p); }
    Point2D NormalizedToRectangular(HexPoint2D p) const { return detail::AxialToOffset(gridType, p); }

    // The plane position of the centre of offset cell (x, y).
    Vector2 ProjectHexPointToRectangular(int x, int y) const {
        Vector2 position = detail::CellCentre(gridType, edgeSize, x, y);
        if (xAxisDirection == AxisDirection::Negative) position.x = -position.x;
        if (yAxisDirection == AxisDirection::Negative) position.y = -position.y;
        return Vector2(position.x + offset.x, position.y + offset.y);
    }
    Vector2 ProjectHexPointToRectangular(Point2D p) const {
        return ProjectHexPointToRectangular(p.X(), p.Y());
    }

    // The offset cell that holds plane position p, whether or not it is on the grid. With an edge
    // size of 0, or a position that is NaN, infinite or beyond the 32-bit cells, Point2D::Null.
    Point2D ProjectRectangularToHexPoint(Vector2 p) const {
        float u = p.x - offset.x;
        float v = p.y - offset.y;
        if (xAxisDirection == AxisDirection::Negative) u = -u;
        if (yAxisDirection == AxisDirection::Negative) v = -v;
        return detail::CellAt(gridType, edgeSize, u, v);
    }

    // --- Enumeration ---------------------------------------------------------------------------

    // The raw cells column by column (x outer, y inner), without wrapping or outside value.
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, gridData.Size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, gridData.Size()); }
    Enumerator GetEnumerator() { return Enumerator(begin(), end()); }
    ConstEnumerator GetEnumerator() const { return ConstEnumerator(begin(), end()); }

private:
    static int CheckedSize(int size, const char* argumentName) {
        if (size <= 0) throw utility::ArgumentOutOfRangeException(argumentName);
        return size;
    }
    static detail::Array2D<T> MakeCells(int columns, int rows) {
        detail::CheckCellCount(columns, rows);
        return detail::Array2D<T>(columns, rows);
    }

    int ModWidth(int x) const { return detail::PositiveModulo(x, width); }
    int ModHeight(int y) const { return detail::PositiveModulo(y, height); }
    // Only a grid that has been moved from is empty.
    bool WrapsAround() const { return wrapping && width > 0 && height > 0; }

    T& CellFor(Point2D point) {
        if (WrapsAround()) return gridData(ModWidth(point.X()), ModHeight(point.Y()));
        if (!PointInRange(point)) throw utility::IndexOutOfRangeException();
        return gridData(point.X(), point.Y());
    }

    template <class Visit>
    void ForEachNeighbour(int x, int y, Visit&& visit) const {
        static constexpr std::array<std::pair<int, int>, 6> AxialSteps = {
            {{1, -1}, {1, 0}, {-1, 1}, {0, 1}, {-1, 0}, {0, -1}}};
        const HexPoint2D centre = RectangularToNormalized(Point2D(x, y));
        for (const auto& [dq, dr] : AxialSteps) {
            const Point2D next = NormalizedToRectangular(
                HexPoint2D(detail::WrappingAdd(centre.X(), dq), detail::WrappingAdd(centre.Y(), dr)));
            if (WrapsAround()) {
                visit(gridData(ModWidth(next.X()), ModHeight(next.Y())));
            } else if (PointInRange(next)) {
                visit(gridData(next.X(), next.Y()));
            } else if (outsideValueActive) {
                visit(outsideValue);
            }
        }
    }

    void Assign(HexGrid2D&& other) {
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        wrapping = other.wrapping;
        edgeSize = other.edgeSize;
        gridType = other.gridType;
        offset = other.offset;
        xAxisDirection = other.xAxisDirection;
        yAxisDirection = other.yAxisDirection;
        outsideValue = std::move(other.outsideValue);
        outsideValueActive = other.outsideValueActive;
        gridData = std::move(other.gridData);
        ++version;
        ++other.version;
    }

    std::uint64_t Version() const { return version; }
    // Column by column: position x x height + y.
    T& ElementAt(std::size_t index) {
        const auto rows = static_cast<std::size_t>(height);
        return gridData(static_cast<int>(index / rows), static_cast<int>(index % rows));
    }
    const T& ElementAt(std::size_t index) const {
        const auto rows = static_cast<std::size_t>(height);
        return gridData(static_cast<int>(index / rows), static_cast<int>(index % rows));
    }

    int width;
    int height;
    bool wrapping = false;
    float edgeSize = 0.0f;
    HexGridType gridType;
    Vector2 offset;
    AxisDirection xAxisDirection = AxisDirection::Positive;
    AxisDirection yAxisDirection = AxisDirection::Positive;
    T outsideValue{};
    bool outsideValueActive = false;
    detail::Array2D<T> gridData;
    std::uint64_t version = 0;
};

}  // namespace grids
