#pragma once
// Recordings made in tests: a ProMatch written entry by entry.

#include <memory>
#include <vector>

#include "src/data/proto/ProRecords.h"

namespace shootingtest {

class ReplayRecording {
public:
    using ProVec2 = Tarvo::Protobuf::ProVec2;

    ReplayRecording();

    ReplayRecording& round(ProVec2 wind = {}, int16_t score = 0);
    // A touch from `begin` to `end` (seconds) with `samples` aim samples whose
    // pivot sample k is (k, -k) and body sample (10 + k, 20 + k).
    ReplayRecording& touch(float begin, float end, int samples = 0, bool onUi = false,
                           ProVec2 from = {0.5f, 0.5f}, ProVec2 to = {0.5f, 0.5f});
    ReplayRecording& entry(std::shared_ptr<Tarvo::Protobuf::ProRecord> e);
    ReplayRecording& button(float t, Tarvo::Protobuf::ProBtnEnum b);
    ReplayRecording& track(float t, std::vector<ProVec2> points);
    // The last touch written.
    Tarvo::Protobuf::ProTouch& last();

    std::shared_ptr<Tarvo::Protobuf::ProMatch> match = std::make_shared<Tarvo::Protobuf::ProMatch>();
};

} // namespace shootingtest
