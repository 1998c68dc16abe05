#pragma once
// A success screen: stars by the medal phase and the score; after 1.87 s it
// loads the game scene and shows the level-finish page. Nothing in the match
// flow opens it.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarvo::Data {
class PlayerProxy;
}

class GameSuccessView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/GameSuccessView";
    static constexpr float kBackAfter = 1.87f;

    engine::Ref<engine::Animator> mAnimator;
    std::vector<engine::Ref<engine::GameObject>> goStars;
    engine::Ref<engine::ui::Text> txtScore;

    static GameSuccessView* Show(Tarvo::Data::PlayerProxy* proxy);

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;
};
