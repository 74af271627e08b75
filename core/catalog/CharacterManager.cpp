/*
 * Answers questions about the heroes of the set and loads their definitions on demand.
 * RetrieveFullCharacter starts a load and notes hero and request in pendingRequests. The loader's
 * answer arrives through CatalogManager at OnAssetLoadSuccess or OnAssetLoadError, which take the
 * pair out again, store a loaded definition and raise the events. The const queries treat a
 * missing set as an empty one.
 */
#include "core/catalog/CharacterManager.h"

#include "core/catalog/CatalogLookup.h"
#include "core/catalog/InvalidCastException.h"
#include "core/catalog/NonExistingCharacterException.h"
#include "platform/engine/GameObject.h"

namespace core {

int CharacterManager::CharacterCount() const {
    return characterSet ? characterSet->Count() : 0;
}

std::shared_ptr<GameCharacterAnimations> CharacterManager::DefaultAnimations() const {
    return characterSet ? characterSet->DefaultAnimations() : nullptr;
}

std::shared_ptr<GameCharacterRegularMoveSet> CharacterManager::DefaultRegularMoveSet() const {
    return characterSet ? characterSet->DefaultRegularMoveSet() : nullptr;
}

GameCharacterInspectorList& CharacterManager::GetAllCharacters() {
    // The method returns a reference, so a missing set is replaced by an empty one, which
    // GetCharacterSet then returns too.
    if (!characterSet) characterSet = std::make_shared<CharacterSet>();
    return characterSet->Characters();
}

std::vector<std::int32_t> CharacterManager::GetAllIdentifiers() const {
    return characterSet ? IdentifiersOf(characterSet->Characters()) : std::vector<std::int32_t>();
}

GameCharacter* CharacterManager::FindCharacter(std::int32_t identifier) const {
    return characterSet ? FindByIdentifier(characterSet->Characters(), identifier) : nullptr;
}

GameCharacter& CharacterManager::GetCharacter(std::int32_t identifier) {
    if (GameCharacter* character = FindCharacter(identifier)) return *character;
    throw NonExistingCharacterException(identifier);
}

bool CharacterManager::IsCharacterAvailable(std::int32_t identifier) const {
    return FindCharacter(identifier) != nullptr;
}

bool CharacterManager::IsCharacterDownloaded(std::int32_t identifier) const {
    const GameCharacter* character = FindCharacter(identifier);
    return character != nullptr && character->CharacterDefinition() != nullptr;
}

void CharacterManager::RetrieveFullCharacter(std::int32_t identifier) {
    const GameCharacter& character = GetCharacter(identifier);
    DynamicAssetManager* manager = AssetManager();
    if (!manager) throw utility::InvalidOperationException("CharacterManager has no asset manager.");
    // The request number is known only once LoadAssetAsync returns, so the matching relies on the
    // answer coming after the pair is stored.
    const std::int32_t request =
        manager->LoadAssetAsync<core::CharacterDefinition>(character.DefinitionPath().androidResourcePath);
    pendingRequests.emplace_back(identifier, request);
}

std::optional<std::int32_t> CharacterManager::TakePending(std::int32_t requestIdentifier) {
    return TakePendingRequest(pendingRequests, requestIdentifier);
}

void CharacterManager::OnAssetLoadSuccess(std::int32_t requestIdentifier, const engine::AssetPtr& asset) {
    const std::optional<std::int32_t> hero = TakePending(requestIdentifier);
    if (!hero) return;
    // The pair is already taken out, so a null asset or one of another type throws without leaving
    // a pending entry behind.
    auto definition = std::dynamic_pointer_cast<core::CharacterDefinition>(asset);
    if (!definition) throw InvalidCastException();
    // The set may have been exchanged since the request. A hero no longer in it gets nothing
    // stored, yet both events are still raised.
    if (GameCharacter* character = FindCharacter(*hero)) character->SetCharacterDefinition(definition);
    OnCharacterDefinitionDownloadSuccess.Raise(*hero);
    OnCharacterDefinitionAnswered.Raise(*hero, true, std::string());
}

void CharacterManager::OnAssetLoadError(std::int32_t requestIdentifier, const std::string& message) {
    const std::optional<std::int32_t> hero = TakePending(requestIdentifier);
    if (!hero) return;
    const std::string text = "Unable to download character definition. " + message;
    OnCharacterDefinitionDownloadFail.Raise(text);
    OnCharacterDefinitionAnswered.Raise(*hero, false, text);
}

}  // namespace core
