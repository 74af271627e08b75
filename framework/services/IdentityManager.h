#pragma once

#include "framework/services/AdapterManager.h"
#include "framework/services/IdentityAdapter.h"

namespace VorquelEntity {

// The identity service. The game never initialises it nor makes an adapter current; the web
// storage adapter looks its games-services identity up here.
class IdentityManager : public AdapterManager<IdentityAdapter> {
public:
    template <class T>
    T* FindIdentityAdapterOfType() const {
        return FindOfType<T>();
    }
    // Throws "Adapter of type {0} was not found." when no adapter is a T.
    template <class T>
    void SetCurrentAdapter() {
        MakeCurrent<T>(true);
    }
};

}  // namespace VorquelEntity
