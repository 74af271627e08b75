/*
 * Holds the settings of a grid of equal cells; the base class picks the children and their order,
 * and no cell position is computed here.
 */
#pragma once

#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Vector.h"

namespace engine {

// Puts its children in cells, row by row (the hero tiles of the roster screens).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return cellSizeValue; }
    void SetCellSize(Vector2 value) { cellSizeValue = value; }
    Vector2 spacing() const { return spacingValue; }
    void SetSpacing(Vector2 value) { spacingValue = value; }
    Constraint constraint() const { return constraintValue; }
    void SetConstraint(Constraint value) { constraintValue = value; }
    int constraintCount() const { return constraintCountValue; }
    // Counts below 1 are stored as 1, so 0 and -3 both read back as 1. The count is kept whatever
    // the constraint is, so the two can be set in either order.
    void SetConstraintCount(int value) { constraintCountValue = value < 1 ? 1 : value; }

private:
    Vector2 cellSizeValue{100, 100};
    Vector2 spacingValue;
    Constraint constraintValue = Constraint::Flexible;
    int constraintCountValue = 2;
};

}  // namespace engine
