#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/UiLayers.h"
#include "platform/engine/ui/Vector.h"
#include "utility/Result.h"

namespace engine {

// What tests and scripts use to see and press the user interface as a player would.
//
// Paths: "Root/Child/Leaf" from a root of the active or the persistent scene; a bare name finds
// the first active object of that name; "@Type/Child/Leaf" starts at the topmost dialog of that
// type ("@MessageBoxPopup/Button"), open or closing. A name with "[N]" after it is the Nth child
// of that name (from 1): "Canvas/Tiles/Tile[2]" is the second "Tile"; the bare name the first.
//
// A press reaches an element only as a pointer would: the object active in the hierarchy, the
// element enabled and interactable, every enclosing canvas group interactable and blocking rays,
// and the element inside the topmost open dialog (or no dialog open).
class UiDriver {
public:
    explicit UiDriver(Engine& driven) : engine(driven) {}

    GameObject* Find(std::string_view path) const;
    GameObject* FindByName(std::string_view name) const { return engine.Find(name); }
    GameObject* FindByTag(const std::string& tag) const { return engine.FindWithTag(tag); }
    template <class T>
    std::vector<T*> FindAll() const {
        return engine.FindObjectsOfType<T>();
    }
    template <class T>
    T* ComponentAt(std::string_view path) const {
        GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // "Root/Child/Leaf", the form Find takes.
    static std::string PathOf(const GameObject& object);

    // The actions and the reach check succeed, or fail saying why not in words a script can print.

    // A button's click, or a toggle's flip.
    utility::Status Press(std::string_view path) const;
    // The same for an object already found (a pointer's hit), named by its path in the refusals.
    utility::Status Press(GameObject& object) const;
    utility::Status SetToggle(std::string_view path, bool on) const;
    // Every pointer-up handler on the target object.
    utility::Status PointerUp(std::string_view path) const;
    // The same for an object already found (a pointer's hit), named by its path in the refusals.
    utility::Status PointerUp(GameObject& object) const;
    // Whether a press on the object would get through; the reason when not.
    utility::Status CanReach(const GameObject& object) const { return CanReach(object, TopOpenDialog()); }
    // The same with the topmost open dialog already known (a dump asks for every element).
    utility::Status CanReach(const GameObject& object, const std::optional<DialogLayer>& topOpenDialog) const;

    std::optional<std::string> TextOf(std::string_view path) const;
    // The sprite's name; an empty text for an image without a sprite.
    std::optional<std::string> SpriteOf(std::string_view path) const;
    std::optional<Color> ColorOf(std::string_view path) const;
    std::optional<bool> IsActive(std::string_view path) const;
    // Minimum and maximum anchors of the layout rectangle.
    std::optional<std::pair<Vector2, Vector2>> AnchorsOf(std::string_view path) const;

    // Every dialog, bottom to top, open or closing.
    std::vector<DialogLayer> Dialogs() const;
    // The topmost dialog that is not closing; none when none is open.
    std::optional<DialogLayer> TopOpenDialog() const;
    std::optional<ScreenState> CurrentScreen() const;
    const std::vector<std::string>& SceneLoadRequests() const { return engine.sceneLoadRequests(); }
    const std::string& CurrentSceneName() const { return engine.activeScene().name(); }

    // The text dump of what is on screen (see ScreenDump.h).
    std::string Dump() const;

private:
    utility::Status PressFound(GameObject& object, std::string_view path) const;

    Engine& engine;
};

}  // namespace engine
