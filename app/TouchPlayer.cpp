/*
 * Steps through the script's commands with one index, and lets each command decide every frame
 * whether it is done. Waits and taps poll the world and can time out; strokes wait for their time,
 * counted from anchor_, which only a finished wait or tap moves. Commands that take two frames or
 * more keep their place in fingerDown_ or keyDown_. Nearly every path returns after at most one
 * input event, so the world gets a step between a press and its release.
 */
#include "app/TouchPlayer.h"

#include <SDL.h>

#include <glm/glm.hpp>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "src/screens/MapView.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/Shooter.h"

namespace app {

namespace {

using Kind = TouchCommand::Kind;
// All injected touches share this id, so a script plays a single finger.
constexpr std::int64_t kFinger = 1;

// If several active objects share the name, the first one in the world's order is taken.
engine::GameObject* activeNamed(engine::World& world, const std::string& name) {
    for (engine::GameObject* o : world.allObjects(false))
        if (o->name() == name && o->activeInHierarchy())
            return o;
    return nullptr;
}

// Where a UI object's rectangle centre lies on the screen (pixels, origin bottom-left).
std::optional<glm::vec2> screenCentre(const engine::GameObject& o) {
    const auto* rect = o.get<engine::ui::RectTransform>();
    if (!rect)
        return std::nullopt;
    glm::vec3 world(0.0f);
    // A quarter of each of the four corners adds up to their average, which is the centre even
    // when the rectangle is rotated.
    for (const glm::vec3& c : rect->worldCorners())
        world += c * 0.25f;
    const engine::ui::Canvas* canvas = nullptr;
    // Climbs to the root without stopping, so with nested canvases the outermost one is kept.
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (const auto* c = p->get<engine::ui::Canvas>())
            canvas = c;
    // Without a canvas the identity matrix is used, so world coordinates count as pixels. A canvas
    // that gives no matrix yields no centre, and a tap then keeps waiting.
    const auto toScreen = canvas ? canvas->canvasToScreen() : std::optional<glm::mat4>(glm::mat4(1.0f));
    if (!toScreen)
        return std::nullopt;
    const glm::vec4 s = *toScreen * glm::vec4(world, 1.0f);
    // The division by w undoes perspective; a zero w is replaced by 1 to avoid dividing by zero.
    return glm::vec2(s) / (s.w != 0.0f ? s.w : 1.0f);
}

// Turns script fractions into pixels: (0.5, 0.25) on a 1280 by 720 screen is (640, 180).
glm::vec2 pixels(float x, float y) {
    return {x * float(engine::Screen::width()), y * float(engine::Screen::height())};
}

} // namespace

TouchPlayer::Status TouchPlayer::timedOut(const TouchCommand& c) {
    // The 30 s is spelled out in the text, so a change to kWaitTimeout must be made here too.
    error_ = "touch script " + script_.file + ":" + std::to_string(c.line) +
             ": timed out after 30 s waiting for " + c.describe();
    return Status::TimedOut;
}

TouchPlayer::TouchPlayer(TouchScript script, engine::Display* display)
    : challengeItem([](engine::World&, int id) { return MapView::FindItem(id); }), script_(std::move(script)),
      display_(display) {}

// Serves both the waits and the taps, so a wait for an object or challenge holds only when a tap
// would find its target. An object without a Selectable counts as tappable; one with a Selectable
// must be interactable.
engine::GameObject* TouchPlayer::tapTarget(const TouchCommand& c, engine::World& world) const {
    if (c.kind == Kind::TapChallenge || c.kind == Kind::WaitChallenge)
        return challengeItem ? challengeItem(world, c.number) : nullptr;
    engine::GameObject* o = activeNamed(world, c.name);
    if (!o)
        return nullptr;
    const auto* button = o->get<engine::ui::Selectable>();
    return !button || button->interactable() ? o : nullptr;
}

bool TouchPlayer::waitHolds(const TouchCommand& c, engine::World& world) const {
    switch (c.kind) {
    case Kind::WaitScene:
        return world.scenes().activeSceneName() == c.name;
    case Kind::WaitObject:
    case Kind::WaitChallenge:
        return tapTarget(c, world) != nullptr;
    case Kind::WaitComponent: {
        const auto& registry = world.components();
        // Compares the name registered for each component's dynamic type, so a component of a
        // derived class matches under its own registered name, not its base's.
        for (engine::GameObject* o : world.allObjects(false))
            for (engine::Component* comp : o->components())
                if (o->activeInHierarchy() && registry.nameOf(typeid(*comp)) == c.name)
                    return true;
        return false;
    }
    case Kind::WaitShooter:
        for (engine::GameObject* o : world.allObjects(false))
            if (auto* s = o->get<Shooter>(); s && o->activeInHierarchy())
                return s->VisionOk() && s->Status() == Shooter::Shoot_Status::Idle &&
                       Tarvo::Util::DragProcessor::IsActivated;
        return false;
    default:
        return true;
    }
}

void TouchPlayer::next(float now) {
    ++index_;
    // The negative value is a mark for "not begun": update() stamps the next command when it first
    // looks at it, so its timeout never includes time spent on earlier commands.
    started_ = -1.0f;
    (void)now;
}

TouchPlayer::Status TouchPlayer::update(engine::World& world) {
    const float now = world.time().unscaledTime();
    if (anchor_ < 0.0f)
        anchor_ = now; // a script's first times count from when it starts playing
    // Several commands may run in one frame; each touch event waits for its own frame.
    while (index_ < script_.commands.size()) {
        const TouchCommand& c = script_.commands[index_];
        if (started_ < 0.0f)
            started_ = now;
        switch (c.kind) {
        case Kind::WaitScene:
        case Kind::WaitObject:
        case Kind::WaitComponent:
        case Kind::WaitChallenge:
        case Kind::WaitShooter:
            if (!waitHolds(c, world)) {
                if (now - started_ > kWaitTimeout) {
                    return timedOut(c);
                }
                return Status::Running;
            }
            // What was waited for is laid out and drawn in the frame before it is touched.
            anchor_ = now;
            // Returning here, rather than going on with the loop, is what leaves a frame between
            // the wait and the next command.
            next(now);
            return Status::Running;
        case Kind::TapObject:
        case Kind::TapChallenge: {
            engine::GameObject* target = tapTarget(c, world);
            const auto at = target ? screenCentre(*target) : std::nullopt;
            if (!fingerDown_) {
                // While the finger is up, a target that is missing or has no screen position is
                // retried until the timeout.
                if (!at) {
                    if (now - started_ > kWaitTimeout) {
                        return timedOut(c);
                    }
                    return Status::Running;
                }
                engine::Input::injectTouchDown(kFinger, *at);
                fingerDown_ = true;
                return Status::Running; // lifted next frame
            }
            // Looks the target up again, so the lift follows a target that moved. If it has gone
            // since the press, the finger is still lifted, at the screen origin, and is not left
            // held down.
            engine::Input::injectTouchUp(kFinger, at.value_or(glm::vec2(0.0f)));
            fingerDown_ = false;
            anchor_ = now;
            next(now);
            return Status::Running;
        }
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            // Strokes do not move anchor_, so times in a run of them share one origin. After a
            // wait that ended at 10 s, "down 0.5 ..." plays at 10.5 s and a later "up 2 ..." at 12
            // s.
            if (now < anchor_ + c.t0)
                return Status::Running;
            const glm::vec2 p = pixels(c.x0, c.y0);
            if (c.kind == Kind::Down)
                engine::Input::injectTouchDown(kFinger, p);
            else if (c.kind == Kind::Move)
                engine::Input::injectTouchMove(kFinger, p);
            else
                engine::Input::injectTouchUp(kFinger, p);
            next(now);
            return Status::Running;
        }
        case Kind::Drag: {
            if (now < anchor_ + c.t0)
                return Status::Running;
            if (!fingerDown_) {
                engine::Input::injectTouchDown(kFinger, pixels(c.x0, c.y0));
                fingerDown_ = true;
                return Status::Running;
            }
            const float span = c.t1 - c.t0;
            // The position follows the clock, not a frame count, so slow frames give fewer moves
            // but the same duration. For times 0.5 to 1.5 and an anchor of 10 s, t is 0.5 at 11 s.
            // A drag with equal times jumps to t = 1 and is lifted in the frame after the press.
            const float t = span > 0.0f ? glm::clamp((now - anchor_ - c.t0) / span, 0.0f, 1.0f) : 1.0f;
            const glm::vec2 p = pixels(c.x0 + (c.x1 - c.x0) * t, c.y0 + (c.y1 - c.y0) * t);
            if (t < 1.0f) {
                engine::Input::injectTouchMove(kFinger, p);
                return Status::Running;
            }
            // The lift itself carries the end position; no move to that point is sent before it.
            engine::Input::injectTouchUp(kFinger, p);
            fingerDown_ = false;
            next(now);
            return Status::Running;
        }
        case Kind::Shot:
            if (!display_)
                engine::log::info("touch script: headless, no picture for \"" + c.name + "\"");
            else if (!display_->screenshot(c.name))
                engine::log::warning("touch script: cannot write the picture \"" + c.name + "\"");
            next(now);
            // The only command that lets the next one run in the same frame. A picture that cannot
            // be written is logged and does not stop the script.
            continue;
        case Kind::Key: {
            // The Back key (Escape on the desktop) through the input path a keyboard takes:
            // down in this frame, up in the next.
            SDL_Event e{};
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            e.type = keyDown_ ? SDL_KEYUP : SDL_KEYDOWN;
            engine::Input::handleEvent(e);
            keyDown_ = !keyDown_;
            // Advances only after the key-up, so the command is visited in two frames.
            if (!keyDown_)
                next(now);
            return Status::Running;
        }
        case Kind::Quit:
            // Steps past the command first, so a further update() would not report Quit again.
            next(now);
            return Status::Quit;
        }
    }
    return Status::Finished;
}

} // namespace app
