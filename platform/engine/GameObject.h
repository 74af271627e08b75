#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Transform.h"

namespace engine {

class Scene;
class Engine;

// A node of the scene tree. Owns its components and its children; a root is owned by its scene.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string value) { objectTag = std::move(value); }
    bool CompareTag(const std::string& value) const { return objectTag == value; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return activeInTree; }
    // Activating runs the pending creation steps and OnEnable below; deactivating runs OnDisable
    // and ends the routines of every component that leaves the active tree.
    void SetActive(bool value);

    // The engine that made this object and runs its components.
    Engine& engine() const { return *ownerEngine; }

    // Where the object sits; every object has one (a RectTransform on user-interface objects).
    Transform& transform() const { return *objectTransform; }

    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects; }
    int childCount() const { return static_cast<int>(childObjects.size()); }
    GameObject* GetChild(int index) const { return childObjects.at(static_cast<size_t>(index)).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    GameObject* root();
    // The scene this object lives in (its root's). Persistent objects live in the engine's
    // persistent scene.
    Scene* scene() const;
    // Re-parents this object; nullptr makes it a root of its current scene. Re-parenting under a
    // persistent root makes the object persistent. worldPositionStays keeps the world position.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const;

    // Finds a descendant by a path of names separated by '/' ("Canvas/Panel/Ok").
    GameObject* Find(std::string_view path) const;
    GameObject* FindChild(std::string_view childName) const;

    GameObject& AddChild(std::string childName);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        if constexpr (std::is_base_of_v<Transform, T>)
            AttachTransform(std::move(component));  // replaces the one the object has
        else
            Attach(std::move(component));
        return result;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (!component->destroyed)
                if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components)
            if (!component->destroyed)
                if (auto* found = dynamic_cast<T*>(component.get())) result.push_back(found);
        return result;
    }
    // Self first, then the descendants in hierarchy order; inactive objects are skipped unless
    // asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInTree) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : childObjects)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* at = this; at; at = at->parentObject)
            if (T* found = at->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Set when Destroy has been requested for this object or an ancestor and not yet done.
    bool IsBeingDestroyed() const { return destroying; }

private:
    GameObject(std::string name, Engine& engine);
    void Attach(std::unique_ptr<Component> component);
    // The object's transform goes first among its components; a new one takes the old one's
    // local values and place.
    void AttachTransform(std::unique_ptr<Transform> fresh);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInTree) return;
        for (const auto& component : components)
            if (!component->destroyed)
                if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
        for (const auto& child : childObjects) child->CollectInChildren(out, includeInactive);
    }
    void RefreshActiveInHierarchy(bool parentActive);

    std::string objectName;
    std::string objectTag = "Untagged";
    bool activeFlag = true;
    bool activeInTree = true;
    bool destroying = false;
    Engine* ownerEngine;
    GameObject* parentObject = nullptr;
    Transform* objectTransform = nullptr;  // owned among the components
    Scene* ownerScene = nullptr;           // set on roots only
    std::uint32_t liveSlot = 0;            // position in the engine's list of objects
    // Where the object was last put among its siblings, where a removal looks first.
    std::uint32_t siblingHint = 0;
    std::vector<std::unique_ptr<GameObject>> childObjects;
    std::vector<std::unique_ptr<Component>> components;
    friend class Engine;
    friend class Scene;
};

inline Engine& Component::engine() const {
    return owner->engine();
}
template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
