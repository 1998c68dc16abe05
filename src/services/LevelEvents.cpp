/*
 * Passes level events to the publisher's native library. Each method asks entry for a function
 * pointer by name, with the matching signature from brn, and calls it only if one was found;
 * nothing is returned to the caller, so a dropped event shows only in the log.
 */
#include "src/services/LevelEvents.h"

#include "engine/base/Log.h"
#include "engine/device/NativeLibrary.h"
#include "engine/device/PublisherSdkStub.h"

namespace {

namespace brn = engine::device::brn;

// The entry point of that name, looked up at each call so that a library
// provided later (a test's fake) is the one called.
template <class F> F entry(const char* name) {
    // A library that does not open and a name that is not found both end as a null function, so
    // one check covers them.
    auto library = engine::device::NativeLibrary::Open(engine::device::PublisherSdkStub::kLibraryName);
    F function = library ? library->FindAs<F>(name) : nullptr;
    if (!function)
        engine::log::error(std::string("LevelEvents: no entry point ") + name +
                           "; the level event is dropped");
    return function;
}

} // namespace

void LevelEvents::LevelStart(int level) {
    if (auto f = entry<brn::LevelStart>("brnLevelStart"))
        f(level);
}

void LevelEvents::LevelFinish(int level, int moves, int score, int star, int curLevelSkill, int skillLv,
                              const std::string& screenInfo) {
    if (auto f = entry<brn::LevelFinish>("brnLevelFinish"))
        f(level, moves, score, star, curLevelSkill, skillLv, screenInfo.c_str());
}

void LevelEvents::LevelFail(int level, int curLevelSkill, int skillLv, const std::string& screenInfo) {
    // Fail and quit share the LevelEnd signature; only the entry point's name tells them apart.
    if (auto f = entry<brn::LevelEnd>("brnLevelFail"))
        f(level, curLevelSkill, skillLv, screenInfo.c_str());
}

void LevelEvents::LevelQuit(int level, int curLevelSkill, int skillLv, const std::string& screenInfo) {
    if (auto f = entry<brn::LevelEnd>("brnLevelQuit"))
        f(level, curLevelSkill, skillLv, screenInfo.c_str());
}
