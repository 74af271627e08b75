#pragma once

#include <optional>
#include <string>

#include "core/services/LocalizedText.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/Popup.h"
#include "utility/Event.h"

namespace interface {

// The game's settings: music and sound switches, the language, the button that moves the save to
// the cloud (shown while the device has a network) and a hidden entry to the developer cheats.
// The switches write the record in memory at once; saving it is for whoever opened the dialog.
class SettingsPopup : public ui::Popup {
public:
    static constexpr const char* ConnectedKey = "Popup.Settings.Connected";
    static constexpr const char* NotConnectedKey = "Popup.Settings.NoConnected";

    // Editor data.
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Image> languageIcon;
    engine::Ref<engine::Button> buttonConnect;
    engine::Ref<core::LocalizedText> buttonConnectText;
    std::optional<engine::Sprite> enIcon;
    std::optional<engine::Sprite> esIcon;

    // Opens the dialog over a paused fight. There is no menu to save its changes on accept, so
    // the record is saved whenever the dialog closes. False when the dialog cannot be made.
    static bool ShowSavingOnClose();

    // Bound to the toggles' changes.
    void MusicSwitch(bool active);
    void SoundSwitch(bool active);
    // Bound to the language button: English becomes Spanish and any other language English. The
    // record and the texts on screen always end in the same language.
    void SwitchLanguage();
    // The connect label and whether it can be pressed, from the current storage: only the local
    // save can be moved to the cloud.
    void SetConnectButton();
    void Connect();
    // Bound to the hidden entry: shows the scene's panel tagged "CheatsPanel", when there is one.
    void SearchAndOpenCheatsPanel();

protected:
    void OnCreated() override;
    void Update() override;

private:
    void ShowLanguageIcon(const std::string& language);
    void SetConnectKey(const char* key);

    utility::Connection switchToAuthFinished;
};

}  // namespace interface
