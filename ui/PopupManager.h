#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiLayers.h"
#include "ui/Popup.h"
#include "ui/Singleton.h"
#include "utility/Event.h"
#include "utility/TypeName.h"

namespace ui {

// The one factory of dialogs: makes a dialog from the first of its templates that carries the
// asked type and places it on its own dialog canvas, which survives scene loads. There is no
// queue: each request puts a new dialog on top of those open.
//
// The manager also tells the engine's driver which dialogs are open, bottom to top (DialogHost).
class PopupManager : public Singleton<PopupManager>, public engine::DialogHost {
public:
    static constexpr TemplateAttribute Template{"PopupManager", true};
    static constexpr const char* OneTimePopupsKey = "PopupManager.OneTimePopups.";

    // Editor data: the parent of every dialog made, and the dialog templates by name, searched
    // in order.
    engine::Ref<engine::Canvas> childCanvas;
    std::vector<std::string> popupWindowTemplates;

    utility::Event<Popup&> OnPopupOpen;

    // A new dialog of the first template whose object carries a T (or a subtype); none, with an
    // error naming T in the log, when no template does.
    template <class T>
    T* ShowPopup();
    // The same for the template at that index; an index outside the list is an error of use.
    Popup* ShowPopup(int popupIndex);
    // The same for the template of that name, for dialogs opened without naming their type; none,
    // with an error naming the template in the log, when the list does not hold it or it cannot
    // be made.
    Popup* ShowPopup(std::string_view templateName);
    // The first T among the active dialogs, one closed but not yet removed included.
    template <class T>
    T* GetPopup() const;
    template <class T>
    bool HasPopup() const {
        return GetPopup<T>() != nullptr;
    }
    // A T the first time this identifier is asked for in this installation, none afterwards. The
    // mark is stored before the dialog is made, so a dialog whose template is missing is never
    // tried again.
    template <class T>
    T* ShowPopupOnce(const std::string& identifier);

    void CollectDialogs(std::vector<engine::DialogLayer>& out) const override;

private:
    // An inactive copy of the template at `index`, made once: it tells which components the
    // template carries without running any creation step. None for an unknown template.
    const engine::GameObject* Prototype(size_t index);
    engine::GameObject* Make(size_t index);

    engine::Ref<engine::GameObject> shelf;  // inactive holder of the prototypes
    struct PrototypeEntry {
        std::string name;
        engine::Ref<engine::GameObject> object;
        bool missing = false;
    };
    std::vector<PrototypeEntry> prototypes;
};

template <class T>
T* PopupManager::ShowPopup() {
    static_assert(std::is_base_of_v<Popup, T>, "dialogs derive from Popup");
    for (size_t i = 0; i < popupWindowTemplates.size(); ++i) {
        const engine::GameObject* prototype = Prototype(i);
        if (!prototype || !prototype->GetComponent<T>()) continue;
        engine::GameObject* made = Make(i);
        return made ? made->GetComponent<T>() : nullptr;
    }
    engine::Log::Error("[PopupManager] No dialog template carries a component of type " +
                       utility::DottedTypeName<T>() + ".");
    return nullptr;
}

template <class T>
T* PopupManager::GetPopup() const {
    const engine::Canvas* canvas = childCanvas.Get();
    return canvas ? canvas->gameObject().GetComponentInChildren<T>() : nullptr;
}

template <class T>
T* PopupManager::ShowPopupOnce(const std::string& identifier) {
    const std::string key = OneTimePopupsKey + identifier;
    if (engine::Settings::HasKey(key)) return nullptr;
    engine::Settings::SetInt(key, 1);
    return ShowPopup<T>();
}

}  // namespace ui
