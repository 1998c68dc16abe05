#pragma once
// Starts a challenge the way a pick on the map does: the player's match
// parameters (current equipment and hand, a fresh seed, Play mode), the
// level-entry guard, and the field preload on the persistent routine host.
// Used by the test aid `--challenge N`.

#include <cstdint>

namespace Tarvo::Fields {

// False, with an error, when the tables or the player are not there yet.
// A challenge the table lacks still starts: the preload ends it with its error.
bool startChallenge(int32_t challengeId);

} // namespace Tarvo::Fields
