#pragma once
// The running A/B variant as the target side reads it (the data core's
// ABVersion), or nullptr before the data core and its variant exist.

namespace Tarvo::Data {
class ABVersion;
}

struct TargetVariant {
    static Tarvo::Data::ABVersion* mGroup();
};
