#pragma once
// Starts the replay of a recorded match as a watched match: an ordinary
// match start in Watch mode with the recording's equipment, level and seed.
// The recording becomes the importer's loaded match, the field preloader
// takes its frame rate, the player's match parameters are made from its
// match-begin record (right hand, the recording's seed, Watch), the shared
// extra-arrow count is the recorded one, and the field preload takes the game
// into the shooting scene, where the recording drives the shooter.
//
//   if (auto why = Screens::ReplayStart::start(); !why.empty()) ... // stays where it is
//
// A refusal changes nothing and is logged as one error naming the file or id.
// Main thread only.

#include <string>

namespace Screens {

class ReplayStart {
public:
    // Starts the importer's loaded match. "" when the preload was started;
    // otherwise why not: no loaded match, no match-begin record first, a
    // level or equipment id the tables lack, the tables or the player not
    // read yet, or a level entry already under way.
    static std::string start();
    // Reads and decodes `file` into the importer, then start(). A file that
    // is missing, unreadable or no recording is refused naming the file (the
    // importer logs that refusal).
    static std::string startFile(const std::string& file);
};

} // namespace Screens
