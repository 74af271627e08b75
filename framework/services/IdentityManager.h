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
        return FindAdapterOfType<T>();
    }
};

}  // namespace VorquelEntity
