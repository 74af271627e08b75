// Counts heap allocations for the whole test program, to check that raising an event allocates
// nothing once its handlers are in place.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "utility/Event.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* pointer = std::malloc(size == 0 ? 1 : size)) return pointer;
    throw std::bad_alloc();
}
// The standard library's temporary buffers come from the no-throw form; replacing it as well
// keeps every allocation that the replaced delete frees on malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* pointer) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    std::free(pointer);
}

namespace utility {
namespace {

TEST(EventAllocation, RaisingAllocatesNothing) {
    Event<int, const std::string&> event;
    long total = 0;
    std::vector<Connection> connections;
    for (int i = 0; i < 8; ++i)
        connections.push_back(event.Subscribe(
            [&total, i](int n, const std::string& s) { total += n + i + static_cast<long>(s.size()); }));
    const std::string text = "a text long enough to live on the heap, made before counting";
    HandlerToken removed = event += [](int, const std::string&) {};
    event -= removed;
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i) event(i, text);
    EXPECT_EQ(allocations.load(), before);
    EXPECT_GT(total, 0);
}

TEST(EventAllocation, RemovingWhileRaisingAllocatesNothing) {
    Event<> event;
    HandlerToken self;
    int calls = 0;
    self = event += [&] {
        ++calls;
        event -= self;
    };
    event += [&] { ++calls; };
    const long before = allocations.load();
    event();
    event();
    EXPECT_EQ(allocations.load(), before);
    EXPECT_EQ(calls, 3);
}

TEST(EventAllocation, AnEventWithoutHandlersAllocatesNothing) {
    const long before = allocations.load();
    {
        Event<int> event;
        event(1);
    }
    EXPECT_EQ(allocations.load(), before);
}

}  // namespace
}  // namespace utility
