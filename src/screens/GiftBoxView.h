#pragma once
// The code gift box: challenges of the Code kind hand out one code each,
// and the fifth code wins the reward bow that a GiftBox challenge named.
// It has its own Show; no screen of the match flow opens it.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/data/PlayerProxy.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Sprite;
} // namespace ui
} // namespace engine

class GiftBoxView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/GiftBoxView";
    enum class BoxState { Normal = 0, Get = 1, Open = 2, Code = 3 };
    static constexpr float kCodeFrameSeconds = 0.25f;
    static constexpr float kCodeAnimSeconds = 2.0f;

    engine::Animator* animator = nullptr;
    engine::Ref<engine::ui::Button> btnOpen;
    engine::Ref<engine::ui::Image> imgBow;
    engine::Ref<engine::GameObject> CodesRoot;
    std::vector<engine::Ref<engine::ui::Image>> codes;
    std::vector<std::shared_ptr<engine::ui::Sprite>> codeSprites;
    std::vector<std::shared_ptr<engine::ui::Sprite>> bowSprites;
    engine::Ref<engine::GameObject> btnNext;

    // Fills the box for a match result; true when it was shown.
    bool Show(const Tarvo::Data::PlayerShootParam& result, engine::Ref<engine::GameObject> nextButton);
    void openBox();
    void DelayOpenBox(float delay);
    BoxState state() const { return state_; }

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void setState(BoxState s);
    engine::Routine playCode(engine::Ref<engine::ui::Image> slot);
    engine::Routine delayedOpen(float delay);
    BoxState state_ = BoxState::Normal;
};
