#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector.h"
#include "utility/InspectorList.h"

namespace engine {

// The inspector lists of engine element types, beside utility's lists of numbers and texts. Entries
// compare as their type does: references by the object they name (a destroyed one reads as none),
// colours and vectors component by component, exactly.

class ObjectList : public utility::InspectorList<Ref<Object>> {
public:
    ObjectList() = default;
};

class ComponentList : public utility::InspectorList<Ref<Component>> {
public:
    ComponentList() = default;
};

class ColorList : public utility::InspectorList<Color> {
public:
    ColorList() = default;
    // The colours become the entries, copied in order.
    template <std::ranges::input_range Range>
    requires std::convertible_to<std::ranges::range_reference_t<Range>, Color> &&
        (!std::is_base_of_v<utility::InspectorList<void>, std::remove_cvref_t<Range>>)explicit ColorList(
            const Range& colors)
        : InspectorList<Color>(colors) {}
    ColorList(std::initializer_list<Color> colors) : InspectorList<Color>(colors) {}

private:
    // Kept for the editor's sake only: never stored with the asset, never set by a constructor,
    // read by nothing.
    [[maybe_unused]] std::optional<std::vector<Color>> defaultColors;
};

class Vector2List : public utility::InspectorList<Vector2> {
public:
    Vector2List() = default;
};

class Vector3List : public utility::InspectorList<Vector3> {
public:
    Vector3List() = default;
};

class Vector4List : public utility::InspectorList<Vector4> {
public:
    Vector4List() = default;
};

}  // namespace engine
