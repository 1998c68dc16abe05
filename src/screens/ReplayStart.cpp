/*
 * Turns a loaded recording into a match start in Watch mode. startFile reads and decodes a file,
 * gives it to the importer and goes on into start. start makes its checks first, and only then
 * writes the frame rate, the player's match parameters and the arrow count and launches the field
 * preload that depends on them.
 */
#include "src/screens/ReplayStart.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/PrventMultipleCall.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/ArrowCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/PlayerProxy.h"
#include "src/services/WatchMatchImporter.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootTables.h"
#include "src/targets/StaticObjectManager.h"

namespace Screens {

namespace {

using Tarvo::Fields::StaticObjectManager;
using Tarvo::Record::WatchMatchImporter;

// Logs the reason and hands it back, so a caller can refuse in a single return statement.
std::string refuse(std::string why) {
    engine::log::error("replay: " + why);
    return why;
}

// An absent table counts as not knowing the id, so it is reported the same way as an unknown one.
template <class Table> bool known(int32_t id) {
    const Table* table = ShootTables().Proxy<Table>();
    return table && table->ContainsKey(id);
}

// The first id of the record that its table lacks, as "kind id", or "".
std::string unknownId(const Tarvo::Protobuf::ProMatchBegin& begin) {
    // The first miss ends the search: a record with both an unknown level and an unknown bow is
    // refused for the level only.
    if (!known<Tarvo::Data::ChallengeProxy>(begin.fid))
        return fmt::format("level {}", begin.fid);
    if (!known<Tarvo::Data::ArmCfgProxy>(begin.aid))
        return fmt::format("arm {}", begin.aid);
    if (!known<Tarvo::Data::BowCfgProxy>(begin.bid))
        return fmt::format("bow {}", begin.bid);
    if (!known<Tarvo::Data::CrosshairCfgProxy>(begin.cid))
        return fmt::format("crosshair {}", begin.cid);
    if (!known<Tarvo::Data::ArrowCfgProxy>(begin.arid))
        return fmt::format("arrow {}", begin.arid);
    return {};
}

} // namespace

std::string ReplayStart::start() {
    WatchMatchImporter* importer = WatchMatchImporter::getInstance();
    const auto match = importer->match();
    const auto begin = importer->matchBegin();
    // Tested before begin, so that an empty importer is not reported as a recording with a wrong
    // first record.
    if (!match)
        return refuse("no recording is loaded");
    if (!begin)
        return refuse("the recording's first record is not its match begin");
    Tarvo::Data::DataCore* core = ShootTables().dataCore();
    Tarvo::Data::PlayerProxy* player = core ? core->getNetworkProxy<Tarvo::Data::PlayerProxy>() : nullptr;
    // Has to come before unknownId, because tables that are not yet read would make good ids look
    // unknown.
    if (!core || !core->DataReady() || !player)
        return refuse("the tables or the player are not read yet");
    if (const std::string id = unknownId(*begin); !id.empty())
        return refuse("the recording's " + id + " is not in the tables");
    // Stands after the other checks, so a recording refused for its data never reaches the entry
    // guard.
    if (PrventMultipleCall::entry())
        return refuse("a level entry is already under way");
    // This, the player and the arrow count are set before startRoutine, so the preload cannot
    // begin with values of an earlier match.
    StaticObjectManager::RecordFrameRate = match->fr;
    // A recording does not say which hand its match began with.
    player->create(begin->aid, begin->bid, begin->cid, begin->arid, begin->fid, Tarvo::Data::Hand::RightHand,
                   match->s, Tarvo::Data::GameMode::Watch);
    PlayerInfo::rewardArrowCnt = begin->rwd;
    engine::log::info(fmt::format("replay: level {} with seed {}", begin->fid, match->s));
    // The empty string returned below means only that the preload was started, not that the field
    // has loaded.
    Tarvo::Util::CoroutineProvider::Instance()->startRoutine(
        StaticObjectManager::LoadFieldBeforeJumpScene(begin->fid, *player));
    return {};
}

std::string ReplayStart::startFile(const std::string& file) {
    // The importer logs its own refusals, naming the file.
    const auto bytes = WatchMatchImporter::readWhole(file, {});
    if (!bytes)
        return "cannot read the recording '" + file + "'";
    // The decoded result serves only as a test; the importer is given the raw bytes. A file that
    // fails here leaves the importer's loaded match untouched.
    if (!WatchMatchImporter::decode(*bytes, file))
        return "'" + file + "' is not a recording that can be replayed";
    WatchMatchImporter::getInstance()->loadOneRec(&*bytes);
    return start();
}

} // namespace Screens
