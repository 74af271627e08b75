/*
 * Provides two small asset types with their decoders, and helpers that write the matching JSON
 * files. A test typically puts the text from Note() on disk with WriteText(), and decoding it
 * yields a TestNote linked to the next one.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/resources/Asset.h"

namespace testsupport {

// A small asset type for the resource loader's suites and the catalogue's: a text and an optional
// reference to another note.
class TestNote : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "TestNote";
    std::string text;
    std::shared_ptr<TestNote> next;

    static std::shared_ptr<TestNote> Decode(const engine::Json& data, engine::AssetReader& reader) {
        auto note = std::make_shared<TestNote>();
        note->text = engine::ReadField(data, "text", std::string());
        note->next = reader.OptionalReference<TestNote>(data, "next");
        return note;
    }
};

// Ignores its data, so it serves where a test needs an asset whose type is not TestNote.
class TestOther : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "TestOther";
    static std::shared_ptr<TestOther> Decode(const engine::Json&, engine::AssetReader&) {
        return std::make_shared<TestOther>();
    }
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    // An output stream does not create missing folders, so they are made first; an existing file
    // is overwritten.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Note("a", "b") gives {"type": "TestNote", "data": {"text": "a", "next": "b"}}; an empty `next`
// drops that key. Both strings go in unescaped, so quotes or backslashes in them must already be
// valid JSON escapes.
inline std::string Note(const std::string& text, const std::string& next = {}) {
    return R"({"type": "TestNote", "data": {"text": ")" + text + "\"" +
           (next.empty() ? std::string() : ", \"next\": \"" + next + "\"") + "}}";
}

}  // namespace testsupport
