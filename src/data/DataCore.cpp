/*
 * Builds the game's models from one registration table and reads the configuration tables among
 * them. Install only stores the factories; the data core is made when the stored dataCore function
 * first runs, and it then receives its engine config. The constructor sorts each registered model
 * into the local, both or network collection, calling the plugs as it goes, so these must be set
 * beforehand. ReadLocalFile later loads the tables and sets DataReady_.
 */
#include "src/data/DataCore.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/device/NativeLibrary.h"
#include "engine/device/PublisherSdkStub.h"
#include "src/core/Core.h"
#include "src/core/VexaFacade.h"
#include "src/data/AimParamProxy.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/ArrowCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/data/ItemEffectProxy.h"
#include "src/data/RewordBoxProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/SoundProxy.h"
#include "src/data/StartupCommand.h"
#include "src/data/StringProxy.h"
#include "src/data/TargetAnimMissingProxy.h"
#include "src/data/TargetDataProxy.h"
#include "src/data/TargetEffectProxy.h"
#include "src/data/TargetGroupProxy.h"
#include "src/data/TargetMissingProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "src/data/TargetShapeProxy.h"
#include "src/data/TerroristProxy.h"

namespace Tarvo::Data {

namespace {

// One model class of the registration table.
struct Registration {
    const char* name;
    ModleAttribute attribute;
    // The lookup key for tables: getConfigProxy searches for typeid(T), so a table is found by its
    // exact class and not by a base class.
    std::type_index type;
    std::function<std::unique_ptr<ConfigBase>()> makeTable; // tables
    bool player = false;                                    // the player data, made by its plug
};

// Stores only a maker; the table itself is built when the DataCore constructor calls makeTable.
template <class T> Registration table(const char* name) {
    return {name, {DataSource::FromLocal}, typeid(T), [] { return std::make_unique<T>(); }};
}

// The model classes of the data namespace, in their fixed order.
const std::vector<Registration>& registrations() {
    static const std::vector<Registration> list = {
        table<AimParamProxy>("AimParamProxy"),
        table<ChallengeProxy>("ChallengeProxy"),
        table<BowCfgProxy>("BowCfgProxy"),
        table<CrosshairCfgProxy>("CrosshairCfgProxy"),
        table<ArmCfgProxy>("ArmCfgProxy"),
        table<ArrowCfgProxy>("ArrowCfgProxy"),
        table<FieldDataProxy>("FieldDataProxy"),
        table<FieldShapeProxy>("FieldShapeProxy"),
        table<ItemEffectProxy>("ItemEffectProxy"),
        {DataCore::kPlayerProxy, {DataSource::FromNetwork}, typeid(IModelNetwork), nullptr, true},
        table<RewordBoxProxy>("RewordBoxProxy"),
        table<RoundFactorProxy>("RoundFactorProxy"),
        table<SoundProxy>("SoundProxy"),
        table<StringProxy>("StringProxy"),
        table<TargetAnimMissingProxy>("TargetAnimMissingProxy"),
        table<TargetGroupProxy>("TargetGroupProxy"),
        table<TargetMissingProxy>("TargetMissingProxy"),
        table<TargetDataProxy>("TargetDataProxy"),
        table<TargetEffectProxy>("TargetEffectProxy"),
        table<TargetShapeProxy>("TargetShapeProxy"),
        table<TargetScoreProxy>("TargetScoreProxy"),
        table<TerroristProxy>("TerroristProxy"),
    };
    return list;
}

// The user id from the publisher SDK's native entry.
std::string sdkUserUuid() {
    auto library = engine::device::NativeLibrary::Open(engine::device::PublisherSdkStub::kLibraryName);
    if (!library)
        return {};
    auto getUuid = library->FindAs<engine::device::brn::TextQuery>("brnGetUserUuid");
    const char* uuid = getUuid ? getUuid() : nullptr;
    // The text is copied while library is still in scope. A missing library, a missing entry and a
    // null answer all give an empty id.
    return uuid ? std::string(uuid) : std::string();
}

} // namespace

DataCore::Plugs& DataCore::plugs() {
    // Made on the first call, so plugs can be set before any data core exists.
    static Plugs p;
    return p;
}

void DataCore::Install() {
    TarvoCore::Core::services().dataCore = [](std::shared_ptr<EngineCfg> cfg) {
        DataCore* core = Instance();
        core->setEngineCfg(std::move(cfg));
        return core;
    };
    VexaFacade::StartupCommandFactory() = engine::mvc::MakeCommandFactory<StartupCommand>();
}

DataCore::DataCore() {
    for (const Registration& r : registrations()) {
        switch (r.attribute.type) {
        case DataSource::FromBoth:
            IIModelBoth_.push_back(r.name);
            // No row of the registration table uses FromBoth, so modelBoth stays empty and
            // getConfigProxy finds nothing under that source.
            modelBoth.set(r.type, ConfigSlot{r.name, r.makeTable()});
            break;
        case DataSource::FromLocal:
            IIModelConfig_.push_back(r.name);
            modelCfg.set(r.type, ConfigSlot{r.name, r.makeTable()});
            break;
        case DataSource::FromNetwork: {
            IIModelNetwork_.push_back(r.name);
            // The null test comes first because calling an empty std::function throws; without a
            // plug the model is simply null.
            std::shared_ptr<IModelNetwork> model =
                r.player && plugs().playerProxy ? plugs().playerProxy() : nullptr;
            if (!model) {
                engine::log::warning(std::string("data: no model plugged in for ") + r.name);
                // Leaves the switch only, so the remaining rows are still registered. The name
                // stays listed in IIModelNetwork_ although no model can be looked up for it.
                break;
            }
            // Dereferencing gives typeid the object's real class. r.type names just the
            // IModelNetwork interface, and under that key getNetworkProxy<T> would miss the
            // plugged class.
            const IModelNetwork& made = *model;
            modelNet.set(std::type_index(typeid(made)), model);
            // The move comes last because it empties model; modelNet was given the pointer above,
            // and both collections refer to the same object.
            networkByName_.push_back({r.name, std::move(model)});
            break;
        }
        }
    }
    // The pointer is not owned: the destructor does not delete the manager, so it must outlive its
    // users here.
    _ioMgr = plugs().ioManager ? plugs().ioManager() : nullptr;
    DataReady_ = false;
}

DataCore::~DataCore() = default;

void DataCore::setEngineCfg(std::shared_ptr<EngineCfg> cfg) {
    if (!cfg) {
        engine::log::error("data: no engine config given; taking an empty one");
        cfg = std::make_shared<EngineCfg>();
    }
    _engCfg = std::move(cfg);
    // A plug that is set decides alone: even if it returns an empty id, the SDK is not asked.
    const std::string uuid = plugs().userUuid ? plugs().userUuid() : sdkUserUuid();
    _abVer = std::make_unique<ABVersion>(uuid, *_engCfg);
    // This member is static, so the variant applies to all tables at once and not just to those of
    // this object.
    ConfigBase::curVersion = _abVer->kindOfVersion();
}

// Keeps current on the table being loaded, so that the caller can name it when an exception
// arrives. A false result is only logged and the loop goes on; only an exception ends the read.
void DataCore::readAll(const Models& models, std::string& current) {
    for (const auto& [type, slot] : models) {
        current = slot.name;
        if (!slot.model->loadFromConfig())
            engine::log::warning("data: the table " + slot.name + " read no file or stopped at a bad row");
    }
}

void DataCore::ReadLocalFile() {
    std::string current;
    try {
        // If the third table, BowCfgProxy, throws, the two before it keep their data, the later
        // ones are not loaded and the line setting DataReady_ is skipped.
        readAll(modelCfg, current);
        readAll(modelBoth, current);
        DataReady_ = true;
    } catch (const std::exception& e) {
        engine::log::error("data: reading the table " + current + " failed (" + e.what() +
                           "); the tables after it stay unread");
    } catch (...) {
        engine::log::error("data: reading the table " + current + " failed; the tables after it stay unread");
    }
}

// Compares the registered name, such as "PlayerProxy", and not the name of the C++ class that the
// plug made.
IModelNetwork* DataCore::getNetworkModel(std::string_view className) const {
    for (const auto& slot : networkByName_)
        if (slot.name == className)
            return slot.model.get();
    return nullptr;
}

} // namespace Tarvo::Data
