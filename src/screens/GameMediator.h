#pragma once
// The game scene's mediator. On "ready" it decides what the player sees: the
// level map (no result pending), the next match at once (replay chosen on
// the continue offer), the map (close chosen there) or the result panel;
// then the result is taken into the player's progress. It is the one place
// that starts a match from this scene: hearts, challenge, a new seed, the
// match parameters, and the field preload that jumps to the shooting scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"
#include "src/services/MuteType.h"

namespace engine {
class GameObject;
}
namespace Tarvo::Data {
class PlayerProxy;
class ChallengeProxy;
} // namespace Tarvo::Data
namespace Tarvo::Protobuf {
class ProChallengeData;
}
class GameView;

class GameMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "GameMediator";
    static constexpr const char* kReady = "ready";
    static constexpr int32_t kStatusStart = 1;
    static constexpr int32_t kStatusRetry = 5;
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;
    // The field preload of a challenge (the fields' own by default); it
    // re-arms the entry guard when it reaches the shooting scene or fails.
    using FieldPreload = std::function<void(int32_t challenge, Tarvo::Data::PlayerProxy& player)>;

    // Decisions carried from one screen to the next across scene loads.
    static inline bool IsReplay = false;
    static inline bool IsBackToMap = false;
    static inline bool IsNewLevel = false;
    static inline bool IsEnterNextLevel = false;
    static inline bool IsShowRewardBoxAnim = false;

    static FieldPreload& fieldPreload();

    GameMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;

    void showLevels();
    void showWinOrLose();
    // Starts the next match after a result: retry after a loss, the next challenge after a win.
    void enterLevel();
    // Starts the picked challenge (the map's worker).
    void onPick(const Row& row);
    MuteType SwitchBgm();
    MuteType SwitchSound();

    GameView* view() const { return view_; }

private:
    MuteType checkMuteFlag(MuteType flag);
    void startMatch(int32_t challenge, int32_t status);

    GameView* view_ = nullptr;
    Tarvo::Data::PlayerProxy* pProxy = nullptr;
    Tarvo::Data::ChallengeProxy* proxy = nullptr;
};
