#pragma once
// The voice lines: a readable table of the words each line says, spoken at
// build time by the espeak-ng speech synthesiser and levelled here.
//
//   { "voice": "en-us", "speed": 150, "pitch": 50, "peak": 0.9, "rate": 22050,
//     "lines": [ { "name": "VO_1", "words": "One" },
//                { "name": "VO_SCREAM", "words": "Aaah!", "pitch": 90, "speed": 220, "voice": "en-us+f3" } ]
//                }
//
// A name is letters, digits and "_" and gives the file <name>.wav; the words
// go to the synthesiser as a text file, never through a shell.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Json.h"

namespace tools::assetgen {

struct VoiceLine {
    std::string name, words, voice;
    int32_t speed = 150, pitch = 50;
};

struct VoiceTable {
    int32_t rate = 22050;
    double peak = 0.9;
    std::vector<VoiceLine> lines;

    // Throws RecipeError naming the line and key.
    static VoiceTable parse(const engine::io::json::Json& table);
    // (file name, WAV bytes) of every line, spoken by the program at `espeak`.
    // Throws RecipeError naming the line when the synthesiser fails.
    std::vector<std::pair<std::string, std::string>> speak(const std::string& espeak) const;
};

} // namespace tools::assetgen
