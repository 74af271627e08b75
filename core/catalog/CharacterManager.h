#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/catalog/CatalogManager.h"
#include "core/catalog/CharacterSet.h"
#include "core/catalog/DynamicAssetManager.h"
#include "utility/Event.h"
#include "utility/Tuple.h"

namespace core {

// The catalogue of heroes: the editor-made set, and each hero's definition loaded on demand
// through the asset loader. Every RetrieveFullCharacter starts a new load; answers are matched to
// requests by identifier, so a late or foreign answer is ignored.
//
// Its collaborators: the set (SetCharacterSet, as the hub's template does) and the asset loader
// (CatalogManager).
class CharacterManager : public CatalogManager {
public:
    // (hero identifier, request identifier) of each load asked for and not yet answered.
    std::vector<utility::Tuple<std::int32_t, std::int32_t>> pendingRequests;

    utility::Event<std::int32_t> OnCharacterDefinitionDownloadSuccess;
    // The text does not name the hero; OnCharacterDefinitionAnswered does.
    utility::Event<std::string> OnCharacterDefinitionDownloadFail;
    // Raised after either of the two above for the same answer, with the hero it belongs to, so a
    // caller waiting for one hero can tell its answer from another's: (hero identifier, loaded,
    // the failure text or empty).
    utility::Event<std::int32_t, bool, std::string> OnCharacterDefinitionAnswered;

    void SetCharacterSet(std::shared_ptr<CharacterSet> set) { characterSet = std::move(set); }
    const std::shared_ptr<CharacterSet>& GetCharacterSet() const { return characterSet; }

    int CharacterCount() const;
    std::shared_ptr<GameCharacterAnimations> DefaultAnimations() const;
    std::shared_ptr<GameCharacterRegularMoveSet> DefaultRegularMoveSet() const;
    // The set's list itself, in catalogue order.
    GameCharacterInspectorList& GetAllCharacters();
    std::vector<std::int32_t> GetAllIdentifiers() const;
    // The first entry with the identifier; NonExistingCharacterException when there is none.
    GameCharacter& GetCharacter(std::int32_t identifier);
    bool IsCharacterAvailable(std::int32_t identifier) const;
    bool IsCharacterDownloaded(std::int32_t identifier) const;
    // Starts loading the hero's definition (an unknown identifier throws before anything starts).
    void RetrieveFullCharacter(std::int32_t identifier);

protected:
    void OnAssetLoadSuccess(std::int32_t requestIdentifier, const engine::AssetPtr& asset) override;
    void OnAssetLoadError(std::int32_t requestIdentifier, const std::string& message) override;

private:
    // The hero of the first pair with this request, after removing every pair with it.
    std::optional<std::int32_t> TakePending(std::int32_t requestIdentifier);
    GameCharacter* FindCharacter(std::int32_t identifier) const;

    std::shared_ptr<CharacterSet> characterSet;
};

}  // namespace core
