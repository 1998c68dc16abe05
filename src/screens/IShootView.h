#pragma once
// What the shooting screen's mediator asks of its view: build the match,
// show the score, arrows and lives, the cracked glass, prepare each round,
// show a round's outcome and leave for the scene "Game". The screen's view
// component implements it; tests use a fake.

#include <cstdint>
#include <functional>

namespace engine {
class Component;
}
namespace Tarvo::Protobuf {
class ProChallengeData;
}
class ShootMediator;

class IShootView {
public:
    using Done = std::function<void()>;
    virtual ~IShootView() = default;

    // The mediator, its end-of-shot callback and its release-time callback.
    virtual void bind(ShootMediator* mediator, std::function<void()> trackCameraEvent,
                      std::function<bool()> onCalResult) = 0;
    virtual void startLoad(Done finished, const Tarvo::Protobuf::ProChallengeData& challenge) = 0;
    virtual void showCurrent(int32_t score, int32_t curArrow) = 0;
    virtual void showLife(bool breakHeart) = 0;
    virtual void showBrokenScreen(bool active) = 0;
    virtual void NewRoundStart(bool matchEnd) = 0;
    virtual void ShowResult() = 0;
    // The shooter follows the arrow with its camera.
    virtual bool isTrack() const = 0;
    // The round's outcome (the shot-result display); each runs `done` when shown.
    virtual void showRingNum(int32_t score, Done done) = 0;
    virtual void showMiss(Done done) = 0;
    virtual void showTreasure(int32_t kind, Done done) = 0;
    // The component the view's timed sequences run on (gone with the screen).
    virtual engine::Component* routineHost() = 0;
};
