/*
 * Routes the display sounds through one replaceable player and builds colour tweens that tolerate
 * the loss of their graphic. PlayCache and player work on the same function-local static, so a
 * replacement takes effect from the next sound on.
 */
#include "src/screens/DisplaySupport.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "src/services/SoundManager.h"

namespace Screens {

namespace {
// By default the effects go through the sound manager, when there is one.
DisplaySound::Player& currentPlayer() {
    static DisplaySound::Player p = [](const std::string& name) {
        // Asked first, so Instance() is reached only when a manager exists.
        if (Singleton<Tarvo::Sound::SoundManager>::HasInstance())
            Tarvo::Sound::SoundManager::Instance()->PlayCache(name, MuteType::SoundEff, false, 1.0f);
    };
    return p;
}
} // namespace

void DisplaySound::PlayCache(const std::string& name) {
    if (const Player& p = currentPlayer())
        p(name);
    else
        engine::log::debug("display: no sound player for \"" + name + "\"");
}

DisplaySound::Player DisplaySound::player(Player p) {
    Player old = std::move(currentPlayer());
    currentPlayer() = std::move(p);
    return old;
}

bool MissingParts::check(bool present, const std::string& field) {
    // insert answers true in second only for a new name, so a field checked on every refresh warns
    // once.
    if (!present && warned_.insert(field).second)
        engine::log::warning(owner_ + ": the template has no " + field);
    return present;
}

engine::TweenHandle tweenColor(engine::ui::Graphic& g, const glm::vec4& to, float duration) {
    // The lambdas outlive this call, so they hold a Ref and test it.
    engine::Ref<engine::ui::Graphic> ref(&g);
    return engine::tweens::value<glm::vec4>(
        g.gameObject(), [ref] { return ref ? ref->color() : glm::vec4(0.0f); },
        [ref](const glm::vec4& c) {
            if (ref)
                ref->color(c);
        },
        to, duration);
}

engine::TweenHandle tweenAlpha(engine::ui::Graphic& g, float to, float duration) {
    // The target takes its red, green and blue from the moment of the call, and the tween ends on
    // those.
    glm::vec4 c = g.color();
    c.a = to;
    return tweenColor(g, c, duration);
}

} // namespace Screens
