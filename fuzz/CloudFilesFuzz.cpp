// The files of the games services' cloud directory, as another device (or a damaged disk) may
// leave them: a saved game, a commit kept as a conflict, the account, the achievements and the
// leaderboards. The first byte picks the file, the rest is its content.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/services/games/CloudStore.h"
#include "platform/services/games/GamesProgressStore.h"

namespace {

enum class CloudFile : std::uint8_t { SavedGame, Conflict, Account, Achievements, Leaderboards, Count };

void CheckRead(const services::CloudStore::ReadResult& read) {
    // A file that is there either reads or says why not.
    if (!read && read.Error().empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::QuietLog();
    if (size == 0) return 0;
    const auto file = static_cast<CloudFile>(data[0] % static_cast<std::uint8_t>(CloudFile::Count));
    const std::string_view content = fuzzsupport::Text(data + 1, size - 1);
    const std::filesystem::path directory = fuzzsupport::ScratchDirectory() / "cloud";
    const services::CloudStore cloud(directory);
    const services::GamesProgressStore progress(directory);
    const std::string name = "slot-1";
    switch (file) {
        case CloudFile::SavedGame:
            fuzzsupport::WriteFile(cloud.PathOf(name), content);
            CheckRead(cloud.Read(name));
            (void)cloud.List();
            break;
        case CloudFile::Conflict:
            fuzzsupport::WriteFile(directory / "savedgames" / (name + ".conflict"), content);
            CheckRead(cloud.ReadConflict(name));
            break;
        case CloudFile::Account:
            fuzzsupport::WriteFile(directory / "account.json", content);
            (void)cloud.ReadAccount();
            break;
        case CloudFile::Achievements:
            fuzzsupport::WriteFile(progress.AchievementsPath(), content);
            if (const auto read = progress.ReadAchievements(); !read && read.Error().empty())
                __builtin_trap();
            break;
        case CloudFile::Leaderboards:
            fuzzsupport::WriteFile(progress.LeaderboardsPath(), content);
            if (const auto read = progress.ReadBoards(); !read && read.Error().empty()) __builtin_trap();
            break;
        case CloudFile::Count:
            break;
    }
    return 0;
}
