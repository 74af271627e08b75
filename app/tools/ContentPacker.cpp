// Packs the game's content for the build: content/data/resources is copied as it stands and every
// folder of content/data/bundles becomes one .vqb bundle, its assets named by their file names.
// Every file is read as an asset document on the way, so a malformed one fails the build with its
// name instead of failing the game later.
//
//   content_packer <content/data> <build>/content

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetBundleWriter.h"

namespace fs = std::filesystem;

namespace {

// Leaves the caller's document untouched when parsing fails. The parser's message goes to stderr
// with the file's path, and the caller only has to remember that something failed.
bool ReadDocument(const fs::path& file, engine::AssetDocument& document) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    utility::Result<engine::AssetDocument> parsed = engine::ParseAssetDocument(text.str());
    if (!parsed) {
        std::fprintf(stderr, "content_packer: %s: %s\n", file.string().c_str(), parsed.Error().c_str());
        return false;
    }
    document = std::move(*parsed);
    return true;
}

// Only regular files whose extension is exactly ".json" are taken. With recursive false, files in
// subfolders are left out.
std::vector<fs::path> SortedJsonFiles(const fs::path& folder, bool recursive) {
    std::vector<fs::path> files;
    auto take = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    };
    if (recursive)
        for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
    else
        for (const auto& entry : fs::directory_iterator(folder)) take(entry);
    // Directory iteration has no specified order, so sorting keeps the order of error messages and
    // of the assets added to a bundle the same from one machine to the next.
    std::sort(files.begin(), files.end());
    return files;
}

// Validates first and touches the output second: a malformed document returns false before the old
// copy is removed. Files without the .json extension are copied too, but not parsed.
bool CopyResources(const fs::path& from, const fs::path& to) {
    bool ok = true;
    engine::AssetDocument document;
    // ReadDocument stands left of && so that it still runs after an earlier failure; one run then
    // reports each malformed file, not just the first.
    for (const fs::path& file : SortedJsonFiles(from, true)) ok = ReadDocument(file, document) && ok;
    if (!ok) return false;
    // Clearing the target drops files that have since been deleted from the source, which a copy
    // over the old tree would keep.
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return true;
}

// After the first failure no further bundle is written, but the remaining folders are still read
// so their errors show up in the same run. Bundles stored before the failure stay on disk.
bool PackBundles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    std::set<fs::path> written;
    bool ok = true;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        engine::AssetBundleWriter writer;
        for (const fs::path& file : SortedJsonFiles(folder, false)) {
            engine::AssetDocument document;
            if (!ReadDocument(file, document)) {
                ok = false;
                continue;
            }
            // The stem is the asset's name in the bundle: "aren.json" is added as "aren".
            if (const utility::Status added = writer.Add(file.stem().string(), document); !added) {
                std::fprintf(stderr, "content_packer: %s: %s\n", file.string().c_str(),
                             added.Error().c_str());
                ok = false;
            }
        }
        // The suffix is appended, not substituted, so a folder named "a.b" gives "a.b.vqb" and
        // keeps its full name.
        const fs::path target = to / (folder.filename().string() + ".vqb");
        if (ok) {
            if (const utility::Status stored = writer.WriteFile(target); !stored) {
                std::fprintf(stderr, "content_packer: %s\n", stored.Error().c_str());
                ok = false;
            }
        }
        // Recorded even when nothing was stored, so the cleanup below spares the earlier bundle of
        // a folder that still exists.
        written.insert(target);
    }
    // A bundle whose folder is gone must not linger and be served.
    for (const auto& entry : fs::directory_iterator(to))
        if (entry.path().extension() == ".vqb" && !written.contains(entry.path())) fs::remove(entry.path());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: content_packer <content data folder> <output content folder>\n", stderr);
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path out = argv[2];
    try {
        if (!fs::is_directory(data / "resources") || !fs::is_directory(data / "bundles")) {
            std::fprintf(stderr, "content_packer: %s needs a resources and a bundles folder\n",
                         data.string().c_str());
            return 1;
        }
        fs::create_directories(out);
        // && skips the bundles when the resources fail.
        const bool ok = CopyResources(data / "resources", out / "resources") &&
                        PackBundles(data / "bundles", out / "bundles");
        if (!ok) return 1;
        // The story's chapter documents travel as they stand; the game checks them at start.
        if (fs::is_directory(data / "story")) {
            // The copy below has no overwrite option and would throw on a file that already
            // exists, so the old folder has to go first.
            fs::remove_all(out / "story");
            fs::copy(data / "story", out / "story", fs::copy_options::recursive);
        }
        // Written last, so a failed run returns before it and leaves any earlier stamp unchanged.
        std::ofstream(out / "packed.stamp") << "packed\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content_packer: %s\n", error.what());
        return 1;
    }
    return 0;
}
