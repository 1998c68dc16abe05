#pragma once
// What the match's player state needs of the shooting screen's mediator: its
// table accessor, which hands out the data core's local tables. The shooting
// screen's mediator derives from it; tests use it as it is.

#include "src/core/Singleton.h"
#include "src/data/DataCore.h"

class ShootTables {
public:
    virtual ~ShootTables() = default;

    // The data core whose tables are handed out; none while it does not exist.
    virtual Tarvo::Data::DataCore* dataCore() const {
        return Singleton<Tarvo::Data::DataCore>::HasInstance() ? Tarvo::Data::DataCore::Instance() : nullptr;
    }

    // The local table of type T, or none.
    template <class T> T* Proxy() const {
        Tarvo::Data::DataCore* core = dataCore();
        return core ? core->getConfigProxy<T>(Tarvo::Data::DataSource::FromLocal) : nullptr;
    }
};
