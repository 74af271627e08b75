#include "platform/services/games/GamesProgressStore.h"

#include <span>
#include <string_view>

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/services/games/DurableFile.h"

namespace services {

namespace {

// Reads a JSON object file: nullopt when the file is missing, a decode error when it is damaged.
std::optional<engine::Json> ReadObject(const std::filesystem::path& file) {
    const DurableFile::ReadResult read = DurableFile::ReadAll(file);
    if (!read.exists) return std::nullopt;
    if (!read.ok) throw engine::JsonDecodeError(read.error);
    utility::Result<engine::Json> json = engine::ParseJson(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    if (!json) throw engine::JsonDecodeError("not a JSON document (" + json.Error() + ")");
    if (!json->is_object()) throw engine::JsonDecodeError("not a JSON object");
    return std::move(json).Value();
}

const engine::Json& ArrayField(const engine::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        throw engine::JsonDecodeError(std::string("no array ") + key);
    return *found;
}

}  // namespace

GamesProgressStore::GamesProgressStore(std::filesystem::path folder) : directory(std::move(folder)) {}

utility::Result<std::vector<AchievementState>> GamesProgressStore::ReadAchievements() const {
    std::vector<AchievementState> achievements;
    try {
        const std::optional<engine::Json> json = ReadObject(AchievementsPath());
        if (!json) return achievements;
        for (const engine::Json& entry : ArrayField(*json, "achievements")) {
            if (!entry.is_object()) throw engine::JsonDecodeError("an achievement is not an object");
            AchievementState state;
            state.identifier = engine::ReadField<std::string>(entry, "id", "");
            state.unlocked = engine::ReadField<bool>(entry, "unlocked", false);
            state.currentSteps = engine::ReadField<std::int32_t>(entry, "steps", 0);
            state.lastUpdatedTicks = engine::ReadField<std::int64_t>(entry, "updatedTicks", 0);
            if (state.identifier.empty()) throw engine::JsonDecodeError("an achievement without id");
            achievements.push_back(std::move(state));
        }
    } catch (const engine::JsonDecodeError& decode) {
        return utility::Fail(decode.what());
    }
    return achievements;
}

utility::Status GamesProgressStore::WriteAchievements(
    const std::vector<AchievementState>& achievements) const {
    engine::Json list = engine::Json::array();
    for (const AchievementState& state : achievements) {
        engine::Json entry;
        entry["id"] = state.identifier;
        entry["unlocked"] = state.unlocked;
        entry["steps"] = state.currentSteps;
        entry["updatedTicks"] = state.lastUpdatedTicks;
        list.push_back(std::move(entry));
    }
    engine::Json json;
    json["achievements"] = std::move(list);
    if (utility::Status aside = KeepDamagedAside(AchievementsPath()); !aside) return aside;
    return WriteJson(AchievementsPath(), engine::DumpCompact(json));
}

utility::Result<GamesProgressStore::Boards> GamesProgressStore::ReadBoards() const {
    Boards boards;
    try {
        const std::optional<engine::Json> json = ReadObject(LeaderboardsPath());
        if (!json) return boards;
        const auto found = json->find("boards");
        if (found == json->end() || !found->is_object()) throw engine::JsonDecodeError("no object boards");
        for (auto board = found->begin(); board != found->end(); ++board) {
            if (!board->is_array()) throw engine::JsonDecodeError("a board is not an array");
            std::vector<StoredScore>& scores = boards[board.key()];
            for (const engine::Json& entry : *board) {
                if (!entry.is_object()) throw engine::JsonDecodeError("a score is not an object");
                StoredScore score{engine::ReadField<std::string>(entry, "userId", ""),
                                  engine::ReadField<std::string>(entry, "displayName", ""),
                                  engine::ReadField<std::int64_t>(entry, "value", 0)};
                if (score.userId.empty()) throw engine::JsonDecodeError("a score without userId");
                scores.push_back(std::move(score));
            }
        }
    } catch (const engine::JsonDecodeError& decode) {
        return utility::Fail(decode.what());
    }
    return boards;
}

utility::Status GamesProgressStore::WriteBoards(const Boards& boards) const {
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
    engine::Json json;
    json["boards"] = std::move(object);
    if (utility::Status aside = KeepDamagedAside(LeaderboardsPath()); !aside) return aside;
    return WriteJson(LeaderboardsPath(), engine::DumpCompact(json));
}

utility::Status GamesProgressStore::KeepDamagedAside(const std::filesystem::path& file) {
    try {
        ReadObject(file);  // throws when the file is there and damaged
        return {};
    } catch (const engine::JsonDecodeError&) {
        std::filesystem::path aside = file;
        aside += ".damaged";
        const std::string error = DurableFile::CopyAside(file, aside);
        if (!error.empty()) return utility::Fail("the damaged file could not be kept aside: " + error);
        engine::Log::Warning("GamesServices: the damaged " + file.filename().string() + " was kept as " +
                             aside.string());
        return {};
    }
}

utility::Status GamesProgressStore::WriteJson(const std::filesystem::path& file, const std::string& text) {
    const std::string error = DurableFile::WriteAtomically(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!error.empty()) return utility::Fail(error);
    return {};
}

}  // namespace services
