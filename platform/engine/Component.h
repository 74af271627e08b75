#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Engine;
class GameObject;

// Base of every behaviour. The engine calls the hooks in one fixed order: Awake once when the
// object is first active (inside Instantiate/AddComponent, after the whole new tree exists),
// OnEnable, Start once before the first Update, then Update / FixedUpdate / LateUpdate each
// frame, OnDisable on deactivation, OnDestroy for every component whose Awake ran.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    // The engine that runs this component (its object's).
    Engine& engine() const;
    // The owning object's name (as the engine's components report it).
    const std::string& name() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    // On an inactive object nothing starts and an empty Coroutine is returned.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    bool HasAwoken() const { return awoken; }
    bool HasStarted() const { return started; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base per-frame hooks do nothing; the first call tells the engine the class does not
    // override them, and the component leaves that list (so idle components cost nothing).
    virtual void Update() { runsUpdate = false; }
    virtual void FixedUpdate() { runsFixedUpdate = false; }
    virtual void LateUpdate() { runsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    GameObject* owner = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;            // OnEnable ran without a matching OnDisable
    bool destroyed = false;                 // destruction step has run or is running
    RoutineRecord* firstRoutine = nullptr;  // running routines in start order
    RoutineRecord* lastRoutine = nullptr;
    bool runsUpdate = true;
    bool runsFixedUpdate = true;
    bool runsLateUpdate = true;
    // Positions in the engine's lists: of all components, and of the Update, FixedUpdate and
    // LateUpdate hooks.
    static constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;
    std::uint32_t liveSlot = NoSlot;
    std::uint32_t hookSlots[3] = {NoSlot, NoSlot, NoSlot};
    friend class GameObject;
    friend class Engine;
};

}  // namespace engine
