#pragma once
// The engine's log: levels, a switch for the whole log, and a replaceable sink
// (tests capture entries through it).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

using Sink = std::function<void(Level, std::string_view)>;

// Entries below this level are dropped. Default: Info.
void setLevel(Level level);
Level level();

// Switches the whole log on or off, independent of the level.
void setEnabled(bool on);
bool enabled();

// Replaces where entries go; an empty sink restores the default (stderr).
void setSink(Sink sink);

// Parses "debug", "info", "warning", "error" or "off"; false on anything else.
bool parseLevel(std::string_view text, Level& out);

void write(Level level, std::string_view message);

inline void debug(std::string_view m) { write(Level::Debug, m); }
inline void info(std::string_view m) { write(Level::Info, m); }
inline void warning(std::string_view m) { write(Level::Warning, m); }
inline void error(std::string_view m) { write(Level::Error, m); }

// Captures every entry written while it lives (whatever the level), then puts
// the previous sink and level back. For tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    struct Entry {
        Level level;
        std::string text;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    int count(Level level) const;
    bool contains(std::string_view fragment) const;
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    Level savedLevel_;
    bool savedEnabled_;
};

}  // namespace engine::log
