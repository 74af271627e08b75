#include "platform/engine/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// The kind column says which of the three types a row holds. Keys and strings are stored as
// blobs so that every byte, an embedded zero included, comes back as it was set.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

bool IsDamage(int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a settings table that isn't ours
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return true;
        default:  // locked, unreadable, disk full...: the file may be fine next time, leave it be
            return false;
    }
}

std::string ReadBytes(sqlite3_stmt* statement, int column) {
    const void* bytes = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (bytes == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

// Keys and values outlive the statement's run, so SQLite needn't copy them.
int BindBytes(sqlite3_stmt* statement, int index, const std::string& bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

}  // namespace

void SettingsStore::DatabaseCloser::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void SettingsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsStore::SettingsStore(std::filesystem::path path) : file(std::move(path)) {
    const std::string shown = "Settings file '" + file.string() + "'";
    utility::Result<Opened> opened = Open();
    if (!opened) {
        openStatus = utility::Fail(shown + " couldn't be opened (" + opened.Error() +
                                   "); settings are kept in memory only.");
        Close();
        return;
    }
    const std::string damage = opened->damage;
    if (damage.empty()) return;

    // Keep the damaged file for a look later, as it was found (closing must not fold its log into
    // it), and start over so that the player's new settings still last.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    Close();
    if (const utility::Status moved = MoveDamagedFileAside(); !moved) {
        openStatus = utility::Fail(shown + " is damaged (" + damage + ") and couldn't be moved aside (" +
                                   moved.Error() + "); settings are kept in memory only.");
        return;
    }
    std::string report = shown + " is damaged (" + damage + "); it was moved to '" +
                         WithSuffix(file, ".damaged").string() + "' and settings start empty.";
    utility::Result<Opened> fresh = Open();
    if (!fresh || !fresh->damage.empty()) {
        report += " A new file couldn't be made (" + (fresh ? fresh->damage : fresh.Error()) +
                  "); settings are kept in memory only.";
        Close();
    }
    openStatus = utility::Fail(std::move(report));
}

SettingsStore::~SettingsStore() {
    Close();
}

utility::Result<SettingsStore::Opened> SettingsStore::Open() {
    values.clear();
    sqlite3* handle = nullptr;
    const int openCode = sqlite3_open_v2(
        file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    database.reset(handle);  // a failed open still hands back a handle to close
    if (openCode != SQLITE_OK)
        return utility::Fail(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(openCode));
    sqlite3_extended_result_codes(handle, 1);

    auto fail = [&](int code) -> utility::Result<Opened> {
        std::string message = sqlite3_errmsg(handle);
        if (IsDamage(code)) return Opened{std::move(message)};
        return utility::Fail(std::move(message));
    };
    auto prepare = [&](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code;
    };

    // Checked before anything is written, so a damaged file is moved aside exactly as it was found.
    Statement check;
    int code = prepare("PRAGMA quick_check", check);
    if (code != SQLITE_OK) return fail(code);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return fail(code);
    const std::string verdict = ReadBytes(check.get(), 0);
    if (verdict != "ok") {
        // The first finding says enough; a heading line ("*** in database main ***") may come before it.
        const std::size_t start = verdict.starts_with("***") ? verdict.find('\n') + 1 : 0;
        return Opened{verdict.substr(start, verdict.find('\n', start) - start)};
    }
    check.reset();

    // WAL with synchronous=NORMAL: a commit is in the log before the write returns, which is what a
    // killed process needs; the log is synced to disk on each checkpoint (Save, close).
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", CreateTable}) {
        code = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code);
    }

    Statement select;
    code = prepare("SELECT key, kind, value FROM settings", select);
    if (code != SQLITE_OK) return fail(code);
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ReadBytes(select.get(), 0);
        const int valueType = sqlite3_column_type(select.get(), 2);
        switch (static_cast<Kind>(sqlite3_column_int(select.get(), 1))) {
            case Kind::Int: {
                const sqlite3_int64 stored = sqlite3_column_int64(select.get(), 2);
                if (valueType == SQLITE_INTEGER && stored >= std::numeric_limits<int>::min() &&
                    stored <= std::numeric_limits<int>::max())
                    values.insert_or_assign(std::move(key), static_cast<int>(stored));
                break;
            }
            case Kind::Float:
                // SQLite keeps no NaN: a NaN the game set is stored as null.
                if (valueType == SQLITE_NULL)
                    values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
                else if (valueType == SQLITE_FLOAT)
                    values.insert_or_assign(std::move(key),
                                            static_cast<float>(sqlite3_column_double(select.get(), 2)));
                break;
            case Kind::String:
                if (valueType == SQLITE_BLOB || valueType == SQLITE_TEXT)
                    values.insert_or_assign(std::move(key), ReadBytes(select.get(), 2));
                break;
            default:  // a kind this game doesn't know: not a value it can read, left in the file
                break;
        }
    }
    if (code != SQLITE_DONE) return fail(code);

    const std::pair<const char*, Statement*> writes[] = {
        {"INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", &upsert},
        {"DELETE FROM settings WHERE key = ?1", &remove},
        {"DELETE FROM settings", &removeAll}};
    for (const auto& [sql, statement] : writes) {
        code = prepare(sql, *statement);
        if (code != SQLITE_OK) return fail(code);
    }
    return Opened{};
}

void SettingsStore::Close() {
    upsert.reset();
    remove.reset();
    removeAll.reset();
    database.reset();
}

utility::Status SettingsStore::MoveDamagedFileAside() {
    // The log and index beside the file belong to it: left behind, SQLite would replay the old log
    // into the new file.
    const std::pair<const char*, const char*> moves[] = {
        {"", ".damaged"}, {"-wal", ".damaged-wal"}, {"-shm", ".damaged-shm"}};
    for (const auto& [from, to] : moves) {
        const std::filesystem::path source = WithSuffix(file, from);
        std::error_code code;
        if (!std::filesystem::exists(source, code)) continue;
        std::filesystem::rename(source, WithSuffix(file, to), code);
        if (code) return utility::Fail(code.message());
    }
    return {};
}

const SettingsStore::Value* SettingsStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(key, ValueKind::Int, defaultValue);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(key, ValueKind::Float, defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(key, ValueKind::String, defaultValue);
}

utility::Status SettingsStore::SetInt(const std::string& key, int value) {
    return Write(key, value);
}

utility::Status SettingsStore::SetFloat(const std::string& key, float value) {
    return Write(key, value);
}

utility::Status SettingsStore::SetString(const std::string& key, const std::string& value) {
    return Write(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const {
    Observe(key, std::nullopt);
    return values.contains(key);
}

utility::Status SettingsStore::DeleteKey(const std::string& key) {
    values.erase(key);
    if (!database) return {};
    return Refused("couldn't delete '" + key + "'", RunWrite(remove.get(), BindBytes(remove.get(), 1, key)));
}

utility::Status SettingsStore::DeleteAll() {
    values.clear();
    if (!database) return {};
    return Refused("couldn't delete every setting", RunWrite(removeAll.get(), SQLITE_OK));
}

utility::Status SettingsStore::Save() {
    if (!database) return {};
    const int code =
        sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) return Refused("couldn't be saved", utility::Fail(sqlite3_errmsg(database.get())));
    return {};
}

utility::Status SettingsStore::Write(const std::string& key, Value value) {
    // Memory first: if the file refuses the write the game still sees the value this session.
    const Value& stored = values.insert_or_assign(key, std::move(value)).first->second;
    if (!database) return {};
    sqlite3_stmt* statement = upsert.get();
    int code = BindBytes(statement, 1, key);
    if (const int* number = std::get_if<int>(&stored)) {
        if (code == SQLITE_OK) code = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
        if (code == SQLITE_OK) code = sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&stored)) {
        if (code == SQLITE_OK) code = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
        if (code == SQLITE_OK)
            code = std::isnan(*real) ? sqlite3_bind_null(statement, 3)
                                     : sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else {
        if (code == SQLITE_OK) code = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String));
        if (code == SQLITE_OK) code = BindBytes(statement, 3, std::get<std::string>(stored));
    }
    return Refused("couldn't keep '" + key + "'", RunWrite(statement, code));
}

utility::Status SettingsStore::RunWrite(sqlite3_stmt* statement, int bindCode) {
    // One statement with no transaction open around it: SQLite commits it on its own, all or nothing.
    utility::Status result;
    if (bindCode != SQLITE_OK)
        result = utility::Fail(
            sqlite3_errstr(bindCode));  // never run with a parameter missing: it would store a null
    else if (sqlite3_step(statement) != SQLITE_DONE)
        result = utility::Fail(sqlite3_errmsg(database.get()));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

utility::Status SettingsStore::Refused(const std::string& what, const utility::Status& status) const {
    if (status) return status;
    return utility::Fail("Settings file '" + file.string() + "' " + what + ": " + status.Error());
}

}  // namespace engine
