#include "interface/dialogs/SettingsPopup.h"

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "framework/services/StorageManager.h"
#include "framework/services/SwitchToAuthManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "interface/devtools/CheatController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/fightengine/FightEngine.h"
#include "ui/PopupManager.h"
#include "utility/StringExtensions.h"

namespace interface {

namespace {

bool IsSpanish(const std::string& language) {
    return utility::StringExtensions::EqualsIgnoreCase(language, "es");
}

core::PersistentData* Record() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub ? &hub->PersistentData() : nullptr;
}

}  // namespace

bool SettingsPopup::ShowSavingOnClose() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    SettingsPopup* dialog = popups ? popups->ShowPopup<SettingsPopup>() : nullptr;
    if (dialog == nullptr) return false;
    dialog->OnPopupClose += [] {
        if (core::PersistentData* record = Record()) core::GameManager::SaveRecord(*record);
    };
    return true;
}

void SettingsPopup::OnCreated() {
    Popup::OnCreated();
    ShowLanguageIcon(core::Localization::CurrentLanguage());
    // A toggle whose template state differs raises its change handler here, which applies the
    // switch to the audio once more.
    if (const core::PersistentData* record = Record()) {
        if (engine::Toggle* toggle = musicToggle.Get()) toggle->SetIsOn(record->musicOn);
        if (engine::Toggle* toggle = soundToggle.Get()) toggle->SetIsOn(record->soundOn);
    }
    SetConnectButton();
    // The end of a switch to the cloud, either way, redraws the connect button; the connection
    // ends with the dialog.
    if (VorquelEntity::SwitchToAuthManager* switcher = VorquelEntity::SwitchToAuthManager::Instance())
        switchToAuthFinished = switcher->OnSwitchToAuthFinished.Subscribe([this] { SetConnectButton(); });
    Update();
}

void SettingsPopup::Update() {
    engine::Button* button = buttonConnect.Get();
    if (button == nullptr) return;
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (button->gameObject().activeSelf() != online) button->gameObject().SetActive(online);
}

void SettingsPopup::MusicSwitch(bool active) {
    if (core::PersistentData* record = Record()) record->musicOn = active;
    core::AudioManager::SetMusicMuted(!active);
    engine().Service<fightengine::FightEngine>().SetMusicVolume(active ? 1.0f : 0.0f);
}

void SettingsPopup::SoundSwitch(bool active) {
    if (core::PersistentData* record = Record()) record->soundOn = active;
    core::AudioManager::SetEffectSoundMuted(!active);
    engine().Service<fightengine::FightEngine>().SetSoundVolume(active ? 1.0f : 0.0f);
}

void SettingsPopup::SwitchLanguage() {
    // Decided from the language on screen, which is the one the player means to leave; the record
    // then follows, so the two can never drift apart.
    const std::string language =
        utility::StringExtensions::EqualsIgnoreCase(core::Localization::CurrentLanguage(), "en") ? "es"
                                                                                                 : "en";
    if (core::PersistentData* record = Record()) record->language = language;
    core::Localization::SetCurrentLanguage(language);
    ShowLanguageIcon(language);
}

void SettingsPopup::ShowLanguageIcon(const std::string& language) {
    if (engine::Image* icon = languageIcon.Get()) icon->SetSprite(IsSpanish(language) ? esIcon : enIcon);
}

void SettingsPopup::SetConnectButton() {
    VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
    const bool local = storage != nullptr && dynamic_cast<VorquelEntity::StandaloneEncryptedStorageAdapter*>(
                                                 storage->Current()) != nullptr;
    SetConnectKey(local ? NotConnectedKey : ConnectedKey);
    if (engine::Button* button = buttonConnect.Get()) button->SetInteractable(local);
}

void SettingsPopup::SetConnectKey(const char* key) {
    core::LocalizedText* label = buttonConnectText.Get();
    if (label == nullptr) return;
    label->SetKey(key);
    // The localised label follows a new key only at the next change of language: shown now.
    if (engine::Text* text = label->GetComponent<engine::Text>())
        text->SetText(core::Localization::GetString(key));
}

void SettingsPopup::Connect() {
    // The offer to move the save to the cloud, made only while the local save is in use.
    if (VorquelEntity::SwitchToAuthManager* switcher = VorquelEntity::SwitchToAuthManager::Instance())
        switcher->CheckIfConnectedToAuth();
}

void SettingsPopup::SearchAndOpenCheatsPanel() {
    // Nothing when the scene holds no cheats panel.
    engine::GameObject* panel = engine().FindWithTag(CheatController::PanelTag);
    if (CheatController* cheats = panel ? panel->GetComponent<CheatController>() : nullptr) cheats->Show();
}

}  // namespace interface
