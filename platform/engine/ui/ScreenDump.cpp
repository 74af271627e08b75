/*
 * Renders the current user interface as text: scene, screen and dialog headers, then the visible
 * texts, buttons and toggles, then the audio dump. ScreenDump fetches the dialog list once and
 * shares it with Writer, so the header, the sections and the input notes agree. Writer goes
 * through each tree depth-first, parents before children, and leaves dialog trees out of the scene
 * section because they get sections of their own.
 */
#include "platform/engine/ui/ScreenDump.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioDump.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiDriver.h"

namespace engine {

namespace {

// Escapes quotes, backslashes and newlines so that a text with line breaks still takes one line of
// the dump. Other characters pass through unchanged.
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    out += '"';
}

class Writer {
public:
    // Driver and dialog list are held by reference and must outlive the writer.
    Writer(const UiDriver& reading, const std::vector<DialogLayer>& layers)
        : driver(reading), dialogs(layers) {
        // Searches from the back for the last dialog that is not closing: with three dialogs and
        // the third closing, the second is chosen. It stays empty when there is none.
        for (auto it = dialogs.rbegin(); it != dialogs.rend() && !topOpen; ++it)
            if (!it->closing) topOpen = *it;
    }

    // The visible elements of `object` and below, skipping the dialogs' own trees.
    void Walk(const GameObject& object, std::string& out) const {
        if (!object.activeInHierarchy() || object.IsBeingDestroyed() || IsDialogRoot(object)) return;
        WalkInside(object, out);
    }
    // The same for a dialog's tree.
    void WalkInside(const GameObject& object, std::string& out) const {
        // No dialog-root test here: the walk of a dialog starts at its root, which that test would
        // reject.
        if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return;
        if (CanvasGroup::EffectiveAlpha(object) <= 0) return;  // faded out with everything below
        Describe(object, out);
        // Children go back through Walk, so a dialog nested in another dialog's tree is skipped
        // here and printed only in its own section.
        for (const auto& child : object.children()) Walk(*child, out);
    }

private:
    bool IsDialogRoot(const GameObject& object) const {
        // A root that no longer exists matches no object.
        for (const DialogLayer& dialog : dialogs)
            if (dialog.root.Get() == &object) return true;
        return false;
    }

    void Describe(const GameObject& object, std::string& out) const {
        for (const auto& component : object.Components()) {
            // Skips just this component; the object's other components and its children are still
            // described.
            if (!component->IsAlive() || !component->enabled()) continue;
            // The casts form one chain, so a component gives at most one line, while an object
            // with several matching components gives several.
            if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                out += "text ";
                out += UiDriver::PathOf(object);
                out += ' ';
                AppendQuoted(out, text->text());
                out += '\n';
            } else if (dynamic_cast<const Button*>(component.get())) {
                out += "button ";
                out += UiDriver::PathOf(object);
                out += InputNote(object);
            } else if (const auto* toggle = dynamic_cast<const Toggle*>(component.get())) {
                out += "toggle ";
                out += UiDriver::PathOf(object);
                out += toggle->isOn() ? " on" : " off";
                out += InputNote(object);
            }
        }
    }

    std::string InputNote(const GameObject& object) const {
        const auto* selectable = object.GetComponent<Selectable>();
        // The checks run in order, so the driver is asked about reach only for an enabled,
        // interactable control. It is given the top open dialog as well.
        const bool takes = selectable && selectable->enabled() && selectable->interactable() &&
                           driver.CanReach(object, topOpen).Ok();
        return takes ? " input\n" : " no-input\n";
    }

    const UiDriver& driver;
    const std::vector<DialogLayer>& dialogs;
    std::optional<DialogLayer> topOpen;
};

}  // namespace

std::string ScreenDump(const UiDriver& driver, Engine& engine) {
    std::string out;
    out += "scene: " + driver.CurrentSceneName() + "\n";
    if (const std::optional<ScreenState> screen = driver.CurrentScreen()) {
        out += "screen: " + screen->type + " (index " + std::to_string(screen->index) + ")";
        if (screen->transitioning) out += " switching";
        out += '\n';
    } else {
        out += "screen: none\n";
    }
    const std::vector<DialogLayer> dialogs = driver.Dialogs();
    out += "dialogs:";
    if (dialogs.empty()) out += " none";
    // Two dialogs, the second closing, read as "dialogs: A, B (closing)".
    for (size_t i = 0; i < dialogs.size(); ++i) {
        out += i == 0 ? " " : ", ";
        out += dialogs[i].type;
        if (dialogs[i].closing) out += " (closing)";
    }
    out += '\n';

    const Writer writer(driver, dialogs);
    out += "[scene]\n";
    for (const GameObject* root : engine.activeScene().GetRootGameObjects()) writer.Walk(*root, out);
    for (const GameObject* root : engine.persistentScene().GetRootGameObjects()) writer.Walk(*root, out);
    // Sections follow the order of the header list and are numbered from 1. A dialog whose root is
    // gone keeps its heading, with no elements below it.
    for (size_t i = 0; i < dialogs.size(); ++i) {
        out += "[dialog " + std::to_string(i + 1) + ": " + dialogs[i].type;
        if (dialogs[i].closing) out += ", closing";
        out += "]\n";
        if (const GameObject* root = dialogs[i].root.Get()) writer.WalkInside(*root, out);
    }
    out += AudioDump(engine);
    return out;
}

}  // namespace engine
