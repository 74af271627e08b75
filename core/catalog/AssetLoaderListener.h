#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/resources/Asset.h"
#include "utility/Event.h"

namespace engine {
class GameObject;
}

namespace core {

class DynamicAssetManager;

// How a catalogue listens to the asset loader's answers: one loader at a time (the one it was
// given, else the one found near the catalogue when it is created), each answer handed to the
// catalogue's own handlers. The hold on the loader's events is weak, so either may go first.
class AssetLoaderListener {
public:
    using SuccessHandler = std::function<void(std::int32_t request, const engine::AssetPtr& asset)>;
    using ErrorHandler = std::function<void(std::int32_t request, const std::string& message)>;

    AssetLoaderListener(SuccessHandler onSuccess, ErrorHandler onError);
    // The subscriptions call back into this object: it stays where it was made.
    AssetLoaderListener(const AssetLoaderListener&) = delete;
    AssetLoaderListener& operator=(const AssetLoaderListener&) = delete;

    // Listens to this loader from now on (to none for nullptr), and no longer to the one before.
    void Listen(DynamicAssetManager* manager);
    // On creation: the loader given before, else the one near the object (FindAssetManagerNear).
    void ListenNear(engine::GameObject& object);
    void Stop();
    DynamicAssetManager* Manager() const { return manager.Get(); }

private:
    SuccessHandler onSuccess;
    ErrorHandler onError;
    engine::Ref<DynamicAssetManager> manager;
    utility::Connection successConnection;
    utility::Connection errorConnection;
};

}  // namespace core
