/*
 * Checks that AnimationClip builds a clip from JSON text or a file, and that bad input gives null
 * plus a logged error instead of a partly filled clip. The second argument of parse() is a label
 * for the source that turns up in the error. A log::Capture is created before the calls whose
 * messages it checks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(AnimationClip, ParsesTheJsonForm) {
    auto clip = AnimationClip::parse(R"({
        "name": "pull", "wrapMode": "ClampForever",
        "curves": [
            {"path": "Bow/String", "property": "localPosition.z", "keys": [[0, 0], [0.5, -0.3]]},
            {"property": "active", "keys": [[0, 1, 0, null], [0.75, 0]]}
        ],
        "events": [
            {"time": 0.4, "function": "PlaySound", "arg": "se_pull"},
            {"time": 0.1, "function": "Count", "arg": 3},
            {"time": 0.2, "function": "Scale", "arg": 0.5},
            {"time": 0.3, "function": "Anim_OnIdle"}
        ]})",
                                     "test");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "pull");
    EXPECT_EQ(clip->wrapMode(), WrapMode::ClampForever);
    // No length is given, so the longer curve decides: 0.75 from "active", not 0.5 from
    // "Bow/String".
    EXPECT_EQ(clip->length(), 0.75f);  // the latest key
    ASSERT_EQ(clip->curves().size(), 2u);
    EXPECT_EQ(clip->curves()[0].path, "Bow/String");
    // A curve without a path gets an empty one, which stands for the object itself.
    EXPECT_EQ(clip->curves()[1].path, "");
    ASSERT_EQ(clip->events().size(), 4u);
    EXPECT_EQ(clip->events()[0].function, "Count");  // sorted by time
    // The kind of JSON number picks the type held: 3 is an int and 0.5 a float. std::get throws if
    // the other type is held, so this checks the type as well as the value.
    EXPECT_EQ(std::get<int>(clip->events()[0].arg), 3);
    EXPECT_EQ(std::get<float>(clip->events()[1].arg), 0.5f);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(clip->events()[2].arg));
    EXPECT_EQ(std::get<std::string>(clip->events()[3].arg), "se_pull");

    // A length that is given stands even without curves.
    auto fixed = AnimationClip::parse(R"({"name": "idle", "length": 2, "wrapMode": "Loop"})", "test");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->length(), 2.0f);
    EXPECT_EQ(AnimationClip::parse(R"({"name": "x"})", "test")->wrapMode(), WrapMode::Once);
}

TEST(AnimationClip, MalformedClipsAreRejectedWithAClearError) {
    struct Case {
        // A fragment the error must contain. For faults inside an array it includes the index,
        // counted from 0, so that an author can find the entry.
        const char* json;
        const char* says;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "JSON object"},
        {R"({"length": 1})", "\"name\""},
        {R"({"name": "a", "wrapMode": "PingPong"})", "wrapMode"},
        {R"({"name": "a", "length": -1})", "length"},
        {R"({"name": "a", "curves": [{"keys": [[0, 1]]}]})", "curve 0: \"property\""},
        {R"({"name": "a", "curves": [{"property": "active", "keys": [[0]]}]})", "curve 0: key 0"},
        {R"({"name": "a", "events": [{"time": 1}]})", "event 0: \"function\""},
        {R"({"name": "a", "events": [{"time": 1, "function": "f", "arg": [1]}]})", "\"arg\""},
        {R"({"name": "a", "events": {"time": 1}})", "\"events\" must be an array"},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so the count below covers that one parse: a bad clip gives a
        // single error, not a chain of them.
        log::Capture cap;
        EXPECT_EQ(AnimationClip::parse(c.json, "fixture.anim.json"), nullptr) << c.json;
        EXPECT_EQ(cap.count(log::Level::Error), 1) << c.json;
        EXPECT_TRUE(cap.contains("fixture.anim.json")) << c.json;
        EXPECT_TRUE(cap.contains(c.says)) << c.json << " / " << (cap.entries().empty() ? "" : cap.entries()[0].text);
    }
}

TEST(AnimationClip, LoadsAFileAndReportsAMissingOne) {
    const std::string path = std::string(GAME_BINARY_DIR) + "/anim_test_clip.anim.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadFile() opens it.
    std::ofstream(path) << R"({"name": "Hit", "curves": [{"property": "localScale.x", "keys": [[0, 1], [0.2, 2]]}]})";
    auto clip = AnimationClip::loadFile(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length(), 0.2f);
    log::Capture cap;
    EXPECT_EQ(AnimationClip::loadFile(path + ".missing"), nullptr);
    EXPECT_TRUE(cap.contains("cannot open"));
}

}  // namespace
}  // namespace engine
