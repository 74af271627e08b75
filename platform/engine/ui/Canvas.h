#pragma once

#include "platform/engine/Component.h"

namespace engine {

// The root of a user-interface tree. Canvases with a higher sorting order lie above the others
// (the dialog canvas lies above every scene's).
class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrderValue; }
    void SetSortingOrder(int value) { sortingOrderValue = value; }
    bool overrideSorting() const { return overrideSortingValue; }
    void SetOverrideSorting(bool value) { overrideSortingValue = value; }

private:
    int sortingOrderValue = 0;
    bool overrideSortingValue = false;
};

}  // namespace engine
