#pragma once
// The lives and round clock of timed-round matches: the lives left (it may
// show 0 or less), a heart-break effect per life lost, lives added by a
// reward popping up first, and the round's countdown with its shrinking bar,
// which sends "RoundTimeUp" on the first frame the time is below zero.
//
// The clock runs every frame from the component's first frame while the
// match's round clock runs (startTime > 0); paused, it holds by moving the
// start on. A round without a positive interval has no clock (logged once).

#include <cstdint>
#include <memory>
#include <set>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/ArrowRewardView.h"
#include "src/screens/DisplaySupport.h"

class PlayerInfo;

class TimeRoundInfo : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> txtLifeNum;
    engine::Ref<engine::ui::Text> txtTime;
    engine::Ref<engine::ui::RectTransform> transTimeProgress;
    engine::Ref<ArrowRewardView> rewardView;
    engine::Ref<engine::Animation> heartBreakAnim;
    float progressMaxWidth = 0.0f;
    bool IsPause = false;
    std::shared_ptr<PlayerInfo> mPlayerInfo;
    int32_t mTotal = 0;
    int32_t mCur = 0;

    void Init(std::shared_ptr<PlayerInfo> playerInfo);
    void ShowLife();
    void refreshLife();
    void ShowHeartBreak();
    void updateTime();
    engine::Routine delayHide(float delay, engine::Ref<engine::GameObject> object);

    void onStart() override;
    void onUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    Screens::MissingParts missing_{"TimeRoundInfo"};
    engine::RoutineHandle pendingHide_;
    std::set<int32_t> roundsWithoutClock_;
};
