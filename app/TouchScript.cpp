/*
 * Parses a touch script line by line into commands, so that mistakes show up before anything is
 * played. The small readers at the top check one word each and throw on a bad one; command() picks
 * the form by its verb and fills in the fields that form uses. parse() catches what they throw and
 * turns it into one error text with file and line. The first bad line rejects the whole script.
 */
#include "app/TouchScript.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/io/Files.h"

namespace app {

namespace {

using Kind = TouchCommand::Kind;

float number(const std::string& word, const char* what) {
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be used up, so "0.5s" is refused. from_chars also accepts "inf" and
    // "nan", which the isfinite test keeps out; the range checks of the callers rely on that, as
    // comparisons with NaN are false.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
        throw std::invalid_argument(std::string(what) + " \"" + word + "\" is not a number");
    return v;
}

float time(const std::string& word) {
    const float t = number(word, "the time");
    if (t < 0.0f)
        throw std::invalid_argument("the time \"" + word + "\" is negative");
    return t;
}

float fraction(const std::string& word) {
    const float f = number(word, "the position");
    if (f < 0.0f || f > 1.0f)
        throw std::invalid_argument("the position \"" + word + "\" is not a screen fraction (0 to 1)");
    return f;
}

int challenge(const std::string& word) {
    int v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // Parsing as an integer stops at a dot, so "2.5" leaves characters over and is refused, as are
    // "0" and numbers too large for an int.
    if (ec != std::errc() || end != word.data() + word.size() || v < 1)
        throw std::invalid_argument("the challenge \"" + word + "\" is not a positive whole number");
    return v;
}

// The count includes the verb itself: "drag" with its six values makes 7.
void expectWords(const std::vector<std::string>& w, std::size_t n, const char* usage) {
    if (w.size() != n)
        throw std::invalid_argument(std::string("expected \"") + usage + "\"");
}

// Needs at least one word, as w[0] is read unchecked; parse() skips empty lines before calling it.
TouchCommand command(const std::vector<std::string>& w) {
    TouchCommand c;
    const std::string& verb = w[0];
    if (verb == "wait" || verb == "tap") {
        if (w.size() < 2)
            throw std::invalid_argument("\"" + verb + "\" needs what to " + verb + " for");
        const std::string& what = w[1];
        const bool wait = verb == "wait";
        if (wait && what == "shooter") {
            expectWords(w, 2, "wait shooter");
            c.kind = Kind::WaitShooter;
        } else if (what == "challenge") {
            expectWords(w, 3, wait ? "wait challenge N" : "tap challenge N");
            c.kind = wait ? Kind::WaitChallenge : Kind::TapChallenge;
            // Runs after expectWords, which guarantees that w[2] exists. The other forms keep the
            // same order.
            c.number = challenge(w[2]);
        } else if (what == "object" || (wait && (what == "scene" || what == "component"))) {
            // Scenes and components can only be waited for, so "tap scene Menu" falls through to
            // the error below.
            expectWords(w, 3, (verb + " " + what + " NAME").c_str());
            c.kind = !wait              ? Kind::TapObject
                     : what == "object" ? Kind::WaitObject
                     : what == "scene"  ? Kind::WaitScene
                                        : Kind::WaitComponent;
            c.name = w[2];
        } else {
            throw std::invalid_argument("cannot " + verb + " for \"" + what + "\"");
        }
    } else if (verb == "down" || verb == "move" || verb == "up") {
        expectWords(w, 4, (verb + " T X Y").c_str());
        c.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Up;
        c.t0 = time(w[1]);
        c.x0 = fraction(w[2]);
        c.y0 = fraction(w[3]);
    } else if (verb == "drag") {
        expectWords(w, 7, "drag T0 T1 X0 Y0 X1 Y1");
        c.kind = Kind::Drag;
        c.t0 = time(w[1]);
        c.t1 = time(w[2]);
        // Equal times are allowed and give a drag without duration.
        if (c.t1 < c.t0)
            throw std::invalid_argument("the drag ends before it starts");
        c.x0 = fraction(w[3]);
        c.y0 = fraction(w[4]);
        c.x1 = fraction(w[5]);
        c.y1 = fraction(w[6]);
    } else if (verb == "shot") {
        expectWords(w, 2, "shot FILE");
        c.kind = Kind::Shot;
        c.name = w[1];
    } else if (verb == "key") {
        expectWords(w, 2, "key back");
        if (w[1] != "back")
            throw std::invalid_argument("unknown key \"" + w[1] + "\" (known: back)");
        c.kind = Kind::Key;
        c.name = w[1];
    } else if (verb == "quit") {
        expectWords(w, 1, "quit");
        c.kind = Kind::Quit;
    } else {
        throw std::invalid_argument("unknown command \"" + verb + "\"");
    }
    return c;
}

} // namespace

std::string TouchCommand::describe() const {
    switch (kind) {
    case Kind::WaitScene:
        return "scene " + name;
    case Kind::WaitObject:
    case Kind::TapObject:
        return "object " + name;
    case Kind::WaitComponent:
        return "component " + name;
    case Kind::WaitChallenge:
    case Kind::TapChallenge:
        return "challenge " + std::to_string(number);
    case Kind::WaitShooter:
        return "shooter";
    // The remaining kinds never reach a timeout message, since TouchPlayer gives up only on waits
    // and taps.
    default:
        return "its time";
    }
}

std::optional<TouchScript> TouchScript::parse(const std::string& text, const std::string& file,
                                              std::string& error) {
    TouchScript script;
    script.file = file;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so n is the line number an editor shows.
    for (int n = 1; std::getline(lines, line); ++n) {
        // A '#' starts a comment anywhere in a line, even inside a word, so names and picture
        // files cannot contain one.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splits at any whitespace, with no quoting: a name with a blank in it becomes two words
        // and fails the word count. The carriage return of a Windows line ending is dropped as
        // whitespace.
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        try {
            TouchCommand c = command(w);
            c.line = n;
            script.commands.push_back(std::move(c));
        } catch (const std::exception& e) {
            error = "touch script " + file + ":" + std::to_string(n) + ": " + e.what();
            return std::nullopt;
        }
    }
    return script;
}

std::optional<TouchScript> TouchScript::load(const std::string& file, std::string& error) {
    const auto text = engine::io::ReadAllText(file);
    if (!text) {
        error = "touch script " + file + ":0: cannot be read";
        return std::nullopt;
    }
    return parse(*text, file, error);
}

} // namespace app
