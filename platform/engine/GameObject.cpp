#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace engine {

GameObject::GameObject(std::string name, Engine& engine)
    : objectName(std::move(name)), ownerEngine(&engine) {}

GameObject::~GameObject() {
    // Children first, in reverse order, then the components.
    while (!childObjects.empty()) childObjects.pop_back();
    while (!components.empty()) components.pop_back();
}

void GameObject::SetActive(bool value) {
    engine().SetObjectActive(*this, value);
}

int GameObject::GetSiblingIndex() const {
    const auto indexIn = [this](const auto& siblings) {
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == this) return static_cast<int>(i);
        return 0;
    };
    return parentObject ? indexIn(parentObject->childObjects) : indexIn(ownerScene->roots);
}

void GameObject::SetSiblingIndex(int index) {
    const int from = GetSiblingIndex();
    const auto moveIn = [&](auto& siblings) {
        if (index < 0) index = 0;
        if (index >= static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size()) - 1;
        if (from == index) return;
        auto self = std::move(siblings[static_cast<size_t>(from)]);
        siblings.erase(siblings.begin() + from);
        siblings.insert(siblings.begin() + index, std::move(self));
        siblingHint = static_cast<std::uint32_t>(index);
    };
    if (parentObject)
        moveIn(parentObject->childObjects);
    else
        moveIn(ownerScene->roots);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

GameObject* GameObject::root() {
    GameObject* at = this;
    while (at->parentObject) at = at->parentObject;
    return at;
}

Scene* GameObject::scene() const {
    const GameObject* at = this;
    while (at->parentObject) at = at->parentObject;
    return at->ownerScene;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    engine().Reparent(*this, newParent, worldPositionStays);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* at = this; at; at = at->parentObject)
        if (at == &ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : childObjects)
        if (child->objectName == childName) return child.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = at->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject& GameObject::AddChild(std::string childName) {
    return engine().CreateGameObject(std::move(childName), this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    engine().OnComponentAttached(attached);
}

void GameObject::AttachTransform(std::unique_ptr<Transform> fresh) {
    Transform* old = objectTransform;
    if (old) fresh->CopyLocalFrom(*old);
    fresh->owner = this;
    Transform& attached = *fresh;
    components.insert(components.begin(), std::move(fresh));
    objectTransform = &attached;
    if (old) engine().DestroyImmediate(old);
    engine().OnComponentAttached(attached);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool was = activeInTree;
    activeInTree = parentActive && activeFlag;
    if (activeInTree != was)
        for (const auto& component : components) ownerEngine->RefreshHookState(*component);
    for (auto& child : childObjects) child->RefreshActiveInHierarchy(activeInTree);
}

}  // namespace engine
