#pragma once
// Null-safe play, pause, resume, stop, speed and rewind of the clip-based
// animation component (engine::Animation). The operations are templates over
// the component type, so the core does not link the animation module; any
// type with the same surface works (stateAt/clipCount/state/play/queue/stop/
// rewind/sample/clip, and states with name/speed/time/normalizedTime/length/
// hash/wrapMode). Every operation does nothing (or returns 0 or none) for an
// absent component. Paused speeds are remembered in one table shared by all
// components. Main thread only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class VexaAnimUtility {
public:
    // State hash -> the speed it had before SafePause.
    static std::unordered_map<int32_t, float>& Status();

    // Plays the first state at `speed` from `normalizedTime`; its clip length, 0 without a state.
    template <typename Anim>
    static float SafePlayFirst(Anim* anim, float speed = 1.0f, float normalizedTime = 0.0f) {
        if (!anim || anim->clipCount() == 0) return 0.0f;
        auto* s = anim->stateAt(0);
        if (!s) return 0.0f;
        s->speed(speed);
        s->normalizedTime(normalizedTime);
        anim->play(s->name());
        return s->length();
    }

    template <typename Anim>
    static std::optional<std::string> SafeFirstAc(Anim* anim) {
        if (!anim || anim->clipCount() == 0 || !anim->stateAt(0)) return std::nullopt;
        return anim->stateAt(0)->name();
    }

    // Plays `ani_name` when a state has exactly that name, else the default
    // clip; returns the played clip's length, 0 when nothing can be played.
    template <typename Anim>
    static float SafePlay(Anim* anim, std::string_view ani_name) {
        if (!anim) return 0.0f;
        if (auto* s = anim->state(ani_name)) {
            anim->play(ani_name);
            return s->length();
        }
        return playDefault(anim, false);
    }

    template <typename Anim>
    static float SafePlay(Anim* anim, std::string_view ani_name, float speed, float normalizedTime,
                          bool queued = false) {
        if (!anim) return 0.0f;
        if (auto* s = anim->state(ani_name)) {
            s->speed(speed);
            s->normalizedTime(normalizedTime);
            queued ? anim->queue(ani_name) : anim->play(ani_name);
            return s->length();
        }
        return playDefault(anim, queued);
    }

    template <typename Anim>
    static void SafePause(Anim* anim) {
        if (!anim) return;
        forEachState(anim, [](auto& s) {
            Status().try_emplace(s.hash(), s.speed());
            s.speed(0.0f);
        });
    }

    template <typename Anim>
    static void SafeResume(Anim* anim) {
        SafeResumeWithRemain(anim);
    }

    // As SafeResume; the remaining time of the last state restored, or 0.
    template <typename Anim>
    static float SafeResumeWithRemain(Anim* anim) {
        if (!anim) return 0.0f;
        float remain = 0.0f;
        forEachState(anim, [&](auto& s) {
            auto it = Status().find(s.hash());
            if (it == Status().end()) return;
            s.speed(it->second);
            Status().erase(it);
            remain = s.length() - s.time();
        });
        return remain;
    }

    template <typename Anim>
    static void SafeStop(Anim* anim) {
        if (anim) anim->stop();
    }

    template <typename Anim, typename Mode>
    static void SetWrapMode(Anim* anim, std::string_view ani_name, Mode mode) {
        if (!anim) return;
        if (auto* s = anim->state(ani_name)) s->wrapMode(mode);
    }

    template <typename Anim>
    static void SetSpeed(Anim* anim, std::string_view anim_name, float speed) {
        if (!anim) return;
        if (auto* s = anim->state(anim_name)) s->speed(speed);
    }

    // Rewinds every clip, plays, samples once (the first frame shows), stops.
    template <typename Anim>
    static void Reset(Anim* anictrl) {
        if (!anictrl) return;
        anictrl->rewind();
        anictrl->play();
        anictrl->sample();
        anictrl->stop();
    }

    template <typename Anim>
    static void Reset(Anim* anictrl, std::string_view ani_name) {
        if (!anictrl) return;
        anictrl->rewind(ani_name);
        anictrl->play(ani_name);
        anictrl->sample();
        anictrl->stop();
    }

    // Rewinds, plays, samples and stops the named clip, then plays it from the start.
    template <typename Anim>
    static void ResetPlay(Anim* anim, std::string_view ani_name) {
        if (!anim) return;
        Reset(anim, ani_name);
        anim->play(ani_name);
    }

private:
    template <typename Anim, typename Fn>
    static void forEachState(Anim* anim, Fn fn) {
        const std::size_t n = anim->clipCount();
        for (std::size_t i = 0; i < n; ++i)
            if (auto* s = anim->stateAt(i)) fn(*s);
    }

    template <typename Anim>
    static float playDefault(Anim* anim, bool queued) {
        const auto& clip = anim->clip();
        if (!clip) return 0.0f;
        if (queued)
            anim->queue(clip->name());
        else
            anim->play();
        return clip->length();
    }
};
