#pragma once
// A host for the engine's routines started by code that is not itself a
// component (the resource loader, managers). It moves itself under the
// persistent root tagged "Global", so its routines survive scene loads.

#include "src/core/MonoSingleton.h"

namespace Tarvo::Util {

class CoroutineProvider : public MonoSingleton<CoroutineProvider> {
protected:
    void OnAwake() override;
};

}  // namespace Tarvo::Util
