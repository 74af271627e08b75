#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Engine;

namespace detail {
// One per service type; its address names the type, so a lookup compares pointers only. Not const,
// so that no linker folds the keys of two types into one.
template <class T>
inline char ServiceKey = 0;
}  // namespace detail

// The services one engine owns: the platform stand-ins (fight engine, games services, ads, audio,
// the LAN layer) and whatever else must live exactly as long as that engine. A service is made on
// first use, or put in place by the game or a test, and is destroyed with the registry, the newest
// first, so a service made while another was being made (one it needs) outlives it.
//
// A service makes itself: the registry calls T(Engine&) when T has that constructor, else T(). The
// engine thus owns services it does not know of; their code includes the engine, not the other way
// round. Main thread only; a lookup allocates nothing.
class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { Clear(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // The service of type T, made now when there is none. A service whose making asks for itself
    // is an error of use (utility::InvalidOperationException).
    template <class T>
    T& Get(Engine& engine) {
        if (T* found = Find<T>()) return *found;
        const Making beingMade(*this, Key<T>(), typeid(T).name());
        if constexpr (std::is_constructible_v<T, Engine&>) {
            return Add<T>(std::make_unique<T>(engine));
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "a service is made from the engine (T(Engine&)) or from nothing (T())");
            return Add<T>(std::make_unique<T>());
        }
    }

    // The service of type T when it has been made or installed; nullptr otherwise.
    template <class T>
    T* Find() const {
        for (const Entry& entry : entries)
            if (entry.key == Key<T>()) return static_cast<T*>(entry.service);
        return nullptr;
    }

    // Puts `service` in place as the T (it may be of a class derived from T); an earlier T is
    // destroyed first.
    template <class T>
    T& Install(std::unique_ptr<T> service) {
        Remove<T>();
        return Add<T>(std::move(service));
    }

    // Destroys the T, if there is one; the next Get makes a new one. True when there was one.
    template <class T>
    bool Remove() {
        return RemoveKey(Key<T>());
    }

    // Destroys every service, the newest first. A service made by another's destructor goes too.
    void Clear();
    int Count() const { return static_cast<int>(entries.size()); }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Held final : Holder {
        explicit Held(std::unique_ptr<T> service) : value(std::move(service)) {}
        std::unique_ptr<T> value;
    };
    using TypeKey = const void*;
    template <class T>
    static TypeKey Key() {
        return &detail::ServiceKey<T>;
    }
    struct Entry {
        TypeKey key;
        void* service;  // the T held below
        std::unique_ptr<Holder> holder;
    };
    // Marks a type whose making is under way, so that a making that asks for itself is caught.
    class Making {
    public:
        Making(ServiceRegistry& registry, TypeKey key, const char* typeName);
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

    private:
        ServiceRegistry& registry;
    };

    template <class T>
    T& Add(std::unique_ptr<T> service) {
        T& added = *service;
        entries.push_back(Entry{Key<T>(), &added, std::make_unique<Held<T>>(std::move(service))});
        return added;
    }
    bool RemoveKey(TypeKey key);

    std::vector<Entry> entries;  // in the order they were made
    std::vector<TypeKey> making;
};

}  // namespace engine
