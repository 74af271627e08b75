/*
 * Checks the game's content folder without the network and collects the problems as lines of text
 * instead of stopping at the first. Check makes a Checker and runs it once: it settles where the
 * bundles lie, loads the media library, then goes through the heroes and the stages, comparing the
 * names they use with the library and opening their definitions. The messages gather in one shared
 * vector, in that order. The loaded sets are returned beside the problems, even when there are
 * some.
 */
#include "core/catalog/ContentCheck.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/catalog/CatalogJson.h"
#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterSet.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/MediaLibrary.h"
#include "core/catalog/StageDefinition.h"
#include "core/catalog/StageSet.h"
#include "platform/engine/resources/AssetBundle.h"
#include "platform/engine/resources/AssetHandover.h"
#include "platform/engine/resources/Resources.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// The state of a single check. Run moves the problems out at its end and leaves library pointing
// at an object that Run itself owns, so each Checker is meant for one Run.
class Checker {
public:
    Checker(const fs::path& contentFolder, const std::string& bundleBaseUri)
        : content(contentFolder), resources(contentFolder / "resources"), bundleBase(bundleBaseUri) {}

    ContentCheck::Outcome Run() {
        // An empty base means the bundles folder inside the content, and a file address means the
        // folder it names. Any other address leaves bundles unset, and CheckDefinition then opens
        // no bundle. A file address that gives no folder is reported and leaves it unset as well.
        if (bundleBase.empty()) {
            bundles = content / "bundles";
        } else if (DynamicAssetManager::IsFileAddress(bundleBase)) {
            utility::Result<fs::path> folder = DynamicAssetManager::LocalFileOf(bundleBase);
            if (folder)
                bundles = *folder;
            else
                problems.push_back(std::string(DynamicAssetManager::BundleBaseSetting) + ": " +
                                   folder.Error());
        }
        // This pointer has to live until both checks are done, since library only borrows from it.
        // It is loaded first because the name comparisons are skipped while library is null: a
        // library that fails to load gives one problem, not one for each name used.
        const auto media = LoadSet<MediaLibrary>(ContentCheck::MediaLibraryPath);
        library = media.get();
        ContentCheck::Outcome outcome;
        outcome.heroes = LoadSet<CharacterSet>(ContentCheck::CharacterSetPath);
        if (outcome.heroes) CheckHeroes(*outcome.heroes);
        outcome.stages = LoadSet<StageSet>(ContentCheck::StageSetPath);
        if (outcome.stages) CheckStages(*outcome.stages);
        outcome.problems = std::move(problems);
        return outcome;
    }

private:
    template <engine::LoadableAsset T>
    std::shared_ptr<T> LoadSet(const char* name) {
        engine::AssetLoadResult result =
            engine::Resources::LoadFrom(resources, name, engine::AssetType::Of<T>());
        if (!result.asset) {
            problems.push_back(result.broken ? result.error : FileOf(name) + ": " + result.error);
            return nullptr;
        }
        // The static cast relies on LoadFrom having been asked for T's own asset type.
        return std::static_pointer_cast<T>(result.asset);
    }

    std::string FileOf(const std::string& name) const { return (resources / (name + ".json")).string(); }

    void Report(const std::string& file, const std::string& entry, const std::string& message) {
        problems.push_back(file + ": " + entry + ": " + message);
    }

    void Need(const std::set<std::string>& names, const std::string& name, const char* kind,
              const std::string& file, const std::string& entry) {
        // An empty name means that nothing was chosen, which is no problem at this point. Callers
        // that require a choice test for it themselves.
        if (!library || name.empty()) return;
        if (!names.contains(name))
            Report(
                file, entry,
                "the " + std::string(kind) + " '" + name + "' is not in " + ContentCheck::MediaLibraryPath);
    }

    void CheckClips(const GameCharacterAnimations& clips, const std::string& file, const std::string& entry) {
        // These five clips are required, so an unset one is reported even without a library. Only
        // the comparison of names needs one.
        for (const engine::AnimationClip* clip :
             {&clips.mainIdle, &clips.secondaryIdle, &clips.moveForward, &clips.crouching, &clips.jumping}) {
            if (!clip->IsSet())
                Report(file, entry, "a basic clip of " + clips.AssetName() + " is missing");
            else if (library)
                Need(library->animationClips, clip->Name(), "clip", file, entry);
        }
    }

    void CheckMoves(const MoveInfoReorderableList& moves, const std::string& owner, const std::string& file,
                    const std::string& entry) {
        // Names have to be unique within one list only; two lists may share a move name. Two
        // unnamed moves give three messages: one for each missing name, and one for the empty name
        // used twice.
        std::set<std::string> seen;
        for (const fightengine::MovePtr& move : moves) {
            if (!move) {
                Report(file, entry, owner + " has an empty move");
                continue;
            }
            if (move->moveName.empty()) Report(file, entry, owner + " has a move without a name");
            if (!seen.insert(move->moveName).second)
                Report(file, entry, owner + " names the move '" + move->moveName + "' twice");
        }
    }

    void CheckHeroes(CharacterSet& set) {
        const std::string file = FileOf(ContentCheck::CharacterSetPath);
        if (!set.DefaultAnimations())
            Report(file, "defaultAnimations", "there are no default clips");
        else
            CheckClips(*set.DefaultAnimations(), file, "defaultAnimations");
        if (!set.DefaultRegularMoveSet() || set.DefaultRegularMoveSet()->moveSequence.Count() == 0)
            Report(file, "defaultRegularMoveSet", "there are no default regular moves");
        else
            CheckMoves(set.DefaultRegularMoveSet()->moveSequence, "the default regular move set", file,
                       "defaultRegularMoveSet");

        // Maps each identifier to the position of the first hero that has it. The loop uses it to
        // find duplicates, and the test for required heroes after the loop uses it to see who is
        // present.
        std::map<int, int> firstIndex;
        int index = 0;
        for (const GameCharacter& hero : set.Characters()) {
            const std::string entry = catalogjson::EntryLabel(
                "gameCharacters", static_cast<std::size_t>(index), "hero", hero.Identifier(), hero.Name());
            // With 20 heroes the accepted identifiers are 0 to 19. Together with the duplicate
            // test below, a set that passes has each number of the range exactly once.
            if (hero.Identifier() < 0 || hero.Identifier() >= set.Count())
                Report(file, entry,
                       "hero identifiers run from 0 to " + std::to_string(set.Count() - 1) +
                           " (versus and practice draw their foe from that range)");
            // A failed emplace leaves the earlier entry in place, so repeats point to the first
            // user. If positions 2, 4 and 6 share an identifier, both 4 and 6 name
            // gameCharacters[2].
            if (const auto [at, added] = firstIndex.emplace(hero.Identifier(), index); !added)
                Report(
                    file, entry,
                    "the identifier is already used by gameCharacters[" + std::to_string(at->second) + "]");
            if (hero.Name().empty()) Report(file, entry, "the hero has no name");
            if (!hero.Portrait().name.empty() && library)
                Need(library->sprites, hero.Portrait().name, "portrait", file, entry);
            else if (hero.Portrait().name.empty())
                Report(file, entry, "the hero has no portrait");
            // Clips, regular moves and combos of a hero's own may be absent and are checked only
            // when present; the set's defaults serve for the first two. The signature moves below
            // are required, all three of them.
            if (hero.Animations()) CheckClips(*hero.Animations(), file, entry);
            if (hero.RegularMoveSet())
                CheckMoves(hero.RegularMoveSet()->moveSequence, "the regular move set", file, entry);
            if (hero.PunchingComboSet())
                CheckMoves(hero.PunchingComboSet()->moveSequence, "the punching combo", file, entry);
            if (hero.KickingComboSet())
                CheckMoves(hero.KickingComboSet()->moveSequence, "the kicking combo", file, entry);
            if (!hero.SignatureMoves())
                Report(file, entry, "the hero has no signature moves");
            else if (!hero.SignatureMoves()->intro || !hero.SignatureMoves()->special ||
                     !hero.SignatureMoves()->ultimate)
                Report(file, entry, "the hero needs an intro, a special and an ultimate move");
            // Only the Android path is followed, the same one that RetrieveFullCharacter loads
            // from.
            CheckDefinition<CharacterDefinition>(hero.DefinitionPath().androidResourcePath, file, entry);
            ++index;
        }
        // These three are required whatever the size of the set. With 18 heroes numbered 0 to 17,
        // only hero 19 is reported here.
        for (const int required : {1, 17, 19})
            if (!firstIndex.contains(required))
                Report(file, "gameCharacters",
                       "hero " + std::to_string(required) + " is missing (a new record unlocks it)");
        if (set.Count() < ContentCheck::MinimumHeroes)
            Report(file, "gameCharacters",
                   "there are " + std::to_string(set.Count()) + " heroes; the game needs at least " +
                       std::to_string(ContentCheck::MinimumHeroes));
    }

    void CheckStages(StageSet& set) {
        const std::string file = FileOf(ContentCheck::StageSetPath);
        if (set.Count() == 0)
            Report(file, "gameStages", "there is no stage (survival picks stages by position)");
        // Stage identifiers must be unique and include 0, but unlike those of the heroes they have
        // no upper limit.
        std::map<int, int> firstIndex;
        int index = 0;
        for (const GameStage& stage : set.Stages()) {
            const std::string entry = catalogjson::EntryLabel("gameStages", static_cast<std::size_t>(index),
                                                              "stage", stage.Identifier(), stage.Name());
            if (const auto [at, added] = firstIndex.emplace(stage.Identifier(), index); !added)
                Report(file, entry,
                       "the identifier is already used by gameStages[" + std::to_string(at->second) + "]");
            if (stage.Name().empty()) Report(file, entry, "the stage has no name");
            // Need passes over an empty name, so a stage without a preview is accepted, whereas a
            // hero without a portrait is reported.
            if (library) Need(library->sprites, stage.Preview().name, "preview", file, entry);
            CheckDefinition<StageDefinition>(stage.DefinitionPath().androidResourcePath, file, entry);
            ++index;
        }
        // An empty set has already been reported above, so the missing stage 0 is not added to it.
        if (set.Count() > 0 && !firstIndex.contains(0))
            Report(file, "gameStages", "stage 0 is missing (practice falls back to it)");
    }

    // Loads the definition that the path names, from the resources or from a bundle, and passes it
    // to the CheckHandles overload for its type. Every failure on the way returns early, so
    // CheckHandles gets a definition that did load.
    template <class Definition>
    void CheckDefinition(const ResourcePath& path, const std::string& file, const std::string& entry) {
        std::shared_ptr<Definition> definition;
        if (path.location == ResourceLocation::Resources) {
            engine::AssetLoadResult result =
                engine::Resources::LoadFrom(resources, path.assetName, engine::AssetType::Of<Definition>());
            if (!result.asset) {
                Report(file, entry, "the definition cannot be loaded: " + result.error);
                return;
            }
            definition = std::static_pointer_cast<Definition>(result.asset);
        } else {
            const std::string uri = path.bundleUri.value_or("");
            // The address is joined to the bundle folder further down, so it first has to be a
            // valid relative name. A missing bundleUri was turned into an empty one above and is
            // reported like it.
            if (uri.empty() || uri.find("://") != std::string::npos || !engine::Resources::IsValidName(uri)) {
                // An outside address cannot be checked offline; an empty or escaping one is wrong.
                if (uri.empty() || uri.find("://") == std::string::npos)
                    Report(file, entry, "the bundle address '" + uri + "' is not a bundle of this content");
                return;
            }
            // Bundles from the web are fetched when needed; nothing of them is here to check.
            if (!bundles) return;
            const fs::path bundleFile = *bundles / uri;
            const engine::AssetBundleResult bundle = engine::AssetBundle::LoadFromFile(bundleFile);
            if (!bundle) {
                Report(file, entry, "the bundle cannot be read: " + bundle.Error());
                return;
            }
            engine::AssetLoadResult result =
                (*bundle)->LoadAsset(path.assetName, engine::AssetType::Of<Definition>());
            if (!result.asset) {
                Report(file, entry,
                       "the bundle " + uri + " holds no usable " + std::string(Definition::AssetTypeName) +
                           " '" + path.assetName + "': " + result.error);
                return;
            }
            // Shared ownership keeps the asset alive for CheckHandles after the bundle goes out of
            // scope at the end of this branch.
            definition = std::static_pointer_cast<Definition>(result.asset);
            // The game's first request for it takes it rather than reading the bundle again.
            if (engine::AssetHandover* handover = engine::AssetHandover::Current())
                handover->Keep(bundleFile, path.assetName, engine::AssetType::Of<Definition>(), result.asset);
        }
        CheckHandles(*definition, file, entry);
    }

    void CheckHandles(const CharacterDefinition& definition, const std::string& file,
                      const std::string& entry) {
        if (!library) return;
        // Need ignores an empty name, so a missing template is left to the IsSet test below. An
        // empty avatar name goes unreported.
        Need(library->objectTemplates, definition.characterTemplate.Name(), "template", file, entry);
        Need(library->avatars, definition.avatar.Name(), "avatar", file, entry);
        if (!definition.characterTemplate.IsSet())
            Report(file, entry, "the definition has no character template");
    }

    void CheckHandles(const StageDefinition& definition, const std::string& file, const std::string& entry) {
        if (!library) return;
        // Of these four only the template is required, by the IsSet test at the end. Screenshot,
        // music and sky material may be empty, but a name that is given must be in the library.
        Need(library->objectTemplates, definition.stageTemplate.Name(), "template", file, entry);
        Need(library->textures, definition.screenshot.name, "screenshot", file, entry);
        Need(library->audioClips, definition.music.Name(), "music clip", file, entry);
        Need(library->materials, definition.skybox.name(), "sky material", file, entry);
        if (!definition.stageTemplate.IsSet()) Report(file, entry, "the definition has no stage template");
    }

    fs::path content;
    fs::path resources;
    std::string bundleBase;
    std::optional<fs::path> bundles;  // none: they come from a web address
    // Borrowed from the pointer held in Run; null when the media library did not load, which turns
    // the name comparisons off.
    const MediaLibrary* library = nullptr;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> ContentCheck::Run(const fs::path& contentDirectory,
                                           const std::string& bundleBaseUri) {
    // Does the full check, loading the sets as well, and keeps only the messages.
    return Check(contentDirectory, bundleBaseUri).problems;
}

ContentCheck::Outcome ContentCheck::Check(const fs::path& contentDirectory,
                                          const std::string& bundleBaseUri) {
    return Checker(contentDirectory, bundleBaseUri).Run();
}

std::string ContentCheck::Describe(const std::vector<std::string>& problems) {
    // Two problems give the heading "The game content is broken (2 problems):" and then one line
    // for each, indented by two spaces. An empty list still gives the heading, with "0 problems".
    std::string text = "The game content is broken (" + std::to_string(problems.size()) + " problem" +
                       (problems.size() == 1 ? "" : "s") + "):";
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

}  // namespace core
