/*
 * Keeps one language's texts in an ordered map whose transparent comparator lets a string_view be
 * looked up without building a string first.
 */
#include "core/services/LocalizationData.h"

#include <utility>

namespace core {

std::string LocalizationData::operator[](std::string_view key) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(key);
}

const std::string* LocalizationData::Find(std::string_view key) const {
    const auto found = localizationData.find(key);
    return found == localizationData.end() ? nullptr : &found->second;
}

bool LocalizationData::AddItem(std::string key, std::string value) {
    // try_emplace leaves an existing entry alone, so of two table rows with the same key the first
    // one wins.
    return localizationData.try_emplace(std::move(key), std::move(value)).second;
}

bool LocalizationData::ContainsItem(std::string_view key) const {
    return localizationData.contains(key);
}

bool LocalizationData::RemoveItem(std::string_view key) {
    // Erased by iterator, since map::erase takes a string_view key only from C++23 on.
    const auto found = localizationData.find(key);
    if (found == localizationData.end()) return false;
    localizationData.erase(found);
    return true;
}

}  // namespace core
