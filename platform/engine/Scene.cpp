/*
 * Lists a scene's root objects and keeps two tables shared by the whole process: scene builders
 * sorted by build index, and template builders by name. Lookups return pointers into the tables,
 * or nullptr for an unknown entry. Nothing here runs a builder or takes a lock.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <map>

#include "platform/engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}

// Defined here, where GameObject is complete: destroying the roots needs the full type, which the
// header only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots) result.push_back(root.get());
    return result;
}

namespace {
std::vector<SceneRegistry::Entry>& SceneEntries() {
    static std::vector<SceneRegistry::Entry> entries;
    return entries;
}
std::map<std::string, TemplateBuilder>& Templates() {
    static std::map<std::string, TemplateBuilder> templates;
    return templates;
}
}  // namespace

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder builder) {
    auto& entries = SceneEntries();
    // Names and build indexes both stay unique: with Menu at 0 and Fight at 1, registering Fight
    // at 0 drops both. This comes before the push, which moves name away.
    std::erase_if(entries, [&](const Entry& e) { return e.name == name || e.buildIndex == buildIndex; });
    entries.push_back({std::move(name), buildIndex, std::move(builder)});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

// The pointer is into the vector, so it lasts only until the next Register or Clear.
const SceneRegistry::Entry* SceneRegistry::Find(const std::string& name) {
    for (const auto& entry : SceneEntries())
        if (entry.name == name) return &entry;
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) {
    for (const auto& entry : SceneEntries())
        if (entry.buildIndex == buildIndex) return &entry;
    return nullptr;
}

void SceneRegistry::Clear() {
    SceneEntries().clear();
}

const std::vector<SceneRegistry::Entry>& SceneRegistry::Entries() {
    return SceneEntries();
}

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    Templates()[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Has(const std::string& name) {
    return Templates().contains(name);
}

const TemplateBuilder* TemplateRegistry::Find(const std::string& name) {
    auto& templates = Templates();
    auto it = templates.find(name);
    // Map nodes don't move, so the pointer survives registrations under other names.
    return it == templates.end() ? nullptr : &it->second;
}

void TemplateRegistry::Remove(const std::string& name) {
    Templates().erase(name);
}

}  // namespace engine
