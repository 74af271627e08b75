#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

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
// and LastError() says what happened.
//
// Main thread only: nothing here locks, and SQLite is opened without its own mutexes.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes are already safe from a killed process; this also makes them safe from a power cut
    // by folding the write-ahead log into the file.
    void Save();

    // The latest failure in words, empty while there has been none.
    const std::string& LastError() const { return lastError; }
    // False when the settings live in memory only (the file could not be used).
    bool IsPersistent() const { return database != nullptr; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* handle) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Value = std::variant<int, float, std::string>;

    enum class OpenResult { Opened, Damaged, Unusable };
    OpenResult Open(std::string& error);
    void Close();
    bool MoveDamagedFileAside(std::string& error);
    void Write(const std::string& key, Value value);
    // Runs a bound write and resets it; returns why it failed, empty when it was committed.
    std::string RunWrite(sqlite3_stmt* statement, int bindCode);

    std::filesystem::path file;
    std::unordered_map<std::string, Value> values;
    std::string lastError;
    // Declared before the statements, so it outlives them: a connection closes once they are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

}  // namespace engine
