#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "utility/Event.h"
#include "utility/Exceptions.h"
#include "utility/TypeName.h"

namespace VorquelEntity {

// How SetCurrentAdapter<T> words its error when no adapter is a T: "Adapter of type {0} was not
// found." (the achievements, identity and leaderboards managers), or with no message of its own
// (the storage manager).
enum class MissingAdapterMessage { Named, None };

// What the four service managers share: the adapters beside the manager, the current one, and an
// initialisation that brings up one adapter per frame. Adapter k (from 0) is initialised k + 1
// frames after Initialize(); the manager reports initialised in the frame of the last one, or at
// once when it has none. Main thread only.
template <class TAdapter, MissingAdapterMessage missingAdapter = MissingAdapterMessage::Named>
class AdapterManager : public engine::Component {
public:
    // Raised once, when the last adapter has been initialised.
    utility::Event<> OnInitialize;

    // Collects the adapter components of this object in component order and starts bringing them up.
    void Initialize() {
        if (initialisation) StopCoroutine(initialisation);
        adapters.clear();
        for (TAdapter* adapter : gameObject().template GetComponents<TAdapter>())
            adapters.emplace_back(adapter);
        if (adapters.empty()) {
            MarkInitialized();
            return;
        }
        initialisation = StartCoroutine(InitializeAdapters());
    }

    bool IsInitialized() const { return isInitialized; }
    // nullptr until an adapter is made current (or once it is destroyed).
    TAdapter* Current() const { return current.Get(); }
    const std::vector<engine::Ref<TAdapter>>& Adapters() const { return adapters; }

    // The first adapter of the list that is a T; throws when there is none.
    template <class T>
    T& GetAdapter() const {
        if (T* found = FindAdapterOfType<T>()) return *found;
        throw utility::InvalidOperationException(NoMessage);
    }
    // The first adapter of the list that is a T, or nullptr.
    template <class T>
    T* FindAdapterOfType() const {
        for (const engine::Ref<TAdapter>& adapter : adapters)
            if (auto* found = dynamic_cast<T*>(adapter.Get())) return found;
        return nullptr;
    }
    // Makes the first adapter that is a T current; throws when there is none (see
    // MissingAdapterMessage).
    template <class T>
    void SetCurrentAdapter() {
        T* found = FindAdapterOfType<T>();
        if (!found)
            throw utility::InvalidOperationException(missingAdapter == MissingAdapterMessage::Named
                                                         ? "Adapter of type " + utility::DottedTypeName<T>() +
                                                               " was not found."
                                                         : std::string(NoMessage));
        current = found;
    }

protected:
    AdapterManager() = default;

    // Subscribes the manager's relays to one adapter; the connections live as long as the manager.
    virtual void SubscribeRelays(TAdapter& adapter, std::vector<utility::Connection>& connections) {
        (void)adapter;
        (void)connections;
    }

private:
    // The platform's words for an invalid-operation error that brings no message of its own.
    static constexpr const char* NoMessage = "Operation is not valid due to the current state of the object.";

    engine::Routine InitializeAdapters() {
        relays.clear();
        const std::vector<engine::Ref<TAdapter>> bringUp = adapters;
        for (const engine::Ref<TAdapter>& ref : bringUp) {
            co_await engine::NextFrame();
            TAdapter* adapter = ref.Get();
            if (!adapter) continue;  // destroyed while waiting its turn
            adapter->Initialize();
            SubscribeRelays(*adapter, relays);
        }
        initialisation = {};
        MarkInitialized();
    }

    void MarkInitialized() {
        isInitialized = true;
        OnInitialize.Raise();
    }

    std::vector<engine::Ref<TAdapter>> adapters;  // storageAdapters, achievementAdapters, ... by service
    engine::Ref<TAdapter> current;                // currentStorageAdapter, currentAdapter, ...
    bool isInitialized = false;
    engine::Coroutine initialisation;
    std::vector<utility::Connection> relays;
};

}  // namespace VorquelEntity
