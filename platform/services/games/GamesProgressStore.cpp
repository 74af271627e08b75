/*
 * Keeps achievements and leaderboard scores as two JSON documents, each read and written whole.
 * Reading runs from ReadObject, which loads and parses the file, through ReadDocument, which turns
 * a decode exception into a failure, to a lambda that builds the list or the map. Writing builds
 * the JSON and passes it to WriteDocument, which looks at the old file before replacing it.
 * Nothing is cached between calls, so a caller that changes one entry has to read the document,
 * change it and write all of it back.
 */
#include "platform/services/games/GamesProgressStore.h"

#include <span>
#include <string_view>

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/services/games/DurableFile.h"

namespace services {

namespace {

// A JSON object file: none when the file is missing, a failure saying what is wrong when it is
// there and damaged.
utility::Result<std::optional<engine::Json>> ReadObject(const std::filesystem::path& file) {
    utility::Result<std::optional<DurableFile::Bytes>> read = DurableFile::ReadAll(file);
    if (!read) return std::move(read).TakeFailure();
    // A success that holds nothing, so callers can tell a missing file from a damaged one.
    if (!*read) return std::optional<engine::Json>();
    const DurableFile::Bytes& bytes = **read;
    utility::Result<engine::Json> json =
        engine::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!json) return utility::Fail("not a JSON document (" + json.Error() + ")");
    if (!json->is_object()) return utility::Fail("not a JSON object");
    return std::optional<engine::Json>(std::move(json).Value());
}

// A document's content as `parse` reads it from the file's object (throwing JsonDecodeError at the
// first damaged entry); an empty T when there is no file yet.
template <class T, class Parse>
utility::Result<T> ReadDocument(const std::filesystem::path& file, Parse parse) {
    const utility::Result<std::optional<engine::Json>> json = ReadObject(file);
    if (!json) return utility::Fail(json.Error());
    // A missing file gives the same result as a document without entries, so a first run needs no
    // special case in the caller.
    if (!*json) return T{};
    try {
        // The parsers below report damage by throwing, and this is where their exceptions stop;
        // calling one outside ReadDocument would let them through.
        return parse(**json);
    } catch (const engine::JsonDecodeError& decode) {
        return utility::Fail(decode.what());
    }
}

// The reference points into the given object and is good only while that object lives. A missing
// key and a value of another type are refused alike.
const engine::Json& ArrayField(const engine::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        throw engine::JsonDecodeError(std::string("no array ") + key);
    return *found;
}

}  // namespace

GamesProgressStore::GamesProgressStore(std::filesystem::path folder) : directory(std::move(folder)) {}

utility::Result<std::vector<AchievementState>> GamesProgressStore::ReadAchievements() const {
    return ReadDocument<std::vector<AchievementState>>(AchievementsPath(), [](const engine::Json& json) {
        std::vector<AchievementState> achievements;
        for (const engine::Json& entry : ArrayField(json, "achievements")) {
            if (!entry.is_object()) throw engine::JsonDecodeError("an achievement is not an object");
            AchievementState state;
            state.identifier = engine::ReadField<std::string>(entry, "id", "");
            state.unlocked = engine::ReadField<bool>(entry, "unlocked", false);
            state.currentSteps = engine::ReadField<std::int32_t>(entry, "steps", 0);
            state.lastUpdatedTicks = engine::ReadField<std::int64_t>(entry, "updatedTicks", 0);
            // One bad entry fails the whole read. A shortened list would look complete, and
            // writing it back would drop the entries left out.
            if (state.identifier.empty()) throw engine::JsonDecodeError("an achievement without id");
            achievements.push_back(std::move(state));
        }
        return achievements;
    });
}

utility::Status GamesProgressStore::WriteAchievements(
    const std::vector<AchievementState>& achievements) const {
    // Started as an array so that an empty list is written as [], which ArrayField accepts when it
    // is read back.
    engine::Json list = engine::Json::array();
    for (const AchievementState& state : achievements) {
        engine::Json entry;
        // The four keys must stay the same as those ReadAchievements asks for.
        entry["id"] = state.identifier;
        entry["unlocked"] = state.unlocked;
        entry["steps"] = state.currentSteps;
        entry["updatedTicks"] = state.lastUpdatedTicks;
        list.push_back(std::move(entry));
    }
    return WriteDocument(AchievementsPath(), "achievements", std::move(list));
}

utility::Result<GamesProgressStore::Boards> GamesProgressStore::ReadBoards() const {
    return ReadDocument<Boards>(LeaderboardsPath(), [](const engine::Json& json) {
        Boards boards;
        const auto found = json.find("boards");
        // Boards are keyed by name, so this has to be an object, where the achievements are an
        // array.
        if (found == json.end() || !found->is_object()) throw engine::JsonDecodeError("no object boards");
        for (auto board = found->begin(); board != found->end(); ++board) {
            if (!board->is_array()) throw engine::JsonDecodeError("a board is not an array");
            // Looking the board up creates it, so a board with an empty array is kept as a board
            // without scores.
            std::vector<StoredScore>& scores = boards[board.key()];
            for (const engine::Json& entry : *board) {
                if (!entry.is_object()) throw engine::JsonDecodeError("a score is not an object");
                // The values are in the order of StoredScore's fields; reordering that struct
                // would put the name where the id belongs.
                StoredScore score{engine::ReadField<std::string>(entry, "userId", ""),
                                  engine::ReadField<std::string>(entry, "displayName", ""),
                                  engine::ReadField<std::int64_t>(entry, "value", 0)};
                // Only the userId is required; an empty displayName is accepted.
                if (score.userId.empty()) throw engine::JsonDecodeError("a score without userId");
                scores.push_back(std::move(score));
            }
        }
        return boards;
    });
}

utility::Status GamesProgressStore::WriteBoards(const Boards& boards) const {
    // An object even when there are no boards, since ReadBoards refuses anything else. The scores
    // of a board keep the order they have in the vector; they are not sorted here.
    engine::Json object = engine::Json::object();
    for (const auto& [identifier, scores] : boards) {
        engine::Json list = engine::Json::array();
        for (const StoredScore& score : scores) {
            engine::Json entry;
            entry["userId"] = score.userId;
            entry["displayName"] = score.displayName;
            entry["value"] = score.value;
            list.push_back(std::move(entry));
        }
        object[identifier] = std::move(list);
    }
    return WriteDocument(LeaderboardsPath(), "boards", std::move(object));
}

utility::Status GamesProgressStore::WriteDocument(const std::filesystem::path& file, const char* key,
                                                  engine::Json content) {
    engine::Json json;
    json[key] = std::move(content);
    // Has to come before the write, which would otherwise replace the damaged bytes. If they
    // cannot be copied, the failure is returned and the file stays as it was.
    if (utility::Status aside = KeepDamagedAside(file); !aside) return aside;
    // The text must outlive the write, because the span below only points into it.
    const std::string text = engine::DumpCompact(json);
    return DurableFile::WriteAtomically(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Damaged means here what ReadObject refuses: a file that cannot be read, is not JSON or holds no
// object at the top. The copy gets the full name plus an ending, as in achievements.json.damaged.
utility::Status GamesProgressStore::KeepDamagedAside(const std::filesystem::path& file) {
    if (ReadObject(file)) return {};  // missing or sound
    std::filesystem::path aside = file;
    aside += ".damaged";
    // A file that ReadAll cannot read fails here as well, and that failure stops the write in
    // WriteDocument.
    if (const utility::Status copied = DurableFile::CopyAside(file, aside); !copied)
        return utility::Fail("the damaged file could not be kept aside: " + copied.Error());
    engine::Log::Warning("GamesServices: the damaged " + file.filename().string() + " was kept as " +
                         aside.string());
    return {};
}

}  // namespace services
