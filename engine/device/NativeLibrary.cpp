/*
 * Resolves library names to shared library objects through a process-wide registry behind a mutex.
 * Provide fills the registry and Open reads it.
 */
#include "engine/device/NativeLibrary.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/device/PublisherSdkStub.h"

namespace engine::device {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<NativeLibrary>> provided;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

} // namespace

// An unknown name gives a null symbol, so check the result before calling it.
NativeLibrary::Symbol FunctionTable::Find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

std::shared_ptr<NativeLibrary> NativeLibrary::Open(const std::string& name) {
    {
        Registry& r = Shared();
        std::lock_guard lock(r.mutex);
        // Provided libraries come first, so one registered under the stub's name replaces the stub
        // until it is removed.
        if (auto it = r.provided.find(name); it != r.provided.end())
            return it->second;
    }
    if (name == PublisherSdkStub::kLibraryName)
        return PublisherSdkStub::Library();
    log::error("device: no native library named \"" + name + "\" on this platform");
    return nullptr;
}

void NativeLibrary::Provide(const std::string& name, std::shared_ptr<NativeLibrary> library) {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    // A null library removes the entry; callers that already opened it keep their shared pointer.
    if (library)
        r.provided[name] = std::move(library);
    else
        r.provided.erase(name);
}

} // namespace engine::device
