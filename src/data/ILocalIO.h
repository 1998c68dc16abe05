#pragma once
// The interface of a local store of saved objects.

#include <memory>

namespace Tarvo::Data {

template <typename T> class ILocalIO {
public:
    virtual ~ILocalIO() = default;
    virtual bool WriteToLocalFileSystem(T& obj, bool encrypt) = 0;
    virtual bool AppendToLocalFileSystem(T& obj, bool encrypt) = 0;
    virtual std::unique_ptr<T> ReadFromLocalFileSystem(const T& prototype, bool decrypt) = 0;
};

} // namespace Tarvo::Data
