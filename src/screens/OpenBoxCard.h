#pragma once
// One card of the box-opening screen: a bow's icon and its pieces as a bar
// and "current/total". The bar's rise after a collected piece is followed
// frame by frame.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Sprite;
class Text;
} // namespace ui
} // namespace engine

class OpenBoxCard : public engine::Behaviour {
public:
    enum class State { None = 0, FlyNewCard = 1, CardAdd = 2, FlyPiece = 3, CardShow = 4 };

    engine::Ref<engine::ui::Image> imgItem;
    engine::Ref<engine::GameObject> goProgressRoot;
    engine::Ref<engine::ui::Image> imgProgressBar;
    engine::Ref<engine::ui::Text> txtTotal, txtCurrent;
    int currentNum = 0;
    int totalNum = 0;

    // A total of 0 or less reads as a full bar.
    static float Fraction(int current, int total);
    // Puts a picture on an image; without one the image is not drawn.
    static void ShowPicture(engine::ui::Image* image, const std::shared_ptr<engine::ui::Sprite>& picture);

    void SetProgress(int current, int total);
    // Stops a rise already running, then raises the count by `add` over `duration`.
    void UpProgress(int add, float duration);
    void SetAnimatorState(State state);
    void SetBowIcon(const std::shared_ptr<engine::ui::Sprite>& icon);
    void setBowIcon(int bowId) { (void)bowId; }
    bool rising() const { return rise_.running(); }

    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Animator* animator();
    engine::Routine rise(float from, float to, float duration);

    engine::Animator* animator_ = nullptr;
    bool animatorLooked_ = false;
    engine::RoutineHandle rise_;
};
