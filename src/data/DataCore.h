#pragma once
// The hub of the data layer: owns every model of the game (the twenty-one
// configuration tables, read from local files, and the player's data, the one
// network-side model), the engine config, the A/B variant and the local IO
// manager. Every other part reaches a model through it by the model's class:
//
//   auto* bows = Core::DCore->getConfigProxy<BowCfgProxy>(DataSource::FromLocal);
//   auto* player = Core::DCore->getNetworkProxy<PlayerProxy>();
//
// Models are made in the fixed registration order (which is also the order
// the tables are read in) and live as long as the data core. Classes that
// live in other files of the data layer plug in through plugs(), set before
// the data core is created: the player data is made by plugs().playerProxy at
// its place in the order (10th), and the IO manager by plugs().ioManager.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "src/core/Singleton.h"
#include "src/data/ABVersion.h"
#include "src/data/ConfigBase.h"
#include "src/data/EngineCfg.h"
#include "src/data/ModleAttribute.h"
#include "src/data/OrderedDictionary.h"

namespace Tarvo::Data {

class LocalIOManager;

class DataCore {
public:
    // The name under which the player data is registered.
    static constexpr const char* kPlayerProxy = "PlayerProxy";

    struct Plugs {
        // Makes the player data (a PlayerProxy) when the data core is built.
        std::function<std::shared_ptr<IModelNetwork>()> playerProxy;
        // Asks the player data for an asynchronous save on the worker thread;
        // jobDone (may be empty) runs there right after it.
        std::function<void(IModelNetwork& player, std::function<void()> jobDone)> playerSave;
        // The local IO manager for the persistent root.
        std::function<LocalIOManager*()> ioManager;
        // The publisher SDK's user id; empty: asked of the SDK's native entry.
        std::function<std::string()> userUuid;
    };
    static Plugs& plugs();

    // The single data core, made on first use.
    static DataCore* Instance() { return Singleton<DataCore>::Instance(); }

    // Hands the data core and the start-up command to the application core:
    // Core::Initialize then creates the data core and gives it the engine
    // config, and "startup" runs StartupCommand. Call once before start-up.
    static void Install();

    // Takes the engine config and fixes the A/B variant from the SDK's user id.
    void setEngineCfg(std::shared_ptr<EngineCfg> cfg);

    // Reads every table in registration order. A table that throws ends the
    // read (logged with the table's name); DataReady turns true only when all
    // tables were read.
    void ReadLocalFile();

    // The table registered for T under the source, or nullptr (always for
    // FromNetwork).
    template <class T> T* getConfigProxy(DataSource ds) const {
        const Models* models = ds == DataSource::FromLocal  ? &modelCfg
                               : ds == DataSource::FromBoth ? &modelBoth
                                                            : nullptr;
        if (!models)
            return nullptr;
        const auto* slot = models->find(std::type_index(typeid(T)));
        return slot && slot->model ? dynamic_cast<T*>(slot->model.get()) : nullptr;
    }

    // The network-side model registered for T, or nullptr.
    template <class T> T* getNetworkProxy() const {
        const auto* model = modelNet.find(std::type_index(typeid(T)));
        return model && *model ? dynamic_cast<T*>(model->get()) : nullptr;
    }
    // The network-side model registered under a class name, or nullptr.
    IModelNetwork* getNetworkModel(std::string_view className) const;

    // The registered classes of each kind, in registration order.
    const std::vector<std::string>& IIModelNetwork() const { return IIModelNetwork_; }
    const std::vector<std::string>& IIModelConfig() const { return IIModelConfig_; }
    const std::vector<std::string>& IIModelBoth() const { return IIModelBoth_; }

    const std::shared_ptr<EngineCfg>& engCfg() const { return _engCfg; }
    ABVersion* abVer() const { return _abVer.get(); }
    LocalIOManager* ioMgr() const { return _ioMgr; }
    bool DataReady() const { return DataReady_.load(); }
    void DataReady(bool ready) { DataReady_.store(ready); }

    ~DataCore();

private:
    friend class ::Singleton<DataCore>;
    DataCore();

    struct ConfigSlot {
        std::string name;
        std::unique_ptr<ConfigBase> model;
    };
    using Models = OrderedDictionary<std::type_index, ConfigSlot>;
    struct NetworkSlot {
        std::string name;
        std::shared_ptr<IModelNetwork> model;
    };

    void readAll(const Models& models, std::string& current);

    std::vector<std::string> IIModelNetwork_;
    std::vector<std::string> IIModelConfig_;
    std::vector<std::string> IIModelBoth_;
    OrderedDictionary<std::type_index, std::shared_ptr<IModelNetwork>> modelNet;
    std::vector<NetworkSlot> networkByName_;
    Models modelCfg;
    Models modelBoth;
    LocalIOManager* _ioMgr = nullptr;
    std::atomic<bool> DataReady_{false};
    std::shared_ptr<EngineCfg> _engCfg;
    std::unique_ptr<ABVersion> _abVer;
};

} // namespace Tarvo::Data
