#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "ui/TemplateAttribute.h"
#include "utility/TypeName.h"

namespace ui {

// Base of the game's global services: `Singleton<T>::Instance()` gives the one live T, found
// among the active scene objects or, when there is none, made from the object template that T's
// TemplateAttribute names (and kept across scene loads when the attribute says persistent).
//
// The state is per T, as the game's statics are, and belongs to the current engine (it is one of
// the engine's services), so a new engine starts with no instance and no quitting mark. Without a
// running engine there is no instance.
// The lock is re-entrant because the template's own creation steps may read Instance() of the
// same T while it is being made (the hub's child managers do); that nested read finds the
// component just made and caches it.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance();

    static bool IsApplicationQuitting() {
        const engine::Engine* engine = engine::Engine::TryCurrent();
        const TypeState* state = engine ? engine->FindService<TypeState>() : nullptr;
        return state && state->applicationIsQuitting;
    }

protected:
    Singleton() = default;

    // The destruction step. A subclass that overrides it calls the base first.
    virtual void OnDestroyed();
    // A subclass that overrides it calls the base first.
    void OnApplicationQuit() override { State(engine()).quitSeen = true; }

private:
    void OnDestroy() final { OnDestroyed(); }

    struct TypeState {
        bool applicationIsQuitting = false;
        bool quitSeen = false;  // the application's quit has begun
        engine::Ref<T> instance;
        std::recursive_mutex lockObject;
    };
    // Made when T is first used on that engine.
    static TypeState& State(engine::Engine& engine) { return engine.Service<TypeState>(); }
    static T* CreateFromTemplate(engine::Engine& engine, TypeState& state);
    static void LogMissingAttribute() {
        engine::Log::Error("El Singleton de tipo " + utility::DottedTypeName<T>() +
                           " no tiene definido su TemplateAttribute.");
    }
};

template <class T>
T* Singleton<T>::Instance() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return nullptr;
    TypeState& state = State(*engine);
    if (state.applicationIsQuitting) {
        engine::Log::Warning("El cierre de la aplicación ha eliminado el Singleton de tipo " +
                             utility::DottedTypeName<T>() + ". No se creará de nuevo, devolviendo null.");
        return nullptr;
    }
    std::lock_guard lock(state.lockObject);
    if (T* cached = state.instance.Get()) return cached;
    const std::vector<T*> found = engine->FindObjectsOfType<T>();
    if (found.empty()) return CreateFromTemplate(*engine, state);

    state.instance = found.front();
    if (found.size() > 1) {
        engine::Log::Warning("Se ha encontrado más de una instancia del Singleton de tipo " +
                             utility::DottedTypeName<T>() +
                             " a la vez. Manteniendo la primera y destruyendo las demás.");
        std::vector<engine::Ref<T>> others(found.begin() + 1, found.end());
        for (auto it = others.rbegin(); it != others.rend(); ++it) {
            T* other = it->Get();
            if (!other) continue;  // gone with an earlier duplicate's object
            T* kept = state.instance.Get();
            if (kept && kept->gameObject().IsChildOf(other->gameObject()))
                engine->DestroyImmediate(other);  // its object holds the one kept: only the component goes
            else
                engine->DestroyImmediate(&other->gameObject());
        }
    }
    return state.instance.Get();
}

template <class T>
T* Singleton<T>::CreateFromTemplate(engine::Engine& engine, TypeState& state) {
    if constexpr (!HasTemplateAttribute<T>) {
        LogMissingAttribute();
        return nullptr;
    } else {
        constexpr TemplateAttribute attribute = T::Template;
        if (attribute.Name.empty()) {
            engine::Log::Error("El TemplateAttribute del Singleton de tipo " + utility::DottedTypeName<T>() +
                               " tiene un nombre vacío.");
            return nullptr;
        }
        const std::string name(attribute.Name);
        if (!engine::TemplateRegistry::Has(name)) {
            engine::Log::Error("No existe ninguna plantilla llamada '" + name +
                               "' en los recursos para el Singleton de tipo " + utility::DottedTypeName<T>() +
                               ".");
            return nullptr;
        }
        engine::GameObject* made = engine.Instantiate(name);
        if (!made) return nullptr;
        made->SetName(name);
        T* component = made->GetComponent<T>();
        if (!component) {
            engine::Log::Warning("La plantilla '" + name + "' no tiene un componente de tipo " +
                                 utility::DottedTypeName<T>() + "; se le añade uno.");
            component = &made->AddComponent<T>();
        }
        state.instance = component;
        if (attribute.Persistent) engine.DontDestroyOnLoad(*made);
        return state.instance.Get();
    }
}

template <class T>
void Singleton<T>::OnDestroyed() {
    TypeState& state = State(engine());
    // Only the held instance's end, or the application's quit, marks the type: a duplicate
    // destroyed by Instance() must leave the service reachable.
    const bool marks = state.instance.Get() == static_cast<T*>(this) || state.quitSeen;
    if constexpr (!HasTemplateAttribute<T>) {
        LogMissingAttribute();
        if (marks) state.applicationIsQuitting = true;
    } else {
        if (T::Template.Persistent && marks) state.applicationIsQuitting = true;
    }
}

}  // namespace ui
