/*
 * Reads a table of spoken lines and has an external speech program turn each into a WAV.
 * VoiceTable::parse checks every key and merges table-wide defaults into each line, so speak can
 * use names and settings directly as file names and arguments. speak works through the lines in
 * order in a temporary folder: write the words, run the program, read its WAV back, level it and
 * keep the bytes. Any failure throws RecipeError and drops the files gathered so far.
 */
#include "tools/assetgen/VoiceTable.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/io/Files.h"
#include "tools/assetgen/SoundRecipe.h"
#include "tools/assetgen/WavFile.h"

extern char** environ;

namespace tools::assetgen {

using engine::io::json::Json;

namespace {

[[noreturn]] void fail(const std::string& key, const std::string& reason) {
    throw RecipeError("\"" + key + "\": " + reason);
}

int32_t whole(const Json& v, const std::string& key, int lo, int hi) {
    // The type test comes first because get needs an integer. The range is tested in 64 bits,
    // before narrowing: 4294967376 would otherwise turn into 80 and pass as a speed.
    if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi)
        fail(key, "a whole number " + std::to_string(lo) + " .. " + std::to_string(hi) + " is expected");
    return v.get<int32_t>();
}

std::string text(const Json& v, const std::string& key) {
    if (!v.is_string() || v.get<std::string>().empty())
        fail(key, "a text is expected");
    return v.get<std::string>();
}

// speak builds file names from these, so dots and path separators are excluded. The unsigned char
// parameter matters: isalnum is undefined for negative values.
bool plainName(const std::string& s) {
    return !s.empty() && s.size() <= 64 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// "en-us+f3" passes, while a leading "-" is refused since that character opens options on the
// command line speak builds.
bool voiceName(const std::string& s) {
    return !s.empty() && s.size() <= 32 && s[0] != '-' &&
           std::all_of(s.begin(), s.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '+'; });
}

// Runs the program with its arguments, no shell between; true when it exits 0.
bool runProgram(const std::vector<std::string>& args) {
    // These pointers borrow from args, which must outlive the call and hold at least the program's
    // name. posix_spawnp looks that name up in PATH when it has no slash.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    // A child killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

VoiceTable VoiceTable::parse(const Json& table) {
    if (!table.is_object())
        fail("table", "an object is expected");
    VoiceTable t;
    VoiceLine defaults;
    defaults.voice = "en-us";
    bool listed = false;
    // Lines are only noted here and read in a second pass, so a default applies to all of them
    // even when its key comes after "lines".
    for (const auto& [key, v] : table.items()) {
        if (key == "voice") {
            defaults.voice = text(v, key);
            if (!voiceName(defaults.voice))
                fail(key, "a voice name of letters, digits, \"-\" and \"+\" is expected");
        } else if (key == "speed")
            defaults.speed = whole(v, key, 80, 450);
        else if (key == "pitch")
            defaults.pitch = whole(v, key, 0, 99);
        else if (key == "rate")
            t.rate = whole(v, key, 8000, 48000);
        else if (key == "peak") {
            if (!v.is_number() || v.get<double>() < 0.05 || v.get<double>() > 0.99)
                fail(key, "a number 0.05 .. 0.99 is expected");
            t.peak = v.get<double>();
        } else if (key == "lines") {
            listed = true;
            if (!v.is_array() || v.empty())
                fail(key, "a non-empty list of lines is expected");
        } else
            fail(key, "unknown key");
    }
    if (!listed)
        fail("lines", "missing");
    std::set<std::string> seen;
    const Json& lines = table["lines"];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string where = "lines[" + std::to_string(i) + "]";
        if (!lines[i].is_object())
            fail(where, "an object is expected");
        // Each line starts as a copy of the defaults, and its own keys overwrite them.
        VoiceLine line = defaults;
        line.name.clear();
        for (const auto& [key, v] : lines[i].items()) {
            const std::string k = where + "." + key;
            if (key == "name") {
                line.name = text(v, k);
                if (!plainName(line.name))
                    fail(k, "a name of letters, digits and \"_\" is expected");
            } else if (key == "words") {
                line.words = text(v, k);
                // size() counts bytes, so a letter that UTF-8 encodes in two bytes uses up two of
                // the 200.
                if (line.words.size() > 200)
                    fail(k, "longer than 200 characters");
            } else if (key == "voice") {
                line.voice = text(v, k);
                if (!voiceName(line.voice))
                    fail(k, "a voice name of letters, digits, \"-\" and \"+\" is expected");
            } else if (key == "speed")
                line.speed = whole(v, k, 80, 450);
            else if (key == "pitch")
                line.pitch = whole(v, k, 0, 99);
            else
                fail(k, "unknown key");
        }
        if (line.name.empty() || line.words.empty())
            fail(where, "a line needs a name and words");
        // Names must be unique because each becomes the name of a returned file.
        if (!seen.insert(line.name).second)
            fail(where + ".name", "\"" + line.name + "\" is listed twice");
        t.lines.push_back(std::move(line));
    }
    return t;
}

std::vector<std::pair<std::string, std::string>> VoiceTable::speak(const std::string& espeak) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The process id keeps concurrent processes apart. Calls within one process share the folder,
    // so they must not overlap: the first to finish removes it.
    const fs::path dir = fs::temp_directory_path() / ("assetgen-voice-" + std::to_string(getpid()));
    fs::create_directories(dir, ec);
    // Removes the folder on return and when a line throws. The error_code overload matters here,
    // as an exception leaving a destructor would end the program.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code e;
            fs::remove_all(dir, e);
        }
    } cleanup{dir};
    std::vector<std::pair<std::string, std::string>> files;
    for (const VoiceLine& line : lines) {
        const fs::path words = dir / (line.name + ".txt"), wav = dir / (line.name + ".wav");
        if (!engine::io::WriteAllText(words.string(), line.words))
            throw RecipeError(line.name + ": cannot write " + words.string());
        // The words travel in a file, not as an argument, so a text that begins with "-" cannot be
        // taken for an option.
        if (!runProgram({espeak, "-v", line.voice, "-s", std::to_string(line.speed), "-p",
                         std::to_string(line.pitch), "-w", wav.string(), "-f", words.string()}))
            throw RecipeError(line.name + ": " + espeak + " failed");
        const auto bytes = engine::io::ReadAllBytes(wav.string());
        if (!bytes)
            throw RecipeError(line.name + ": the synthesiser wrote no sound");
        // Errors from decoding and levelling do not know which line they concern, so its name is
        // put in front.
        try {
            const Pcm levelled = level(readWav(*bytes), rate, peak);
            const auto out = wavBytes(levelled.samples, levelled.rate);
            files.emplace_back(line.name + ".wav", std::string(out.begin(), out.end()));
        } catch (const RecipeError& e) {
            throw RecipeError(line.name + ": " + e.what());
        }
    }
    return files;
}

} // namespace tools::assetgen
