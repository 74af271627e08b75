#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace core {

// One language's texts by key. Keys compare case-sensitively; a missing key reads as itself, so an
// untranslated text shows on screen as its key rather than as nothing.
class LocalizationData {
public:
    // The text of `key`, or `key` itself when the table lacks it.
    std::string operator[](std::string_view key) const;
    // The stored text, or nullptr; for callers that only look.
    const std::string* Find(std::string_view key) const;

    // Adds and returns true when the key is new; otherwise keeps the old text and returns false.
    bool AddItem(std::string key, std::string value);
    bool ContainsItem(std::string_view key) const;
    bool RemoveItem(std::string_view key);
    void Clear() { localizationData.clear(); }
    int Count() const { return static_cast<int>(localizationData.size()); }

private:
    std::map<std::string, std::string, std::less<>> localizationData;
};

}  // namespace core
