#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// A slot index plus the generation it was handed out in. A destroyed object's slot gets a
// new generation, so every handle that still names the old one reads as empty.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

// Process-wide table of live engine objects. Main thread only.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) {
        auto& slots = Slots();
        if (id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Inline, so that resolving a handle (every Ref read) costs a few loads.
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots(1);  // slot 0 is never handed out: a default ObjectId is empty
        return slots;
    }
    static std::vector<std::uint32_t>& FreeList();
};

// Base of everything a Ref<T> can point at (game objects and components).
class Object {
public:
    Object() : id(ObjectRegistry::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectRegistry::Unregister(id); }

    ObjectId InstanceId() const { return id; }
    // False once Destroy has taken effect (the object may still be in memory for the rest of
    // its destruction).
    bool IsAlive() const { return ObjectRegistry::IsAlive(id); }

protected:
    // Called by the engine when the destruction takes effect; from then on every Ref reads empty.
    void Invalidate() {
        ObjectRegistry::Unregister(id);
        id = {};
    }
    friend class Engine;
    friend class GameObject;

private:
    ObjectId id;
};

// A weak handle to an engine object: reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), id(target ? target->InstanceId() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return pointer && ObjectRegistry::IsAlive(id) ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* pointer = nullptr;
    ObjectId id;
};

}  // namespace engine
