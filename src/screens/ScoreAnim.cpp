/*
 * Moves the score pop-up to the hit and, for a score above 0, sets its number, colour and badge
 * before playing its clip.
 */
#include "src/screens/ScoreAnim.h"

#include <string>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/VexaAnimUtility.h"

void ScoreAnim::showScore(int32_t score, bool head, const glm::vec3& worldPos) {
    // Done before the score test, so a hit worth 0 still moves the pop-up, one unit lower in z
    // than the hit.
    gameObject().transform().position(worldPos + glm::vec3(0, 0, -1));
    if (score <= 0)
        return;
    if (txtScore) {
        txtScore->text(std::to_string(score));
        txtScore->color(head ? Color_Head : Color_Body);
    }
    // Set both ways, so a body hit hides the badge left by an earlier head shot.
    if (imgHeadShot)
        imgHeadShot->enabled(head);
    VexaAnimUtility::SafePlayFirst(anim.get(), 1.0f, 0.0f);
}

void ScoreAnim::serialize(engine::FieldArchive& ar) {
    ar("txtScore", txtScore)("imgHeadShot", imgHeadShot)("anim", anim)("Color_Head", Color_Head)("Color_Body",
                                                                                                 Color_Body);
}
