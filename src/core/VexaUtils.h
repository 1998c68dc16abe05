#pragma once
// Static helpers on the scene graph, interface rectangles, scene jumps and
// asset names. An absent argument means "do nothing" unless stated.

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace Tarvo::FSM {
class GamePlayFSM;
}

class VexaUtils {
public:
    // --- texts and asset names ---

    // The text after the last '/', with every ".ab" removed.
    static std::string getAssetName(std::string_view part_path);
    // True for an absent or empty text, or "none" in any letter case.
    static bool isNullOrEmprty(std::string_view s);
    static bool isNullOrEmprty(const char* s) { return !s || isNullOrEmprty(std::string_view(s)); }
    // "x,y,z" to a vector; a missing or unparsable part gives 0.
    static glm::vec3 toVec3(std::string_view strVec3);
    // Split at `charSp`: with exactly two parts, the second (findAssetName) or
    // the first (findDefaultHandle); otherwise none.
    static std::optional<std::string> findAssetName(std::string_view s, char charSp = '@');
    static std::optional<std::string> findDefaultHandle(std::string_view s, char charSp = '@');

    // --- scenes ---

    // Announces a scene change (LevelChanged from `cur` to `target`) to the
    // game-play state machine; nothing without a machine or with an empty target.
    static void JumpToScene(Tarvo::FSM::GamePlayFSM* gameplay, const std::string& cur, const std::string& target);
};
