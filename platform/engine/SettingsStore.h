#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "utility/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player-preferences store: one typed value (int, float or string) per key, kept in a SQLite
// file. Reads come from memory; every write is committed to the file before it returns, so a
// killed process loses nothing that was set and never leaves a half-written store.
//
// Reading a key as another type than it holds gives the default; setting it as another type
// replaces it. A damaged file is moved aside (".damaged") and the store starts empty; a file that
// can't be used at all leaves the settings in memory for the session. Either way the game goes on
// and OpenStatus() says what happened. A write the file refuses is still kept in memory for the
// session; its result says why the file refused it.
//
// Main thread only: nothing here locks, and SQLite is opened without its own mutexes.
class SettingsStore {
public:
    // The index of each kind in Value.
    enum class ValueKind { Int = 0, Float = 1, String = 2 };
    using Value = std::variant<int, float, std::string>;
    // Told of each read: the key and the kind asked for (none for HasKey).
    // The engine's store in the data directory.
    static constexpr const char* FileName = "settings.sqlite";
    using ReadObserver = std::function<void(const std::string& key, std::optional<ValueKind> kind)>;

    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    utility::Status SetInt(const std::string& key, int value);
    utility::Status SetFloat(const std::string& key, float value);
    utility::Status SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    utility::Status DeleteKey(const std::string& key);
    utility::Status DeleteAll();
    // Writes are already safe from a killed process; this also makes them safe from a power cut
    // by folding the write-ahead log into the file.
    utility::Status Save();

    // How opening went: a failure says the file was damaged and moved aside, or could not be used.
    const utility::Status& OpenStatus() const { return openStatus; }
    // False when the settings live in memory only (the file could not be used).
    bool IsPersistent() const { return database != nullptr; }
    const std::filesystem::path& File() const { return file; }

    // The value stored under a key, nullptr when there is none (for tools that list settings).
    const Value* Find(const std::string& key) const;
    // Every key that holds a value, sorted.
    std::vector<std::string> Keys() const;
    // Tools and tests that check which settings the game reads; empty stops it.
    void SetReadObserver(ReadObserver observer) { readObserver = std::move(observer); }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* handle) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // A file that opened; `damage` says why it cannot be trusted, empty when it can.
    struct Opened {
        std::string damage;
    };
    // A failure: the file cannot be used at all.
    utility::Result<Opened> Open();
    void Close();
    utility::Status MoveDamagedFileAside();
    utility::Status Write(const std::string& key, Value value);
    // Runs a bound write and resets it; a failure says why it was not committed.
    utility::Status RunWrite(sqlite3_stmt* statement, int bindCode);
    utility::Status Refused(const std::string& what, const utility::Status& status) const;
    void Observe(const std::string& key, std::optional<ValueKind> kind) const {
        if (readObserver) readObserver(key, kind);
    }
    // The stored value of the key when it is a T; the fallback when it is missing or of another kind.
    template <class T>
    const T& Read(const std::string& key, ValueKind kind, const T& fallback) const {
        Observe(key, kind);
        const auto found = values.find(key);
        if (found == values.end()) return fallback;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    std::filesystem::path file;
    std::unordered_map<std::string, Value> values;
    utility::Status openStatus;
    ReadObserver readObserver;
    // Declared before the statements, so it outlives them: a connection closes once they are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

}  // namespace engine
