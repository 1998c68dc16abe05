#pragma once
// How a model class is registered with the data core: where its data comes
// from, and the base of the network-side models.

#include <cstdint>

namespace Tarvo::Data {

enum class DataSource : int32_t { FromNetwork = 0, FromLocal = 1, FromBoth = 2 };

// The registration mark of a model class.
struct ModleAttribute {
    DataSource type = DataSource::FromLocal;
};

// The base of the network-side models (the player's data).
class IModelNetwork {
public:
    virtual ~IModelNetwork() = default;
};

} // namespace Tarvo::Data
