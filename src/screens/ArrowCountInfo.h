#pragma once
// The arrow counter of arrow-limited matches: "x" and the arrows left, and a
// row of icons of which as many show as arrows are left. A grown total is
// announced by the reward pop-up first, then the counter pulses to it.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/screens/ArrowRewardView.h"

class ArrowCountInfo : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> goArrows;
    engine::Ref<engine::ui::Text> txtArrowNum;
    engine::Ref<ArrowRewardView> rewardView;
    int32_t mTotal = 0;
    int32_t mCur = 0;

    void Init(int32_t cur, int32_t total, int32_t rewardCount);
    void showCurrentArrow(int32_t cur, int32_t total);
    void refreshArrow();

    void serialize(engine::FieldArchive& ar) override;

private:
    void pulse();
};
