#pragma once
// The match's wind, shown once when the match is built: a vane turned into
// the wind with its strength, which flies in, holds, then shrinks into its
// resting place near a top corner (anchor, then anchor2). A calm wind (0.01
// or less) shows nothing. bIndicatorFinished is false while a wind is being
// shown and true once it rests (or when there was none to show).

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIWind_Indicator : public engine::Behaviour {
public:
    static constexpr const char* kIndicatorName = "indicator";

    engine::Ref<engine::ui::Text> txt_WindNum;
    engine::Ref<engine::GameObject> go_WindVane;
    engine::Ref<engine::ui::Image> img_Indicator;
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<engine::GameObject> anchor2;
    glm::quat qua_indi{1, 0, 0, 0};
    glm::vec3 pos_Indi{0.0f};
    std::vector<engine::Ref<engine::ui::Image>> ImgObjects;
    std::vector<engine::Ref<engine::ui::Text>> TxtObjects;
    float t_FadeIn = 0.3f;
    glm::vec3 t_Scale{2, 2, 2};
    float t_Move = 0.7f;
    float t_fadeOut = 0.2f;
    glm::vec3 mPosOri{0.0f};
    float rad = 0.0f;
    engine::Ref<engine::ui::RectTransform> goRT;
    bool bIndicatorFinished = false;

    void OnInit();
    // `wind`: the wind's force scaled for display (× 20).
    void showWindUI(const glm::vec3& wind);
    void reset();
    // The strength as shown: at two decimals (halves to even), at least 0.1,
    // then at one decimal with an exact half rounded away from zero.
    static std::string getWindNum(const glm::vec3& wind);
    // The vane's turn about the screen's z axis, in degrees, for a wind.
    static float vaneAngle(const glm::vec3& wind);
    void setIndicator(const glm::vec3& wind);
    void FadeIn();
    engine::Routine localMoveWindIndicator(engine::Ref<engine::ui::RectTransform> rect,
                                           engine::Ref<engine::ui::Image> image);
    void fadeOut();
    void move2Up();

    void serialize(engine::FieldArchive& ar) override;
};
