#include "src/screens/WatchedMatch.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "src/screens/ReplayReport.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/SimulateTouchInput.h"
#include "src/shooting/WatchInput.h"
#include "src/shooting/WindManager.h"

namespace Screens {

namespace {

using namespace Tarvo::Protobuf;

float lastRecordOf(const ProMatch& match) {
    float last = 0.0f;
    if (match.rec)
        for (const auto& record : *match.rec)
            if (const auto* touch = dynamic_cast<const ProTouch*>(record.get()))
                last = std::max({last, touch->begin.t, touch->end.t});
    if (match.trec)
        for (const auto& track : *match.trec)
            if (track)
                last = std::max(last, track->t);
    if (match.brec)
        for (const auto& button : *match.brec)
            if (button)
                last = std::max(last, button->t);
    return last;
}

} // namespace

WatchedMatch::WatchedMatch(std::shared_ptr<ProMatch> match)
    : match_(std::move(match)), driver_(std::make_unique<SimulateTouchInput>()),
      lastRecord_(match_ ? lastRecordOf(*match_) : 0.0f) {}

WatchedMatch::~WatchedMatch() {
    Tarvo::Util::DragProcessor::WatchStep = nullptr;
}

void WatchedMatch::begin(Shooter& shooter, Hooks hooks) {
    ReplayReport::Instance().begin(match_);
    WatchInput::Hooks input;
    input.field = hooks.field;
    input.mirrorView = std::move(hooks.mirrorView);
    SimulateTouchInput* driver = driver_.get();
    input.doQuitWork = [driver, last = lastRecord_, ended = std::move(hooks.ended),
                        tearDown = std::move(hooks.tearDown)] {
        const bool over = (ended && ended()) || driver->elapsed() >= last;
        if (!over || (tearDown && !tearDown()))
            return false;
        ReplayReport::Instance().finish();
        engine::log::info("replay: the watched match is over");
        return true;
    };
    WatchInput::connect(*driver_, shooter, match_, std::move(input));
    Tarvo::Util::DragProcessor::WatchStep = [driver] { WatchInput::step(*driver); };
}

void WatchedMatch::roundStart() {
    WindManager& wind = WindManager::Instance();
    // The wind is drawn once a match: a force other than the one put in place
    // last round is a new draw.
    if (!applied_ || wind.realWind() != *applied_)
        drawn_ = wind.realWind();
    const glm::vec2 recorded = ReplayReport::Instance().roundStart({drawn_.x, drawn_.y});
    // The wind's z is never recorded: it is always 0.
    applied_ = engine::vec3(recorded.x, recorded.y, 0.0f);
    wind.m_activatedWindForce = *applied_;
}

} // namespace Screens
