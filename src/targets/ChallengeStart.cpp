/*
 * Checks that the tables and the player are ready, writes the match parameters into the player and
 * hands the field preload to a routine, without waiting for its outcome.
 */
#include "src/targets/ChallengeStart.h"

#include <fmt/format.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/PrventMultipleCall.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/targets/StaticObjectManager.h"

namespace Tarvo::Fields {

bool startChallenge(int32_t challengeId) {
    Data::DataCore* core = TarvoCore::Core::DCore;
    Data::PlayerProxy* player = core ? core->getNetworkProxy<Data::PlayerProxy>() : nullptr;
    if (!core || !core->DataReady() || !player) {
        engine::log::error(
            fmt::format("challenge {}: the tables or the player are not read yet", challengeId));
        return false;
    }
    // The range starts at 1, so 0 never comes up as a seed.
    const int32_t seed = engine::World::current().random().range(1, std::numeric_limits<int32_t>::max());
    // The parameters have to be in place before the preload starts, because the routine is handed
    // this same player.
    player->create(player->curArm(), player->curBow(), player->curCrossHair(), player->curArrow(),
                   challengeId, player->curHand(), seed, Data::GameMode::Play);
    PrventMultipleCall::entry();
    Util::CoroutineProvider::Instance()->startRoutine(
        StaticObjectManager::LoadFieldBeforeJumpScene(challengeId, *player));
    return true;
}

} // namespace Tarvo::Fields
