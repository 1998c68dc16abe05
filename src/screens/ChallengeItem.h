#pragma once
// One numbered challenge on the level map or in a paged challenge list: its
// cleared or locked background, the current-challenge highlight, the medal
// or crown won on it and the gift box of the next box level. Decide works
// out the whole look from the player's progress and the map's after-match
// flags; Apply puts it on the item's widgets and animator.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "src/data/PlayerTypes.h"
#include "src/data/proto/ProConfigRows.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Sprite;
class Text;
} // namespace ui
} // namespace engine

class ChallengeItem : public engine::Behaviour {
public:
    // Written into the animator's integer parameter "State".
    enum class State { None = 0, Show = 1, Star = 2, ShowBox = 3, OpenBox = 4, Crown = 5 };

    // What the look depends on besides the challenge's ID.
    struct Context {
        int32_t maxlevel = 0;    // highest cleared challenge, 0 for none
        int32_t curBoxLevel = 0; // challenge carrying the next gift box
        bool isGetRewordBox = false;
        bool IsNewLevel = false;
        bool IsShowRewardBoxAnim = false;
        int32_t curLevel = 0; // challenge last shown in the level entry
        Tarvo::Data::ShootPhase medal = Tarvo::Data::ShootPhase::None;
    };

    // Shown flags of the widgets; a star left empty keeps what it showed.
    struct Look {
        bool buttonEnabled = false;
        bool Bg = false, BgLock = false, Current = false, StarRoot = false, Crown = false, GiftBox = false;
        std::array<std::optional<bool>, 3> stars{};
        bool glow = false; // the highlight's glow runs exactly while Current shows
        State state = State::None;
        // Set when the state waits for the gift box to be revealed first.
        std::optional<State> delayed;
        bool operator==(const Look&) const = default;
    };

    static constexpr float kRevealDelay = 1.5f;
    static constexpr float kGlowFrameSeconds = 0.03f;

    static Look Decide(int32_t id, const Context& ctx);
    // The context of challenge `id` as the game stands: the player's
    // progress and medal, the map's after-match flags and curLevel.
    static Context FromGame(int32_t id);
    // What DelaySetState shows when its wait is over.
    static void AfterDelay(Look& look, State state);

    engine::Ref<engine::GameObject> Bg, BgLock, Current, StarRoot, Star1, Star2, Star3, Crown, GiftBox;
    engine::Ref<engine::ui::Text> txtLock, txtUnLock;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Image> imgGlow;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprGlowEffs;
    engine::Ref<engine::Animator> mAnimator;
    std::shared_ptr<Tarvo::Protobuf::ProChallengeData> challengeCfg;
    std::function<void(const std::shared_ptr<Tarvo::Protobuf::ProChallengeData>&)> itemworker;
    engine::TweenHandle glowTween;
    Look look; // what the widgets show now

    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;
    // Stores the row and shows it (nothing more without one); a state held
    // back for the gift box reveal follows after kRevealDelay.
    void ConfigureCellData(const Row& cfg, const Context& ctx);
    void ConfigureCellData(const Row& cfg);
    // The button's handler: challenge 1 starts at once through itemworker
    // (no dialog, so no gift: the last match's extra arrows go); the others
    // open the level-entry dialog with itemworker as its start callback.
    void OnClick();
    // Blocks UI input, then after `delay` unblocks it, clears the next-level
    // flag and opens the challenge (after the rating prompt when one shows).
    void DelayShowEnter(float delay);
    // Waits, then shows what the state holds and sets it.
    engine::Routine DelaySetState(float delay, State state);

    // Puts a look on the widgets, with the challenge's number on both texts.
    void Apply(int32_t id, const Look& look);
    void setState(State state);
    // Starts the glow (once) while the highlight shows; otherwise ends the
    // tweens of the glow's object.
    void UpdateGlow(bool on);

    void bindMethods() override;
    // The endless glow ends with the item, not at the tween manager's next step.
    void onDestroyed() override { glowTween.kill(); }
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine delayedEnter(float delay);
};
