#pragma once
// What the in-match display widgets share: cached sound effects played by
// name through a settable player (the sound manager plugs itself in; tests
// listen), the one warning a widget gives for a missing part of its
// template, and the alpha of a graphic as a tweenable value.

#include <functional>
#include <set>
#include <string>

#include <glm/vec4.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
namespace ui {
class Graphic;
}
} // namespace engine

namespace Screens {

class DisplaySound {
public:
    using Player = std::function<void(const std::string& name)>;
    // Plays a cached effect by clip name on the effects channel, once, at volume 1
    // (through the sound manager unless another player is set).
    static void PlayCache(const std::string& name);
    // Sets the player (an empty one silences the displays); returns the previous one.
    static Player player(Player p);
};

// Logs one warning per widget and field: "ScoreInfo: the template has no progress".
class MissingParts {
public:
    explicit MissingParts(std::string owner) : owner_(std::move(owner)) {}
    // True when present; otherwise warns (once for this field) and answers false.
    bool check(bool present, const std::string& field);

private:
    std::string owner_;
    std::set<std::string> warned_;
};

// Tweens a graphic's colour to `to` over `duration`, tied to its object.
engine::TweenHandle tweenColor(engine::ui::Graphic& g, const glm::vec4& to, float duration);
// Its alpha alone.
engine::TweenHandle tweenAlpha(engine::ui::Graphic& g, float to, float duration);

} // namespace Screens
