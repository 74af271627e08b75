/*
 * Keeps float and colour properties in two separate lists, searched linearly by exact name.
 * Setting a property replaces its entry or appends a new one, so a name occurs at most once per
 * list, though it may stand in both. Entries stay in the order first set, and the material's
 * equality compares them in that order.
 */
#include "platform/engine/ui/Material.h"

#include <algorithm>

namespace engine {

namespace {

// List is deduced as const or not, so the getters and SetProperty share one search.
template <class List>
auto FindProperty(List& list, const std::string& property) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == property; });
}

template <class Value>
void SetProperty(std::vector<std::pair<std::string, Value>>& list, const std::string& property, Value value) {
    const auto found = FindProperty(list, property);
    if (found != list.end())
        found->second = value;
    else
        list.emplace_back(property, value);
}

}  // namespace

bool Material::HasProperty(const std::string& property) const {
    return FindProperty(floats, property) != floats.end() || FindProperty(colors, property) != colors.end();
}

float Material::GetFloat(const std::string& property) const {
    const auto found = FindProperty(floats, property);
    // A stored 0 looks the same as an unset property; HasProperty tells them apart.
    return found == floats.end() ? 0.0f : found->second;
}

void Material::SetFloat(const std::string& property, float value) {
    SetProperty(floats, property, value);
}

Color Material::GetColor(const std::string& property) const {
    const auto found = FindProperty(colors, property);
    return found == colors.end() ? Color::clear() : found->second;
}

void Material::SetColor(const std::string& property, Color value) {
    SetProperty(colors, property, value);
}

}  // namespace engine
