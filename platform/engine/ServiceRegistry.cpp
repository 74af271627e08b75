/*
 * Holds the parts of the registry that need no service type: the stack of makings under way and
 * the destruction of services. Destructors may call back into the registry, so an entry leaves the
 * list before its service dies.
 */
#include "platform/engine/ServiceRegistry.h"

#include <algorithm>

#include "utility/Exceptions.h"

namespace engine {

ServiceRegistry::Making::Making(ServiceRegistry& services, TypeKey key, const char* typeName)
    : registry(services) {
    if (std::find(registry.making.begin(), registry.making.end(), key) != registry.making.end())
        throw utility::InvalidOperationException(std::string("The service ") + typeName +
                                                 " is needed by its own making.");
    // Pushed only after the check: when the constructor throws, the destructor doesn't run, so
    // nothing is popped.
    registry.making.push_back(key);
}

ServiceRegistry::Making::~Making() {
    registry.making.pop_back();
}

void ServiceRegistry::Clear() {
    while (!entries.empty()) {
        // Out of the list before it goes, so that its destructor finds neither itself nor a
        // half-destroyed list.
        std::unique_ptr<Holder> last = std::move(entries.back().holder);
        entries.pop_back();
        last.reset();
    }
}

bool ServiceRegistry::RemoveKey(TypeKey key) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.key == key; });
    if (found == entries.end()) return false;
    std::unique_ptr<Holder> held = std::move(found->holder);
    // Erased before the reset, since a destructor that changes the list would invalidate found.
    entries.erase(found);
    held.reset();
    return true;
}

}  // namespace engine
