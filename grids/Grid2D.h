#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "grids/Grid2DAlignment.h"
#include "grids/Grid2DDirection.h"
#include "grids/Grid2DGrouping.h"
#include "grids/Point2D.h"
#include "grids/detail/Arithmetic.h"
#include "grids/detail/Array2D.h"
#include "grids/detail/Enumeration.h"
#include "grids/detail/Predicate.h"
#include "utility/EqualityComparer.h"
#include "utility/Exceptions.h"

namespace grids {

// A rectangle of cells of type T: x the column (0 to width - 1, growing east), y the row (0 to
// height - 1, growing south). Off the grid, reads either wrap around to the other side, or give
// the outside value when one is set, or are an IndexOutOfRangeException; writes wrap or fail.
//
// Wrapping and the outside value can change at any time. An empty grid (a width or a height of
// 0) has nothing to wrap onto, so with wrapping on it reads as it does without.
//
// Enumeration walks the live cells row by row; a cell changed meanwhile is read as it is then.
// Assigning a whole grid over one that is being walked makes the walk's next step an
// InvalidOperationException.
template <class T>
class Grid2D {
    friend struct detail::ElementAccess;

public:
    // One cell as it was when the snapshot was taken; changing it does not change the grid.
    class Grid2DItem {
    public:
        Grid2DItem(int x, int y, T value) : coordinates(x, y), item(std::move(value)) {}

        Point2D Coordinates() const { return coordinates; }
        void SetCoordinates(Point2D value) { coordinates = value; }
        const T& Item() const { return item; }
        void SetItem(T value) { item = std::move(value); }

    private:
        Point2D coordinates;
        T item;
    };

    using value_type = T;
    using iterator = detail::IndexIterator<Grid2D, T&>;
    using const_iterator = detail::IndexIterator<const Grid2D, const T&>;
    using Enumerator = detail::Enumerator<iterator>;
    using ConstEnumerator = detail::Enumerator<const_iterator>;

    // Every cell at T's default value. A negative size is an ArgumentOutOfRangeException.
    Grid2D(int gridWidth, int gridHeight)
        : width(CheckedSize(gridWidth, "width")),
          height(CheckedSize(gridHeight, "height")),
          gridData(MakeCells(width, height)) {}
    Grid2D(const Grid2D& other) = default;
    // The grid left behind is empty (0 by 0).
    Grid2D(Grid2D&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : width(std::exchange(other.width, 0)),
          height(std::exchange(other.height, 0)),
          wrapping(other.wrapping),
          gridData(std::move(other.gridData)),
          outsideValue(std::move(other.outsideValue)),
          outsideValueActive(other.outsideValueActive) {
        ++other.version;
    }
    Grid2D& operator=(const Grid2D& other) {
        if (this != &other) Assign(Grid2D(other));
        return *this;
    }
    Grid2D& operator=(Grid2D&& other) noexcept(std::is_nothrow_move_assignable_v<T>) {
        if (this != &other) Assign(std::move(other));
        return *this;
    }
    virtual ~Grid2D() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    int Area() const { return width * height; }

    bool Wrapping() const { return wrapping; }
    void SetWrapping(bool value) { wrapping = value; }

    bool UsingOutsideValue() const { return outsideValueActive; }
    void SetOutsideValue(T value) {
        outsideValue = std::move(value);
        outsideValueActive = true;
    }
    // Stops using the outside value; the value itself stays stored.
    void ClearOutsideValue() { outsideValueActive = false; }

    // --- Cells ---------------------------------------------------------------------------------

    const T& GetItem(int x, int y) const {
        if (WrapsAround()) return gridData(ModWidth(x), ModHeight(y));
        if (PointInRange(x, y)) return gridData(x, y);
        if (outsideValueActive) return outsideValue;
        throw utility::IndexOutOfRangeException();
    }
    const T& GetItem(Point2D p) const { return GetItem(p.X(), p.Y()); }
    const T& operator()(int x, int y) const { return GetItem(x, y); }
    const T& operator[](Point2D p) const { return GetItem(p); }

    // Wraps with wrapping on; otherwise a point off the grid is an IndexOutOfRangeException (the
    // outside value is only read, never written).
    void SetItem(int x, int y, T item) { CellFor(x, y) = std::move(item); }
    void SetItem(Point2D p, T item) { SetItem(p.X(), p.Y(), std::move(item)); }

    void Fill(const T& item) { gridData.Fill(item); }

    // Exchanges two cells, both points wrapped first with wrapping on. Without wrapping a point
    // off the grid is an IndexOutOfRangeException, and neither cell changes.
    void Swap(int sourceX, int sourceY, int targetX, int targetY) {
        T& source = CellFor(sourceX, sourceY);
        T& target = CellFor(targetX, targetY);
        using std::swap;
        swap(source, target);
    }
    void Swap(Point2D source, Point2D target) { Swap(source.X(), source.Y(), target.X(), target.Y()); }

    bool PointInRange(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool PointInRange(Point2D p) const { return PointInRange(p.X(), p.Y()); }

    // --- Moves by direction --------------------------------------------------------------------
    // A direction outside 0 to 7 is an ArgumentException.

    const T& GetNeighbor(int x, int y, Grid2DDirection direction) const {
        return GetItem(DirectionTransform(x, y, direction));
    }
    const T& GetNeighbor(Point2D p, Grid2DDirection direction) const {
        return GetNeighbor(p.X(), p.Y(), direction);
    }
    void SetNeighbor(int x, int y, T item, Grid2DDirection direction) {
        SetItem(DirectionTransform(x, y, direction), std::move(item));
    }
    void SetNeighbor(Point2D p, T item, Grid2DDirection direction) {
        SetNeighbor(p.X(), p.Y(), std::move(item), direction);
    }
    // The wrapped neighbour with wrapping on; otherwise the neighbour when it is on the grid,
    // else Point2D::Null.
    Point2D GetNeighborCoords(int x, int y, Grid2DDirection direction) const {
        const Point2D next = DirectionTransform(x, y, direction);
        if (WrapsAround()) return Wrapped(next);
        return PointInRange(next) ? next : Point2D::Null;
    }
    Point2D GetNeighborCoords(Point2D p, Grid2DDirection direction) const {
        return GetNeighborCoords(p.X(), p.Y(), direction);
    }

    // --- Neighbour lists -----------------------------------------------------------------------
    // Four neighbours come North, West, East, South. Eight come row by row (NorthWest to
    // SouthEast) with wrapping on, and column by column (west column first, each north to
    // south) without. With wrapping every neighbour is listed, wrapped; without, the neighbours
    // off the grid are left out, except from the value lists while an outside value is in force,
    // where they read as it. The forms that take a vector refill it, so a caller that keeps one
    // lists without allocating.

    std::vector<T> GetNeighborList(int x, int y) const {
        return GetNeighborList(x, y, Grid2DNeighborhood::Manhattan);
    }
    std::vector<T> GetNeighborList(int x, int y, Grid2DNeighborhood neighborhoodType) const {
        std::vector<T> result;
        result.reserve(MostNeighbors(neighborhoodType));
        GetNeighborList(x, y, neighborhoodType, result);
        return result;
    }
    void GetNeighborList(int x, int y, Grid2DNeighborhood neighborhoodType, std::vector<T>& result) const {
        result.clear();
        ForEachNeighborValue(x, y, neighborhoodType, [&result](const T& value) { result.push_back(value); });
    }
    std::vector<T> GetNeighborList(Point2D p) const { return GetNeighborList(p.X(), p.Y()); }
    std::vector<T> GetNeighborList(Point2D p, Grid2DNeighborhood neighborhoodType) const {
        return GetNeighborList(p.X(), p.Y(), neighborhoodType);
    }

    std::vector<Point2D> GetNeighborCoordList(int x, int y) const {
        return GetNeighborCoordList(x, y, Grid2DNeighborhood::Manhattan);
    }
    std::vector<Point2D> GetNeighborCoordList(int x, int y, Grid2DNeighborhood neighborhoodType) const {
        std::vector<Point2D> result;
        result.reserve(MostNeighbors(neighborhoodType));
        GetNeighborCoordList(x, y, neighborhoodType, result);
        return result;
    }
    void GetNeighborCoordList(int x, int y, Grid2DNeighborhood neighborhoodType,
                              std::vector<Point2D>& result) const {
        result.clear();
        ForEachNeighborPoint(x, y, neighborhoodType, [&result](Point2D point) { result.push_back(point); });
    }
    std::vector<Point2D> GetNeighborCoordList(Point2D p) const { return GetNeighborCoordList(p.X(), p.Y()); }
    std::vector<Point2D> GetNeighborCoordList(Point2D p, Grid2DNeighborhood neighborhoodType) const {
        return GetNeighborCoordList(p.X(), p.Y(), neighborhoodType);
    }
    // The four-neighbour points whose cells pass the predicate.
    template <detail::PredicateOn<T> Predicate>
    std::vector<Point2D> GetNeighborCoordList(int x, int y, Predicate&& predicate) const {
        detail::RequirePredicate(predicate, "predicate");
        std::vector<Point2D> result;
        ForEachNeighborPoint(x, y, Grid2DNeighborhood::Manhattan, [&](Point2D point) {
            if (detail::Test(predicate, gridData(point.X(), point.Y()))) result.push_back(point);
        });
        return result;
    }
    template <detail::PredicateOn<T> Predicate>
    std::vector<Point2D> GetNeighborCoordList(Point2D p, Predicate&& predicate) const {
        return GetNeighborCoordList(p.X(), p.Y(), std::forward<Predicate>(predicate));
    }

    // All four edge directions with wrapping on or an outside value in force; otherwise those
    // whose neighbour is on the grid.
    std::vector<Grid2DDirection> GetNeighborDirList(Point2D p) const {
        std::vector<Grid2DDirection> result;
        for (const Grid2DDirection direction : EdgeDirections)
            if (WrapsAround() || outsideValueActive ||
                PointInRange(DirectionTransform(p.X(), p.Y(), direction)))
                result.push_back(direction);
        return result;
    }
    std::vector<Grid2DDirection> GetNeighborDirList(int x, int y) const {
        return GetNeighborDirList(Point2D(x, y));
    }

    // How many values of the neighbourhood's value list pass the predicate. Allocates nothing.
    template <detail::PredicateOn<T> Predicate>
    int CountNeighbors(int x, int y, Predicate&& predicate,
                       Grid2DNeighborhood neighborhoodType = Grid2DNeighborhood::Manhattan) const {
        detail::RequirePredicate(predicate, "predicate");
        int count = 0;
        ForEachNeighborValue(x, y, neighborhoodType, [&](const T& value) {
            if (detail::Test(predicate, value)) ++count;
        });
        return count;
    }
    template <detail::PredicateOn<T> Predicate>
    int CountNeighbors(Point2D p, Predicate&& predicate,
                       Grid2DNeighborhood neighborhoodType = Grid2DNeighborhood::Manhattan) const {
        return CountNeighbors(p.X(), p.Y(), std::forward<Predicate>(predicate), neighborhoodType);
    }

    // --- Queries over every cell ---------------------------------------------------------------

    // Whether any cell passes, visiting column by column (x outer, y inner) up to the first.
    template <detail::PredicateOn<T> Predicate>
    bool ExistsCell(Predicate&& predicate) const {
        detail::RequirePredicate(predicate, "predicate");
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (detail::Test(predicate, gridData(x, y))) return true;
        return false;
    }
    // Whether every cell passes, visiting column by column up to the first that fails.
    template <detail::PredicateOn<T> Predicate>
    bool ForAllCells(Predicate&& predicate) const {
        detail::RequirePredicate(predicate, "predicate");
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (!detail::Test(predicate, gridData(x, y))) return false;
        return true;
    }
    // The points of every cell that passes, row by row (y outer, x inner).
    template <detail::PredicateOn<T> Predicate>
    std::vector<Point2D> FindAllCoordinates(Predicate&& cellPredicate) const {
        detail::RequirePredicate(cellPredicate, "cellPredicate");
        std::vector<Point2D> result;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (detail::Test(cellPredicate, gridData(x, y))) result.emplace_back(x, y);
        return result;
    }

    // Every window of `length` cells in a line whose cells each equal the one before (T's own
    // equality; two missing values are equal), overlapping windows included: the horizontal ones
    // row by row, then the vertical ones column by column, then for Chessboard the direct
    // diagonals (down-right) and the inverse ones (listed from their top-right end), both by
    // their top row and then their left column. Windows lie wholly on the grid; wrapping and the
    // outside value play no part. A length below 2 is an ArgumentOutOfRangeException.
    std::vector<Grid2DAlignment> FindAlignments(
        int length, Grid2DNeighborhood neighborhoodType = Grid2DNeighborhood::Manhattan) const {
        if (length < 2)
            throw utility::ArgumentOutOfRangeException("length", "Length argument must be greater than one.");
        std::vector<Grid2DAlignment> runs;
        const int pairs = length - 1;  // equal neighbouring pairs a window needs
        if (length <= width) {
            for (int y = 0; y < height; ++y) {
                int streak = 0;  // equal pairs in a row ending at x
                for (int x = 1; x < width; ++x) {
                    streak = Same(x - 1, y, x, y) ? streak + 1 : 0;
                    if (streak >= pairs)
                        AddRun(runs, Grid2DAlignmentType::Horizontal, x - pairs, y, 1, 0, length);
                }
            }
        }
        if (length <= height) {
            for (int x = 0; x < width; ++x) {
                int streak = 0;
                for (int y = 1; y < height; ++y) {
                    streak = Same(x, y - 1, x, y) ? streak + 1 : 0;
                    if (streak >= pairs)
                        AddRun(runs, Grid2DAlignmentType::Vertical, x, y - pairs, 0, 1, length);
                }
            }
        }
        if (neighborhoodType == Grid2DNeighborhood::Chessboard && length <= width && length <= height) {
            FindDiagonalRuns(runs, length, Grid2DAlignmentType::DiagonalDirect);
            FindDiagonalRuns(runs, length, Grid2DAlignmentType::DiagonalInverse);
        }
        return runs;
    }

    // The groups of at least minimumCount touching cells that pass the predicate, touching as
    // the grid's neighbour lists say (so across the seam with wrapping on). Groups come in the
    // order of their first cell and list their points, row by row (y outer, x inner). The
    // predicate sees each cell once. A minimumCount below 2 is an ArgumentOutOfRangeException,
    // checked before a missing predicate.
    template <detail::PredicateOn<T> Predicate>
    std::vector<Grid2DGrouping> FindGroupings(
        Predicate&& predicate, int minimumCount,
        Grid2DNeighborhood neighborhoodType = Grid2DNeighborhood::Manhattan) const {
        if (minimumCount < 2)
            throw utility::ArgumentOutOfRangeException("minimumCount",
                                                       "Minimum count argument must be greater than one.");
        detail::RequirePredicate(predicate, "predicate");
        const Grid2DNeighborhood joining = neighborhoodType == Grid2DNeighborhood::Chessboard
                                               ? Grid2DNeighborhood::Chessboard
                                               : Grid2DNeighborhood::Manhattan;
        enum : std::uint8_t { Fails, Passes, Taken };
        std::vector<std::uint8_t> state(gridData.Size(), Fails);
        for (std::size_t index = 0; index < state.size(); ++index)
            if (detail::Test(predicate, gridData.At(index))) state[index] = Passes;

        std::vector<Grid2DGrouping> groups;
        std::vector<Point2D> pending;
        std::vector<Point2D> members;
        std::vector<Point2D> neighbors;
        for (std::size_t first = 0; first < state.size(); ++first) {
            if (state[first] != Passes) continue;
            state[first] = Taken;
            pending.assign(1, PointAt(first));
            members.clear();
            while (!pending.empty()) {
                const Point2D point = pending.back();
                pending.pop_back();
                members.push_back(point);
                GetNeighborCoordList(point.X(), point.Y(), joining, neighbors);
                for (const Point2D next : neighbors) {
                    std::uint8_t& seen = state[IndexOf(next)];
                    if (seen != Passes) continue;
                    seen = Taken;
                    pending.push_back(next);
                }
            }
            if (static_cast<std::int64_t>(members.size()) < minimumCount) continue;
            std::sort(members.begin(), members.end(),
                      [this](Point2D a, Point2D b) { return IndexOf(a) < IndexOf(b); });
            groups.emplace_back(joining, members);
        }
        return groups;
    }

    // --- Enumeration ---------------------------------------------------------------------------

    // The raw cells row by row (y outer, x inner), without wrapping or outside value.
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, gridData.Size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, gridData.Size()); }
    Enumerator GetEnumerator() { return Enumerator(begin(), end()); }
    ConstEnumerator GetEnumerator() const { return ConstEnumerator(begin(), end()); }

    // A snapshot of every cell with its point, row by row.
    std::vector<Grid2DItem> GridCells() const {
        std::vector<Grid2DItem> cells;
        cells.reserve(gridData.Size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) cells.emplace_back(x, y, gridData(x, y));
        return cells;
    }

protected:
    // The coordinate moved into 0 to size - 1 (-1 becomes width - 1). An empty grid leaves it as
    // it is.
    int ModWidth(int x) const { return detail::PositiveModulo(x, width); }
    int ModHeight(int y) const { return detail::PositiveModulo(y, height); }
    // Wrapping is on and there is something to wrap onto.
    bool WrapsAround() const { return wrapping && width > 0 && height > 0; }
    Point2D Wrapped(Point2D p) const { return Point2D(ModWidth(p.X()), ModHeight(p.Y())); }

    int width;
    int height;
    bool wrapping = false;
    detail::Array2D<T> gridData;
    T outsideValue{};
    bool outsideValueActive = false;

private:
    static constexpr std::array<Grid2DDirection, 4> EdgeDirections = {
        Grid2DDirection::North, Grid2DDirection::West, Grid2DDirection::East, Grid2DDirection::South};

    // So that a new list is allocated once.
    static std::size_t MostNeighbors(Grid2DNeighborhood neighborhoodType) {
        return neighborhoodType == Grid2DNeighborhood::Chessboard ? 8 : 4;
    }
    static int CheckedSize(int size, const char* argumentName) {
        if (size < 0)
            throw utility::ArgumentOutOfRangeException(argumentName, "Non-negative number required.");
        return size;
    }
    static detail::Array2D<T> MakeCells(int columns, int rows) {
        detail::CheckCellCount(columns, rows);
        return detail::Array2D<T>(columns, rows);
    }

    // One step in a direction. Steps wrap at the ends of the 32-bit range, so a step from
    // Point2D::Null is defined (and off every grid).
    static Point2D DirectionTransform(int x, int y, Grid2DDirection direction) {
        using detail::WrappingAdd;
        switch (direction) {
            case Grid2DDirection::NorthWest:
                return Point2D(WrappingAdd(x, -1), WrappingAdd(y, -1));
            case Grid2DDirection::North:
                return Point2D(x, WrappingAdd(y, -1));
            case Grid2DDirection::NorthEast:
                return Point2D(WrappingAdd(x, 1), WrappingAdd(y, -1));
            case Grid2DDirection::West:
                return Point2D(WrappingAdd(x, -1), y);
            case Grid2DDirection::East:
                return Point2D(WrappingAdd(x, 1), y);
            case Grid2DDirection::SouthWest:
                return Point2D(WrappingAdd(x, -1), WrappingAdd(y, 1));
            case Grid2DDirection::South:
                return Point2D(x, WrappingAdd(y, 1));
            case Grid2DDirection::SouthEast:
                return Point2D(WrappingAdd(x, 1), WrappingAdd(y, 1));
        }
        detail::ThrowUndefinedDirection();
    }

    // The cell a write goes to: the wrapped one, or the one on the grid.
    T& CellFor(int x, int y) {
        if (WrapsAround()) return gridData(ModWidth(x), ModHeight(y));
        if (!PointInRange(x, y)) throw utility::IndexOutOfRangeException();
        return gridData(x, y);
    }

    // Calls visit(point) for each entry of the neighbourhood's point list.
    template <class Visit>
    void ForEachNeighborPoint(int x, int y, Grid2DNeighborhood neighborhoodType, Visit&& visit) const {
        ForEachNeighbor(x, y, neighborhoodType, [&](Point2D point, bool onGrid) {
            if (onGrid) visit(point);
        });
    }

    // Calls visit(value) for each entry of the neighbourhood's value list.
    template <class Visit>
    void ForEachNeighborValue(int x, int y, Grid2DNeighborhood neighborhoodType, Visit&& visit) const {
        ForEachNeighbor(x, y, neighborhoodType, [&](Point2D point, bool onGrid) {
            if (onGrid) {
                visit(gridData(point.X(), point.Y()));
            } else if (outsideValueActive) {
                visit(outsideValue);
            }
        });
    }

    // Calls visit(point, onGrid) for each neighbour in list order; with wrapping the points come
    // wrapped and are all on the grid.
    template <class Visit>
    void ForEachNeighbor(int x, int y, Grid2DNeighborhood neighborhoodType, Visit&& visit) const {
        using detail::WrappingAdd;
        const bool wraps = WrapsAround();
        // Away from the edges every neighbour is on the grid, wrapped or not: no checks needed.
        const bool interior = x > 0 && y > 0 && x < width - 1 && y < height - 1;
        auto offer = [&](int dx, int dy) {
            if (interior) {
                visit(Point2D(x + dx, y + dy), true);
                return;
            }
            const Point2D point(WrappingAdd(x, dx), WrappingAdd(y, dy));
            if (wraps) {
                visit(Wrapped(point), true);
            } else {
                visit(point, PointInRange(point));
            }
        };
        if (neighborhoodType != Grid2DNeighborhood::Chessboard) {
            offer(0, -1);
            offer(-1, 0);
            offer(1, 0);
            offer(0, 1);
        } else if (wraps) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0) offer(dx, dy);
        } else {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) offer(dx, dy);
        }
    }

    bool Same(int ax, int ay, int bx, int by) const {
        return utility::EqualityComparer<T>::Equals(gridData(ax, ay), gridData(bx, by));
    }

    static void AddRun(std::vector<Grid2DAlignment>& runs, Grid2DAlignmentType type, int x, int y, int dx,
                       int dy, int length) {
        std::vector<Point2D> points;
        points.reserve(static_cast<std::size_t>(length));
        for (int k = 0; k < length; ++k) points.emplace_back(x + k * dx, y + k * dy);
        runs.emplace_back(type, std::move(points));
    }

    // The diagonal windows, by top row and then left column. Row by row, streak[c] counts the
    // equal pairs in a line ending at column c of the current row, coming from the row above
    // (from the west for the direct diagonal, from the east for the inverse one); a window ends
    // in the row where its streak reaches length - 1.
    void FindDiagonalRuns(std::vector<Grid2DAlignment>& runs, int length, Grid2DAlignmentType type) const {
        const bool direct = type == Grid2DAlignmentType::DiagonalDirect;
        const int pairs = length - 1;
        std::vector<int> above(static_cast<std::size_t>(width), 0);
        std::vector<int> streak(static_cast<std::size_t>(width), 0);
        for (int y = 1; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int from = direct ? x - 1 : x + 1;
                const bool joined = from >= 0 && from < width && Same(from, y - 1, x, y);
                streak[static_cast<std::size_t>(x)] = joined ? above[static_cast<std::size_t>(from)] + 1 : 0;
            }
            if (y >= pairs) {
                const int top = y - pairs;
                for (int left = 0; left + pairs < width; ++left) {
                    if (direct && streak[static_cast<std::size_t>(left + pairs)] >= pairs)
                        AddRun(runs, type, left, top, 1, 1, length);
                    if (!direct && streak[static_cast<std::size_t>(left)] >= pairs)
                        AddRun(runs, type, left + pairs, top, -1, 1, length);
                }
            }
            std::swap(above, streak);
        }
    }

    Point2D PointAt(std::size_t index) const {
        const auto columns = static_cast<std::size_t>(width);
        return Point2D(static_cast<int>(index % columns), static_cast<int>(index / columns));
    }
    std::size_t IndexOf(Point2D p) const {
        return static_cast<std::size_t>(p.Y()) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(p.X());
    }

    void Assign(Grid2D&& other) {
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        wrapping = other.wrapping;
        gridData = std::move(other.gridData);
        outsideValue = std::move(other.outsideValue);
        outsideValueActive = other.outsideValueActive;
        ++version;
        ++other.version;
    }

    std::uint64_t Version() const { return version; }
    T& ElementAt(std::size_t index) { return gridData.At(index); }
    const T& ElementAt(std::size_t index) const { return gridData.At(index); }

    std::uint64_t version = 0;
};

}  // namespace grids
