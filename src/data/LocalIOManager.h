#pragma once
// Turns a saved object into its path (device folder or account folder joined
// with the object's file name) and reads and writes it through SharedPrefs.
// One instance for the whole run.

#include <memory>
#include <mutex>
#include <string>

#include "src/data/CipherSettings.h"
#include "src/data/DataObject.h"
#include "src/data/ILocalIO.h"
#include "src/data/SharedPrefs.h"

namespace Tarvo::Data {

class LocalIOManager : public ILocalIO<DataObject> {
public:
    // The first call creates the instance with basePath as the device folder
    // (and the cipher settings and the size cap of saved files); later calls
    // return it and ignore their arguments.
    static LocalIOManager* getInstance(const std::string& basePath, const CipherSettings& settings = {},
                                       const SaveLimits& limits = {});
    // Drops the instance so that the next getInstance makes a new one. For tests.
    static void resetForTests();

    LocalIOManager(const std::string& basePath, const CipherSettings& settings,
                   const SaveLimits& limits = {});

    void AccountPath(const std::string& path) { baseAccountPath = path; }
    void NonAccountPath(const std::string& path) { baseNonAccountPath = path; }

    bool WriteToLocalFileSystem(DataObject& obj, bool encrypt) override;
    bool AppendToLocalFileSystem(DataObject& obj, bool encrypt) override;
    std::unique_ptr<DataObject> ReadFromLocalFileSystem(const DataObject& prototype, bool decrypt) override;

    // Sets obj.Path; false when its kind has no folder (the account folder unset).
    bool generatePath(DataObject& obj) const;
    // The folder of the kind joined with fileName; empty when the kind has no folder.
    std::string generatePath(const std::string& fileName, DataObject::Relevant kind) const;

    SharedPrefs& preferences() { return prefs; }

private:
    static std::unique_ptr<LocalIOManager> dsManager;
    static std::mutex instanceLock;

    std::string baseAccountPath;
    std::string baseNonAccountPath;
    SharedPrefs prefs;
};

} // namespace Tarvo::Data
