/*
 * Makes dialogs from named templates and reports those active on the dialog canvas. Prototype
 * keeps an inactive copy per template, so its components can be examined before a live dialog
 * exists. Make then builds the dialog, moves it to the canvas and raises OnPopupOpen. A request by
 * name or type goes through Prototype first, while one by index goes straight to Make.
 */
#include "ui/PopupManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "utility/Exceptions.h"

namespace ui {

const engine::GameObject* PopupManager::Prototype(size_t index) {
    // Entries match the template list by index. The resize comes before the reference below is
    // taken, as it may move the entries.
    if (prototypes.size() < popupWindowTemplates.size()) prototypes.resize(popupWindowTemplates.size());
    PrototypeEntry& entry = prototypes[index];
    const std::string& name = popupWindowTemplates[index];
    // The reset also clears the missing mark, so a new name in this slot is looked up afresh.
    if (entry.name != name) entry = PrototypeEntry{name, {}, false};  // the list was edited
    if (entry.missing) return nullptr;
    if (const engine::GameObject* object = entry.object.Get()) return object;
    if (!engine::TemplateRegistry::Has(name)) {
        entry.missing = true;
        engine::Log::Error("[PopupManager] The dialog template '" + name + "' does not exist.");
        return nullptr;
    }
    if (!shelf) {
        engine::GameObject& holder = gameObject().AddChild("Templates");
        // Switched off before a copy is placed under it, so that no prototype becomes active and
        // runs its creation step.
        holder.SetActive(false);
        shelf = &holder;
    }
    entry.object = engine().Instantiate(name, shelf.Get());
    return entry.object.Get();
}

engine::GameObject* PopupManager::Make(size_t index) {
    engine::GameObject* made = engine().Instantiate(popupWindowTemplates[index]);
    if (!made) return nullptr;
    if (engine::Canvas* canvas = childCanvas.Get()) {
        made->SetParent(&canvas->gameObject(), false);
    } else {
        engine::Log::Error("[PopupManager] The dialog canvas is missing; the dialog stays in the scene.");
    }
    // Raised after the move to the canvas, so listeners find the dialog in its place, and before
    // the caller receives it.
    if (Popup* popup = made->GetComponent<Popup>()) OnPopupOpen(*popup);
    return made;
}

Popup* PopupManager::ShowPopup(int popupIndex) {
    if (popupIndex < 0 || popupIndex >= static_cast<int>(popupWindowTemplates.size()))
        throw utility::ArgumentOutOfRangeException("popupIndex");
    engine::GameObject* made = Make(static_cast<size_t>(popupIndex));
    return made ? made->GetComponent<Popup>() : nullptr;
}

Popup* PopupManager::ShowPopup(std::string_view templateName) {
    for (size_t i = 0; i < popupWindowTemplates.size(); ++i) {
        if (popupWindowTemplates[i] != templateName) continue;
        if (!Prototype(i)) return nullptr;  // its absence is logged there
        engine::GameObject* made = Make(i);
        return made ? made->GetComponent<Popup>() : nullptr;
    }
    engine::Log::Error("[PopupManager] The dialog template '" + std::string(templateName) +
                       "' is not in the list of dialogs.");
    return nullptr;
}

void PopupManager::CollectDialogs(std::vector<engine::DialogLayer>& out) const {
    const engine::Canvas* canvas = childCanvas.Get();
    if (!canvas) return;
    for (const auto& child : canvas->gameObject().children()) {
        // A closed dialog waiting for its removal still passes here and is reported with its
        // closing flag set.
        if (!child->activeInHierarchy() || child->IsBeingDestroyed()) continue;
        if (const Popup* popup = child->GetComponent<Popup>())
            out.push_back({engine::Ref<engine::GameObject>(child.get()),
                           utility::ShortTypeName(typeid(*popup)), popup->IsClosing()});
    }
}

}  // namespace ui
