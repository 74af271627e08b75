#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace utility {

template <class... Args>
class Event;

// Names one handler of one event, for removal with -=. Tokens are unique in the process, so a
// token never removes a handler of another event.
class HandlerToken {
public:
    constexpr HandlerToken() = default;
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const HandlerToken&) const = default;

private:
    template <class...>
    friend class Event;
    constexpr explicit HandlerToken(std::uint64_t handlerId) : id(handlerId) {}

    std::uint64_t id = 0;
};

namespace detail {

// What a Connection needs of its event, whatever the event's argument types.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual bool Remove(std::uint64_t id) = 0;
    virtual bool Contains(std::uint64_t id) const = 0;

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed) + 1;
    }
};

}  // namespace detail

// A subscription that ends when it is destroyed. It holds its event weakly: a connection that
// outlives its event is harmless, and disconnecting it then does nothing.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : core(std::move(other.core)), id(std::exchange(other.id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core = std::move(other.core);
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    // Removes the handler now; safe to call again, and while the event is raising.
    void Disconnect() {
        if (const std::shared_ptr<detail::EventCore> locked = core.lock()) locked->Remove(id);
        Release();
    }
    // Lets go without removing: the handler stays for the event's whole life.
    void Release() {
        core.reset();
        id = 0;
    }
    bool Connected() const {
        const std::shared_ptr<detail::EventCore> locked = core.lock();
        return locked && locked->Contains(id);
    }

private:
    template <class...>
    friend class Event;
    Connection(std::weak_ptr<detail::EventCore> eventCore, std::uint64_t handlerId)
        : core(std::move(eventCore)), id(handlerId) {}

    std::weak_ptr<detail::EventCore> core;
    std::uint64_t id = 0;
};

/// Handlers run in subscription order. A handler may remove any handler, itself included;
/// handlers added while raising first run on the next raise (a nested raise started after the
/// add counts as the next). Raising with no handler does nothing. An exception from a handler
/// ends the raise there and reaches the raiser.
///
/// Raising allocates nothing: handlers live in a deque (stable addresses, so adding during a
/// raise never moves a running handler), removals during a raise leave tombstones, and the
/// outermost raise sweeps them when it ends. Main thread only, like all game logic.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    [[nodiscard]] Connection Subscribe(Handler handler) {
        const std::uint64_t id = Add(std::move(handler));
        return Connection(std::weak_ptr<detail::EventCore>(state), id);
    }
    HandlerToken operator+=(Handler handler) { return HandlerToken(Add(std::move(handler))); }
    // Whether the token's handler was still subscribed.
    bool Unsubscribe(HandlerToken token) { return state && state->Remove(token.id); }
    Event& operator-=(HandlerToken token) {
        Unsubscribe(token);
        return *this;
    }
    void Clear() {
        if (state) state->RemoveAll();
    }

    void Raise(const Args&... args) {
        if (!state || state->liveCount == 0) return;
        const std::shared_ptr<State> keepAlive = state;  // a handler may destroy the event's owner
        State& current = *keepAlive;
        RaiseScope scope(current);
        const std::size_t count = current.slots.size();  // later additions wait for the next raise
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = current.slots[i];
            if (slot.alive) slot.handler(args...);
        }
    }
    void operator()(const Args&... args) { Raise(args...); }

    int HandlerCount() const { return state ? state->liveCount : 0; }
    bool Empty() const { return HandlerCount() == 0; }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };

    struct State final : detail::EventCore {
        std::deque<Slot> slots;
        int liveCount = 0;
        int raiseDepth = 0;
        bool hasTombstones = false;

        bool Remove(std::uint64_t id) override {
            const auto found = std::find_if(slots.begin(), slots.end(),
                                            [id](const Slot& slot) { return slot.alive && slot.id == id; });
            if (found == slots.end()) return false;
            --liveCount;
            if (raiseDepth > 0) {
                found->alive = false;  // it may be running right now: sweep it after the raise
                hasTombstones = true;
            } else {
                slots.erase(found);
            }
            return true;
        }
        bool Contains(std::uint64_t id) const override {
            return std::any_of(slots.begin(), slots.end(),
                               [id](const Slot& slot) { return slot.alive && slot.id == id; });
        }
        void RemoveAll() {
            liveCount = 0;
            if (raiseDepth > 0) {
                for (Slot& slot : slots) slot.alive = false;
                hasTombstones = true;
            } else {
                slots.clear();
            }
        }
        void Sweep() {
            if (!hasTombstones) return;
            std::erase_if(slots, [](const Slot& slot) { return !slot.alive; });
            hasTombstones = false;
        }
    };

    class RaiseScope {
    public:
        explicit RaiseScope(State& raised) : state(raised) { ++state.raiseDepth; }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        ~RaiseScope() {
            if (--state.raiseDepth == 0) state.Sweep();
        }

    private:
        State& state;
    };

    // An empty function subscribes nothing, as adding a null handler does in the game's rules; its
    // token and connection are then empty.
    std::uint64_t Add(Handler handler) {
        if (!handler) return 0;
        if (!state) state = std::make_shared<State>();
        const std::uint64_t id = detail::EventCore::NextId();
        state->slots.push_back(Slot{id, std::move(handler), true});
        ++state->liveCount;
        return id;
    }

    // Made on the first subscription, so an event nobody listens to costs one null pointer.
    std::shared_ptr<State> state;
};

}  // namespace utility
