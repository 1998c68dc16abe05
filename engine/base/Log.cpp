/*
 * Keeps one process-wide log state and passes each accepted entry either to the installed sink or
 * to stderr. The level and the switch are atomics read without the lock, while the mutex guards
 * the sink and stays held during delivery, so entries come out one at a time. Capture works
 * through the same public setters as other callers.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    Sink sink;
    std::atomic<Level> level{Level::Info};
    std::atomic<bool> enabled{true};
};

// Built on first use, so code running during static initialisation can already log.
State& state() {
    static State s;
    return s;
}

const char* levelName(Level l) {
    switch (l) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
        case Level::Off: return "off";
    }
    return "?";
}

}  // namespace

void setLevel(Level l) { state().level = l; }
Level level() { return state().level; }
void setEnabled(bool on) { state().enabled = on; }
bool enabled() { return state().enabled; }

void setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

// The match is exact and case-sensitive; out keeps its old value when nothing matches.
bool parseLevel(std::string_view text, Level& out) {
    for (Level l : {Level::Debug, Level::Info, Level::Warning, Level::Error, Level::Off}) {
        if (text == levelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void write(Level l, std::string_view message) {
    State& s = state();
    // As a threshold, Off (4) ranks above Error (3) and so drops every entry.
    if (!s.enabled || l == Level::Off || l < s.level.load()) return;
    // The mutex is not recursive, so a sink must not log or replace the sink itself.
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(l, message);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(l), static_cast<int>(message.size()), message.data());
}

Capture::Capture() : savedLevel_(level()), savedEnabled_(enabled()) {
    setLevel(Level::Debug);
    setEnabled(true);
    setSink([this](Level l, std::string_view m) { entries_.push_back({l, std::string(m)}); });
}

Capture::~Capture() {
    setSink({});
    setLevel(savedLevel_);
    setEnabled(savedEnabled_);
}

int Capture::count(Level l) const {
    int n = 0;
    for (const auto& e : entries_) n += e.level == l ? 1 : 0;
    return n;
}

bool Capture::contains(std::string_view fragment) const {
    for (const auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine::log
