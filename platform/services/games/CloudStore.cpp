/*
 * Keeps the account and the saved games as files under one directory. Reading or writing a saved
 * game first checks its name, then builds the path and hands it to ReadFile or WriteFile, which
 * share one layout: a JSON header line followed by raw data. The bytes themselves pass through
 * DurableFile. The object holds nothing but the directory, so a read goes to the disk and sees
 * what another device has written there.
 */
#include "platform/services/games/CloudStore.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/services/games/DurableFile.h"

namespace services {

namespace {

constexpr std::string_view SavedGameExtension = ".savedgame";
constexpr std::string_view ConflictExtension = ".conflict";
constexpr std::size_t MaxNameLength = 100;
constexpr const char* InvalidName = "invalid name";

// The keys here must match the ones ReadFile asks for, so a rename has to be made in both places.
// Times go out as whole ticks, so nothing is rounded on the way.
engine::Json HeaderOf(const CloudStore::SavedGame& savedGame) {
    engine::Json header;
    header["fileName"] = savedGame.metadata.fileName;
    header["version"] = savedGame.metadata.version;
    header["description"] = savedGame.metadata.description;
    header["totalTimePlayedTicks"] = savedGame.metadata.totalTimePlayed.Ticks();
    header["lastModifiedTicks"] = savedGame.metadata.lastModifiedTimestamp.Ticks();
    header["device"] = savedGame.device;
    return header;
}

}  // namespace

CloudStore::CloudStore(std::filesystem::path folder) : directory(std::move(folder)) {}

bool CloudStore::IsValidName(std::string_view name) {
    // The empty test comes first because front() needs at least one character. The length counts
    // bytes: 100 passes and 101 does not.
    if (name.empty() || name.size() > MaxNameLength || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The ranges are spelled out, so the answer does not depend on the locale. A slash is not
        // among them, so "a/b" is refused.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.' || c == '_' || c == '~';
    });
}

// The ending is appended and replaces nothing, so "slot.1" gives "slot.1.savedgame", from which
// List gets "slot.1" back with stem(). The name is not checked here; Read and Write do that before
// they call.
std::filesystem::path CloudStore::PathOf(const std::string& name) const {
    return directory / "savedgames" / (name + std::string(SavedGameExtension));
}

std::filesystem::path CloudStore::ConflictPathOf(const std::string& name) const {
    return directory / "savedgames" / (name + std::string(ConflictExtension));
}

std::optional<CloudStore::Account> CloudStore::ReadAccount() const {
    const utility::Result<std::optional<DurableFile::Bytes>> read =
        DurableFile::ReadAll(directory / "account.json");
    // A missing file and one that cannot be read both give no account, without a log line; the
    // error below is for a file whose content is wrong.
    if (!read || !*read) return std::nullopt;
    const DurableFile::Bytes& bytes = **read;
    const utility::Result<engine::Json> json =
        engine::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    try {
        // Thrown rather than returned, so these checks all end in the one handler below.
        if (!json) throw engine::JsonDecodeError("not a JSON document (" + json.Error() + ")");
        if (!json->is_object()) throw engine::JsonDecodeError("not an object");
        Account account{engine::ReadField<std::string>(*json, "userId", ""),
                        engine::ReadField<std::string>(*json, "displayName", "")};
        // An empty userId counts as damage, while an empty displayName is accepted.
        if (account.userId.empty()) throw engine::JsonDecodeError("no userId");
        return account;
    } catch (const engine::JsonDecodeError& error) {
        engine::Log::Error("GamesServices: the account file in " + directory.string() +
                           " does not read and is ignored: " + error.what());
        return std::nullopt;
    }
}

utility::Status CloudStore::WriteAccount(const Account& account) const {
    engine::Json json;
    json["userId"] = account.userId;
    json["displayName"] = account.displayName;
    const std::string text = engine::DumpCompact(json);
    return DurableFile::WriteAtomically(
        directory / "account.json",
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Splits the file at its first line break. With {"version":3}, a line break and AB, the break is
// at offset 13, so the header is those 13 characters and the data is the 2 bytes after the break.
CloudStore::ReadResult CloudStore::ReadFile(const std::filesystem::path& file) {
    utility::Result<std::optional<DurableFile::Bytes>> read = DurableFile::ReadAll(file);
    if (!read) return std::move(read).TakeFailure();
    if (!*read) return std::optional<SavedGame>();
    const DurableFile::Bytes& bytes = **read;
    const auto lineEnd = std::find(bytes.begin(), bytes.end(), std::uint8_t{'\n'});
    // An empty file ends up here, and so does a header cut off before its line break, even if its
    // JSON is complete.
    if (lineEnd == bytes.end()) return utility::Fail("no header");
    const std::string_view headerText(reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<std::size_t>(lineEnd - bytes.begin()));
    const utility::Result<engine::Json> header = engine::ParseJson(headerText);
    SavedGame savedGame;
    try {
        if (!header) throw engine::JsonDecodeError("the header is not JSON (" + header.Error() + ")");
        if (!header->is_object()) throw engine::JsonDecodeError("the header is not an object");
        SavedGameMetadata& metadata = savedGame.metadata;
        metadata.fileName = engine::ReadField<std::string>(*header, "fileName", "");
        metadata.version = engine::ReadField<std::int64_t>(*header, "version", 0);
        metadata.description = engine::ReadField<std::string>(*header, "description", "");
        metadata.totalTimePlayed =
            utility::TimeSpan::FromTicks(engine::ReadField<std::int64_t>(*header, "totalTimePlayedTicks", 0));
        const std::int64_t modified = engine::ReadField<std::int64_t>(*header, "lastModifiedTicks", 0);
        // Checked before the DateTime is built, so a number out of range becomes a failure of this
        // read.
        if (modified < utility::DateTime::MinTicks || modified > utility::DateTime::MaxTicks)
            throw engine::JsonDecodeError("lastModifiedTicks out of range");
        metadata.lastModifiedTimestamp = utility::DateTime(modified, utility::DateTimeKind::Utc);
        savedGame.device = engine::ReadField<std::string>(*header, "device", "");
    } catch (const engine::JsonDecodeError& error) {
        return utility::Fail(std::string("damaged header: ") + error.what());
    }
    // The search above found a line break, so lineEnd + 1 is at most the end; a header with
    // nothing after it gives empty data.
    savedGame.data.assign(lineEnd + 1, bytes.end());
    return std::optional<SavedGame>(std::move(savedGame));
}

utility::Status CloudStore::WriteFile(const std::filesystem::path& file, const SavedGame& savedGame) {
    // The header has to stay on one line, since ReadFile cuts at the first line break. JSON writes
    // a line break inside a string as an escape, so a description may hold one. The data is not
    // escaped and may hold any bytes.
    std::string text = engine::DumpCompact(HeaderOf(savedGame));
    text.push_back('\n');
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.insert(bytes.end(), savedGame.data.begin(), savedGame.data.end());
    return DurableFile::WriteAtomically(file, bytes);
}

CloudStore::ReadResult CloudStore::Read(const std::string& name) const {
    if (!IsValidName(name)) return utility::Fail(InvalidName);
    return ReadFile(PathOf(name));
}

CloudStore::ReadResult CloudStore::ReadConflict(const std::string& name) const {
    if (!IsValidName(name)) return utility::Fail(InvalidName);
    return ReadFile(ConflictPathOf(name));
}

utility::Status CloudStore::Write(const SavedGame& savedGame) const {
    const std::string& name = savedGame.metadata.fileName;
    if (!IsValidName(name)) return utility::Fail(InvalidName);
    const std::filesystem::path file = PathOf(name);
    // A missing file reads as a success, so only a file that is there and fails to read comes in
    // here.
    if (!ReadFile(file)) {
        // Someone's bytes we could not read: keep them rather than write over them.
        std::filesystem::path aside = file;
        aside += ".damaged";
        // CopyAside reads through DurableFile::ReadAll too, so a file that cannot be read at all
        // cannot be copied either; the write then fails and leaves that file as it was.
        if (utility::Status kept = DurableFile::CopyAside(file, aside); !kept)
            return utility::Fail("the damaged saved game could not be kept aside: " + kept.Error());
        engine::Log::Warning("GamesServices: the damaged saved game " + name + " was kept as " +
                             aside.string());
    }
    return WriteFile(file, savedGame);
}

// Unlike Write, this does not look at the file it replaces: an earlier conflict of the same name
// is overwritten.
utility::Status CloudStore::WriteConflict(const SavedGame& savedGame) const {
    if (!IsValidName(savedGame.metadata.fileName)) return utility::Fail(InvalidName);
    return WriteFile(ConflictPathOf(savedGame.metadata.fileName), savedGame);
}

void CloudStore::RemoveConflict(const std::string& name) const {
    if (!IsValidName(name)) return;
    std::error_code ignored;
    // A conflict file that is not there is no error for remove; any other failure is dropped, and
    // the file stays.
    std::filesystem::remove(ConflictPathOf(name), ignored);
}

std::vector<SavedGameMetadata> CloudStore::List() const {
    std::vector<SavedGameMetadata> found;
    std::error_code error;
    std::filesystem::directory_iterator it(directory / "savedgames", error);
    // Until a first write creates the folder there is nothing to open, and the list is empty.
    if (error) return found;
    for (const std::filesystem::directory_entry& entry : it) {
        const std::filesystem::path& path = entry.path();
        // Only the last ending counts, so slot.savedgame.tmp and slot.savedgame.damaged are passed
        // over along with the .conflict files.
        if (path.extension() != SavedGameExtension) continue;
        const std::string name = path.stem().string();
        if (!IsValidName(name)) continue;
        ReadResult read = ReadFile(path);
        if (read && *read) {
            SavedGameMetadata& metadata = (*read)->metadata;
            // The name on disk wins over the header's, because Read finds the file by it: a file
            // copied to b.savedgame is listed as b even if its header says a.
            metadata.fileName = name;
            found.push_back(std::move(metadata));
        }
    }
    // Directory iteration has no fixed order, so the list is sorted here.
    std::sort(found.begin(), found.end(),
              [](const SavedGameMetadata& a, const SavedGameMetadata& b) { return a.fileName < b.fileName; });
    return found;
}

}  // namespace services
