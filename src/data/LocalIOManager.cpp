/*
 * Maps each saved object to a path by its kind and passes it on to SharedPrefs. Reads and writes
 * both resolve the path first and give up when the folder for that kind is empty. A single shared
 * instance is created on demand under a lock.
 */
#include "src/data/LocalIOManager.h"

#include "engine/base/Log.h"
#include "engine/device/Paths.h"

namespace Tarvo::Data {

std::unique_ptr<LocalIOManager> LocalIOManager::dsManager;
std::mutex LocalIOManager::instanceLock;

LocalIOManager* LocalIOManager::getInstance(const std::string& basePath, const CipherSettings& settings,
                                            const SaveLimits& limits) {
    // The lock covers creating and dropping the instance, not the calls made later through the
    // returned pointer.
    std::lock_guard<std::mutex> guard(instanceLock);
    if (!dsManager)
        dsManager = std::make_unique<LocalIOManager>(basePath, settings, limits);
    return dsManager.get();
}

// Pointers handed out by getInstance earlier dangle after this.
void LocalIOManager::resetForTests() {
    std::lock_guard<std::mutex> guard(instanceLock);
    dsManager.reset();
}

// basePath serves both as the device folder and as the base of prefs; a later NonAccountPath call
// changes only the former. The account folder starts empty, so account objects are refused until
// AccountPath is called.
LocalIOManager::LocalIOManager(const std::string& basePath, const CipherSettings& settings,
                               const SaveLimits& limits)
    : baseNonAccountPath(basePath), prefs(basePath, settings, limits) {}

std::string LocalIOManager::generatePath(const std::string& fileName, DataObject::Relevant kind) const {
    const std::string& folder =
        kind == DataObject::Relevant::AccountRelevant ? baseAccountPath : baseNonAccountPath;
    if (folder.empty())
        return {};
    return engine::device::Paths::Combine(folder, fileName);
}

bool LocalIOManager::generatePath(DataObject& obj) const {
    obj.Path = generatePath(obj.localFileName(), obj.KindOfRelevant());
    return !obj.Path.empty();
}

bool LocalIOManager::WriteToLocalFileSystem(DataObject& obj, bool encrypt) {
    // Path must be set before the save, because saveValue is given the object and no separate
    // path.
    if (!generatePath(obj)) {
        engine::log::warning("LocalIOManager: no folder for " + obj.localFileName() + "; not written");
        return false;
    }
    return prefs.saveValue(&obj, encrypt, SharedPrefs::FileMode::Create);
}

bool LocalIOManager::AppendToLocalFileSystem(DataObject& obj, bool encrypt) {
    if (!generatePath(obj)) {
        engine::log::warning("LocalIOManager: no folder for " + obj.localFileName() + "; not written");
        return false;
    }
    return prefs.saveValue(&obj, encrypt, SharedPrefs::FileMode::Append);
}

std::unique_ptr<DataObject> LocalIOManager::ReadFromLocalFileSystem(const DataObject& prototype,
                                                                    bool decrypt) {
    // The prototype is const, so its Path stays as it was and the resolved path is passed on by
    // itself.
    const std::string path = generatePath(prototype.localFileName(), prototype.KindOfRelevant());
    if (path.empty())
        return nullptr;
    return prefs.loadValue(path, prototype, decrypt);
}

} // namespace Tarvo::Data
