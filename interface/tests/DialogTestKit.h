/*
 * Each Build function puts one dialog and its elements on an empty object, and the Templates table
 * pairs these functions with the names they are registered under. DialogScene registers that
 * table, hands the same names to the popup manager and writes the localisation table to a
 * temporary folder. A test then opens a dialog by type, presses its elements by path and steps the
 * engine. Registries, the resource root and the record saver are global, so the fixture sets them
 * up before a test and clears them after it.
 */
#pragma once

// A menu for the dialog suites: the hub with a fresh record whose saves are counted, the audio
// manager, a small localisation table, and the dialog factory with a plain template of each menu
// dialog (the elements the dialog's code reads, named as the game's templates name them).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "core/services/LocalizedText.h"
#include "interface/dialogs/InsufficientEnergyPopup.h"
#include "interface/dialogs/LevelUpPopup.h"
#include "interface/dialogs/RateMePopup.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/dialogs/TrainingOccupiedPopup.h"
#include "interface/dialogs/TrainingSkipPopup.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Scene.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"

namespace dialogtest {

using engine::GameObject;

// Length of one step in seconds, so thirty steps make a second.
inline constexpr float Frame = 1.0f / 30.0f;

template <class T>
T& DialogObject(GameObject& root) {
    // The canvas group goes on first, so that it is already on the object when the dialog
    // component is added.
    root.AddComponent<engine::CanvasGroup>();
    return root.AddComponent<T>();
}

inline engine::Button& AddButton(GameObject& parent, const char* name) {
    GameObject& object = parent.AddChild(name);
    // The image is added before the button, so the button has a graphic beside it from the start.
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
}

inline void BuildTrainingSkip(GameObject& root) {
    auto& dialog = DialogObject<interface::TrainingSkipPopup>(root);
    // The full skip is both bound to its action and handed to the dialog, the partial skip is only
    // bound, and the close button is only handed over. A field is filled where the dialog's own
    // code refers to the element.
    engine::Button& full = AddButton(root, "SkipFullButton");
    full.Bind(dialog, &interface::TrainingSkipPopup::SkipFullRequestAction);
    dialog.skipFullButton = &full;
    AddButton(root, "SkipPartialButton").Bind(dialog, &interface::TrainingSkipPopup::SkipPartialButtonAction);
    dialog.closeButton = &AddButton(root, "CloseButton");
}

inline void BuildInsufficientEnergy(GameObject& root) {
    auto& dialog = DialogObject<interface::InsufficientEnergyPopup>(root);
    AddButton(root, "VideoButton").Bind(dialog, &interface::InsufficientEnergyPopup::VideoButtonAction);
    // The shop button fills the dialog's accept role, so taking the offer runs through the
    // dialog's accept path, while the video button has an action of its own.
    dialog.acceptButton = &AddButton(root, "ShopButton");
    dialog.closeButton = &AddButton(root, "CloseButton");
}

inline void BuildTrainingOccupied(GameObject& root) {
    auto& dialog = DialogObject<interface::TrainingOccupiedPopup>(root);
    dialog.characterImage = &root.AddChild("CharacterImage").AddComponent<engine::Image>();
    // The image starts with a sprite of its own, so a picture the dialog left alone reads
    // UI/TrainingHero and not an empty sprite.
    dialog.characterImage->SetSprite(engine::Sprite::Named("UI/TrainingHero"));
    dialog.acceptButton = &AddButton(root, "OkButton");
}

inline void BuildRateMe(GameObject& root) {
    auto& dialog = DialogObject<interface::RateMePopup>(root);
    dialog.enabledStarGraphic = engine::Sprite::Named("On");
    dialog.disabledStarGraphic = engine::Sprite::Named("Off");
    GameObject& stars = root.AddChild("Stars");
    dialog.starHolder = &stars.transform();
    // The number bound to each button is its position from 1, so pressing Star3 calls
    // SetActiveStarCount(3). The buttons are added in that order under the holder. The temporary
    // string lives until the end of the whole statement, which keeps the c_str() pointer valid
    // during the call.
    for (int count = 1; count <= 5; ++count)
        AddButton(stars, ("Star" + std::to_string(count)).c_str())
            .Bind(dialog, &interface::RateMePopup::SetActiveStarCount, count);
    dialog.closeButton = &AddButton(root, "LaterButton");
    dialog.acceptButton = &AddButton(root, "RateButton");
}

inline void BuildSettings(GameObject& root) {
    auto& dialog = DialogObject<interface::SettingsPopup>(root);
    using interface::SettingsPopup;
    // The toggle handlers hold this reference and not the dialog itself. If a toggle changes after
    // the dialog is gone, Get() gives null and the handler does nothing.
    const engine::Ref<SettingsPopup> ref(&dialog);
    engine::Toggle& music = root.AddChild("MusicToggle").AddComponent<engine::Toggle>();
    music.onValueChanged += [ref](bool on) {
        if (SettingsPopup* live = ref.Get()) live->MusicSwitch(on);
    };
    dialog.musicToggle = &music;
    engine::Toggle& sound = root.AddChild("SoundToggle").AddComponent<engine::Toggle>();
    sound.onValueChanged += [ref](bool on) {
        if (SettingsPopup* live = ref.Get()) live->SoundSwitch(on);
    };
    dialog.soundToggle = &sound;
    engine::Button& language = AddButton(root, "LanguageButton");
    language.Bind(dialog, &SettingsPopup::SwitchLanguage);
    dialog.languageIcon = &language.gameObject().AddChild("Icon").AddComponent<engine::Image>();
    dialog.enIcon = engine::Sprite::Named("UI/FlagEn");
    dialog.esIcon = engine::Sprite::Named("UI/FlagEs");
    engine::Button& connect = AddButton(root, "ConnectButton");
    connect.Bind(dialog, &SettingsPopup::Connect);
    dialog.buttonConnect = &connect;
    GameObject& label = connect.gameObject().AddChild("Label");
    // The plain text is added before the localised one, which shares its object. The dialog is
    // given the localised component, so it changes the label by key and not by wording.
    label.AddComponent<engine::Text>();
    auto& keyed = label.AddComponent<core::LocalizedText>();
    // The label starts out with the key for the unconnected state, whose text in the test table is
    // "Connect" or "Conectar".
    keyed.originalKey = SettingsPopup::NotConnectedKey;
    dialog.buttonConnectText = &keyed;
    dialog.acceptButton = &AddButton(root, "OkButton");
    dialog.closeButton = &AddButton(root, "CloseButton");
    AddButton(root, "CheatsEntry").Bind(dialog, &SettingsPopup::SearchAndOpenCheatsPanel);
}

inline void BuildLevelUp(GameObject& root) {
    auto& dialog = DialogObject<interface::LevelUpPopup>(root);
    GameObject& tile = root.AddChild("CharacterButton");
    auto& button = tile.AddComponent<interface::CharacterButton>();
    button.characterImage = &tile.AddChild("Character").AddComponent<engine::Image>();
    button.backgroundImage = &tile.AddChild("Background").AddComponent<engine::Image>();
    button.linesImage = &tile.AddChild("Lines").AddComponent<engine::Image>();
    button.borderImage = &tile.AddChild("Border").AddComponent<engine::Image>();
    button.obtainedStar = engine::Sprite::Named("Star");
    button.unobtainedStar = engine::Sprite::Named("NoStar");
    GameObject& stars = tile.AddChild("Stars");
    // Five star images named Star1 to Star5, added in order under the holder the tile is given
    // next.
    for (int i = 0; i < 5; ++i) stars.AddChild("Star" + std::to_string(i + 1)).AddComponent<engine::Image>();
    button.starHolder = &stars.transform();
    dialog.characterButton = &button;
    dialog.levelText = &root.AddChild("LevelText").AddComponent<engine::Text>();
    dialog.acceptButton = &AddButton(root, "OkButton");
}

// Pairs a template's name with the function that fills in its root object. A plain function
// pointer is enough, since the builders capture nothing, and it lets the table be constexpr.
struct TemplateEntry {
    const char* name;
    void (*build)(GameObject&);
};
// The one list the fixture works from: it registers, offers to the popup manager and removes
// whatever stands here. A new dialog needs its builder and a row in this table.
inline constexpr TemplateEntry Templates[] = {
    {"TrainingSkipPopup", BuildTrainingSkip},
    {"InsufficientEnergyPopup", BuildInsufficientEnergy},
    {"TrainingOccupiedPopup", BuildTrainingOccupied},
    {"RateMePopup", BuildRateMe},
    {"SettingsPopup", BuildSettings},
    {"LevelUpPopup", BuildLevelUp},
};

// The first row names the columns, and each later row holds a key with its English and Spanish
// text. Commas separate the columns, so these texts contain none.
inline const std::vector<std::string> TestTable{
    "Key,en,es",
    "Popup.Settings.Connected,Connected,Conectado",
    "Popup.Settings.NoConnected,Connect,Conectar",
    "Popup.Settings.Title,Settings,Ajustes",
};

class DialogScene : public ::testing::Test {
protected:
    DialogScene() {
        // The root has to point at the temporary folder, and the file has to be written there,
        // before Localization::Initialize runs.
        engine::Resources::SetRoot(resources.path());
        engine::Json document;
        document["type"] = "TextAsset";
        document["data"]["lines"]["values"] = TestTable;
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before the next line reads it.
        std::ofstream(resources.path() / "Localization.json", std::ios::binary) << document.dump(2);
        core::Localization::Initialize();

        engine::TemplateRegistry::Register("GameManager",
                                           [](GameObject& root) { root.AddComponent<core::GameManager>(); });
        engine::TemplateRegistry::Register("AudioManager",
                                           [](GameObject& root) { root.AddComponent<core::AudioManager>(); });
        std::vector<std::string> names;
        for (const TemplateEntry& entry : Templates) {
            engine::TemplateRegistry::Register(entry.name, entry.build);
            names.emplace_back(entry.name);
        }
        // The names are captured by copy, because the lambda runs after this constructor has
        // returned and the local vector is gone.
        engine::TemplateRegistry::Register("PopupManager", [names](GameObject& root) {
            auto& manager = root.AddComponent<ui::PopupManager>();
            manager.childCanvas = &root.AddChild("Canvas").AddComponent<engine::Canvas>();
            manager.popupWindowTemplates = names;
        });
        // Keeps a copy of the record for each save, so a test can count the saves and look at what
        // each one held. The lambda holds this fixture's address and must be removed before the
        // fixture goes.
        core::GameManager::SetRecordSaver(
            [this](const core::PersistentData& record) { saves.push_back(record); });
        // Replaces the whole record, so nothing carries over between tests. It reaches the record
        // through the game manager's instance, so it has to come after that template is
        // registered.
        Record() = core::PersistentData();
    }
    // This body runs before the members are destroyed. The saver is therefore cleared while the
    // list it writes to still exists, and the resource root is reset before the temporary folder
    // goes.
    ~DialogScene() override {
        core::GameManager::SetRecordSaver(nullptr);
        for (const char* name : {"GameManager", "AudioManager", "PopupManager"})
            engine::TemplateRegistry::Remove(name);
        for (const TemplateEntry& entry : Templates) engine::TemplateRegistry::Remove(entry.name);
        engine::Resources::SetRoot({});
    }

    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    ui::PopupManager& Popups() { return *ui::PopupManager::Instance(); }
    template <class T>
    T& Open() {
        T* dialog = Popups().ShowPopup<T>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // A dialog that is still present but already closing counts as not open, so a test can check
    // right after the press that closes it without waiting for the closing to finish.
    template <class T>
    bool IsOpen() {
        const T* dialog = Popups().GetPopup<T>();
        return dialog != nullptr && !dialog->IsClosing();
    }
    utility::Status Press(const std::string& path) { return driver.Press(path); }

    testsupport::TempDirectory resources{"fendrel-dialogs"};
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    // Takes the engine above, so it must be declared after it.
    engine::UiDriver driver{engine};
    std::vector<core::PersistentData> saves;
};

}  // namespace dialogtest
