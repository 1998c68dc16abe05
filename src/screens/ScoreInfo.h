#pragma once
// The score bar of the shooting screen: the match score, a bar filling by
// quarters towards copper, silver, gold and the crown, the medals that light
// (spinning, with a sound) as the thresholds are passed, the crown, the two
// threshold labels and the level number.
//
// A threshold below 0 is missing (a challenge with fewer thresholds): it is
// never reached, shows no medal and leaves its label empty; the crown is -1
// for challenges without one. A band of no width (equal thresholds) maps to
// its upper edge.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/DisplaySupport.h"

class ScoreInfo : public engine::Behaviour {
public:
    static constexpr const char* kStarSound = "UI3_GameGetStar";
    static constexpr const char* kShowCrown = "ShowCrown";

    engine::Ref<engine::ui::Text> topLowScore;
    engine::Ref<engine::ui::Text> bottomTopScore;
    engine::Ref<engine::ui::Text> curScore;
    engine::Ref<engine::ui::Text> level;
    engine::Ref<engine::ui::Image> progress;
    engine::Ref<engine::ui::Image> copper;
    engine::Ref<engine::ui::Image> silver;
    engine::Ref<engine::ui::Image> gold;
    engine::Ref<engine::ui::Image> Crown;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprCrownFrames;
    engine::Ref<engine::Animator> animator;
    float curProgress = 0.0f;
    int32_t mTopScore = 0;
    float InitedProgressLen = 0.0f;
    int32_t mCopperScore = 0;
    int32_t mSilverScore = 0;
    int32_t mGoldScore = 0;
    int32_t mCrownScore = -1;
    float default_len = 0.0f;

    void init(int32_t lowScore, int32_t topScore, int32_t copperScore, int32_t silverScore, int32_t goldScore,
              int32_t crownScore, int32_t lv);
    void showCurrentScore(int32_t cur);
    // Moves the fill from `last` towards x over half a second.
    engine::Routine showProgress(float x, float last);
    void checkShowMedalAnim(int32_t cur);
    void showMedalAnim(engine::ui::Image* medal);
    engine::Routine delayShowMedalAnim(engine::Ref<engine::ui::Image> medal);
    engine::Routine delayChangeSpr(float delay, engine::Ref<engine::ui::Image> image,
                                   std::shared_ptr<engine::ui::Sprite> sprite);

    // The bar's fill for a score already capped at the top threshold.
    static float fillFor(int32_t score, int32_t copper, int32_t silver, int32_t gold, int32_t crown);

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    Screens::MissingParts missing_{"ScoreInfo"};
};
