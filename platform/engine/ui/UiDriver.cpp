/*
 * Finds objects by path and acts on them as a player's pointer would, or refuses with a readable
 * reason. An action looks up its target, checks that it has the right component, asks CanReach
 * whether input gets through, and only then touches the control. Dialogs and screens are gathered
 * anew from the live hosts on each call, so no answer is cached between calls. The queries for
 * text, sprite, color, activity and anchors skip the reach check and return nullopt when the
 * object or component is missing.
 */
#include "platform/engine/ui/UiDriver.h"

#include <algorithm>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerUpHandler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScreenDump.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

namespace {

std::string Quoted(std::string_view path) {
    return "'" + std::string(path) + "'";
}

// The nearest enclosing canvas group that stops input, for the refusal's wording.
const CanvasGroup* BlockingGroup(const GameObject& object) {
    // Climbs from the object itself to the root and returns the first enabled group that refuses
    // input.
    for (const GameObject* at = &object; at; at = at->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable() || !group->blocksRaycasts()) return group;
            // A group that ignores its parents ends the climb, but only after the other groups on
            // the same object have been checked.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) break;
    }
    return nullptr;
}

// The child that a path's part names: "Name" the first child of that name, "Name[N]" the Nth
// (from 1), for a list of alike items such as the tiles of a grid.
GameObject* ChildNamed(const GameObject& parent, std::string_view part) {
    int wanted = 1;
    // For "Tile[2]" the bracket is at 4, the digits are "2", and the name is cut to "Tile". A
    // suffix that is not a plain number is left as part of the name.
    if (part.size() > 2 && part.back() == ']') {
        const size_t open = part.rfind('[');
        const std::string_view digits = open == std::string_view::npos
                                            ? std::string_view{}
                                            : part.substr(open + 1, part.size() - open - 2);
        // Six digits at most keep the number within an int.
        if (!digits.empty() && digits.size() <= 6 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            wanted = 0;
            for (char c : digits) wanted = wanted * 10 + (c - '0');
            part = part.substr(0, open);
        }
    }
    // The count drops only on a matching name: for "Tile[2]" the first Tile takes it from 2 to 1,
    // the second to 0 and is returned. "Tile[0]" goes straight to -1 and matches nothing.
    for (const auto& child : parent.children())
        if (child->name() == part && --wanted == 0) return child.get();
    return nullptr;
}

// Walks down one name at a time and ends with null at the first missing child. Empty parts are
// skipped, so "A//B" equals "A/B" and an empty path gives the start object.
GameObject* Below(GameObject* at, std::string_view path) {
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = ChildNamed(*at, part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at;
}

}  // namespace

GameObject* UiDriver::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.front() != '@') {
        // For "Canvas/Tiles/Tile[2]" the engine finds "Canvas/Tiles" and Below takes the remaining
        // "Tile[2]".
        const size_t bracket = path.find('[');
        if (bracket == std::string_view::npos) return engine.Find(path);
        // The part up to the first indexed name is found as any path; the rest step by step.
        const size_t slash = path.rfind('/', bracket);
        // An index needs a parent to count under, so a root name such as "Canvas[2]" finds
        // nothing.
        if (slash == std::string_view::npos) return nullptr;
        return Below(engine.Find(path.substr(0, slash)), path.substr(slash + 1));
    }
    path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view type = path.substr(0, slash);
    const std::vector<DialogLayer> dialogs = Dialogs();
    // Searched from the top down. The first dialog of the type decides the result: if it lacks the
    // child, a lower one of the same type is not tried.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        GameObject* root = it->root.Get();
        if (!root || it->type != type) continue;
        if (slash == std::string_view::npos) return root;
        return Below(root, path.substr(slash + 1));
    }
    return nullptr;
}

// Collects the names from leaf to root, then joins them in reverse. No "[N]" is added, so siblings
// of the same name give the same path.
std::string UiDriver::PathOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at; at = at->parent()) chain.push_back(at);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

std::vector<DialogLayer> UiDriver::Dialogs() const {
    std::vector<DialogLayer> dialogs;
    // Each host appends after the previous one, so a later host's dialogs count as lying above an
    // earlier host's.
    for (const DialogHost* host : engine.FindObjectsOfType<DialogHost>()) host->CollectDialogs(dialogs);
    // An entry whose root object is gone is dropped, so it cannot count as the top dialog.
    std::erase_if(dialogs, [](const DialogLayer& dialog) { return !dialog.root; });
    return dialogs;
}

std::optional<DialogLayer> UiDriver::TopOpenDialog() const {
    const std::vector<DialogLayer> dialogs = Dialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (!it->closing) return *it;
    return std::nullopt;
}

std::optional<ScreenState> UiDriver::CurrentScreen() const {
    for (const ScreenHost* host : engine.FindObjectsOfType<ScreenHost>())
        if (std::optional<ScreenState> screen = host->ShownScreen()) return screen;
    return std::nullopt;
}

// Checks the object and its surroundings, not the control's own enabled and interactable flags;
// PressFound and SetToggle test those afterwards.
utility::Status UiDriver::CanReach(const GameObject& object, const std::optional<DialogLayer>& top) const {
    const std::string path = PathOf(object);
    if (object.IsBeingDestroyed()) return utility::Fail(Quoted(path) + " is being destroyed");
    if (!object.activeInHierarchy()) return utility::Fail(Quoted(path) + " is inactive");
    if (const CanvasGroup* group = BlockingGroup(object)) {
        // A group that fails on both counts is reported as not interactable.
        const char* what = !group->interactable() ? "not interactable" : "not blocking raycasts";
        return utility::Fail(Quoted(path) + " lies in the canvas group of " +
                             Quoted(PathOf(group->gameObject())) + ", which is " + what);
    }
    // With a dialog open, only objects inside its root pass; a closing dialog is never the top one
    // here, so it blocks nothing.
    if (top) {
        const GameObject* root = top->root.Get();
        if (root && !object.IsChildOf(*root))
            return utility::Fail(Quoted(path) + " lies under the open dialog " + top->type + " (" +
                                 PathOf(*root) + ")");
    }
    return {};
}

utility::Status UiDriver::Press(std::string_view path) const {
    GameObject* object = Find(path);
    if (!object) return utility::Fail("no object at " + Quoted(path));
    return PressFound(*object, path);
}

utility::Status UiDriver::Press(GameObject& object) const {
    // The temporary path lives until PressFound returns, so the view passed on stays valid.
    return PressFound(object, PathOf(object));
}

utility::Status UiDriver::PressFound(GameObject& object, std::string_view path) const {
    Selectable* selectable = object.GetComponent<Selectable>();
    // A Selectable of another kind is refused here, which is what lets the last branch cast to
    // Toggle without a check.
    if (!selectable || (!dynamic_cast<Button*>(selectable) && !dynamic_cast<Toggle*>(selectable)))
        return utility::Fail(Quoted(path) + " has no button or toggle");
    if (utility::Status reach = CanReach(object); !reach) return reach;
    if (!selectable->enabled()) return utility::Fail(Quoted(path) + ": its control is disabled");
    // Only the element's own flag is asked, since CanReach has already dealt with the groups.
    if (!selectable->interactable()) return utility::Fail(Quoted(path) + " is not interactable");
    if (auto* button = dynamic_cast<Button*>(selectable))
        button->Click();
    else
        static_cast<Toggle*>(selectable)->Click();
    return {};
}

utility::Status UiDriver::SetToggle(std::string_view path, bool on) const {
    GameObject* object = Find(path);
    if (!object) return utility::Fail("no object at " + Quoted(path));
    Toggle* toggle = object->GetComponent<Toggle>();
    if (!toggle) return utility::Fail(Quoted(path) + " has no toggle");
    if (utility::Status reach = CanReach(*object); !reach) return reach;
    if (!toggle->enabled() || !toggle->interactable())
        return utility::Fail(Quoted(path) + " is not interactable");
    // Setting the value it already has succeeds without raising an event.
    toggle->SetIsOn(on);
    return {};
}

utility::Status UiDriver::PointerUp(std::string_view path) const {
    GameObject* object = Find(path);
    if (!object) return utility::Fail("no object at " + Quoted(path));
    return PointerUp(*object);
}

utility::Status UiDriver::PointerUp(GameObject& target) const {
    GameObject* object = &target;
    // The handlers are gathered before any runs, so changes a handler makes to the component list
    // do not disturb the loop.
    std::vector<PointerUpHandler*> handlers;
    for (const auto& component : object->Components())
        if (component->IsAlive() && component->enabled())
            if (auto* handler = dynamic_cast<PointerUpHandler*>(component.get())) handlers.push_back(handler);
    if (handlers.empty()) return utility::Fail(Quoted(PathOf(target)) + " has no pointer-up handler");
    if (utility::Status reach = CanReach(*object); !reach) return reach;
    // A handler may destroy the object; each runs only while its component lives.
    std::vector<Ref<Component>> alive;
    // The references run parallel to the handlers: entry i tells whether handler i may still be
    // called.
    for (PointerUpHandler* handler : handlers) alive.emplace_back(dynamic_cast<Component*>(handler));
    for (size_t i = 0; i < handlers.size(); ++i)
        if (alive[i]) handlers[i]->OnPointerUp();
    return {};
}

std::optional<std::string> UiDriver::TextOf(std::string_view path) const {
    const Text* text = ComponentAt<Text>(path);
    if (!text) return std::nullopt;
    return text->text();
}

std::optional<std::string> UiDriver::SpriteOf(std::string_view path) const {
    const Image* image = ComponentAt<Image>(path);
    if (!image) return std::nullopt;
    // An empty name means an image without a sprite, while nullopt means no image was found.
    return image->sprite() ? image->sprite()->name : std::string();
}

std::optional<Color> UiDriver::ColorOf(std::string_view path) const {
    // Asks for the base class, so the color of a Text is found as well.
    const Graphic* graphic = ComponentAt<Graphic>(path);
    if (!graphic) return std::nullopt;
    return graphic->color();
}

std::optional<bool> UiDriver::IsActive(std::string_view path) const {
    const GameObject* object = Find(path);
    if (!object) return std::nullopt;
    return object->activeInHierarchy();
}

std::optional<std::pair<Vector2, Vector2>> UiDriver::AnchorsOf(std::string_view path) const {
    const GameObject* object = Find(path);
    if (!object) return std::nullopt;
    // An object with a plain transform has no anchors and gives nullopt.
    const auto* rect = dynamic_cast<const RectTransform*>(&object->transform());
    if (!rect) return std::nullopt;
    return std::make_pair(rect->anchorMin(), rect->anchorMax());
}

std::string UiDriver::Dump() const {
    return ScreenDump(*this, engine);
}

}  // namespace engine
