/*
 * Checks how the engine settings are parsed from JSON text and how the reader fetches them from
 * the packaged file in the streaming root. The text tests call parse directly. The fixture tests
 * start ReadCfg on a component, step its world so the routine can run, and then look at which
 * callback left a value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "src/data/EngineCfgReader.h"

namespace datatest {
namespace {

using Tarvo::Data::EngineCfg;
using Tarvo::Data::EngineCfgReader;

// The text opens with the three bytes EF BB BF, a UTF-8 byte order mark, which parse has to accept
// before the brace.
TEST(EngineCfgText, KeysAreExactAndExtrasIgnored) {
    std::string error;
    auto cfg = EngineCfgReader::parse(
        "\xEF\xBB\xBF{\"CfgVersionCode\": 7, \"ResVersionCode\": 3, \"FrameRate\": 60,"
        " \"SavePowerFR\": 30, \"VersionName\": \"1.2\", \"abtest\": 4, \"Extra\": [1]}",
        error);
    ASSERT_NE(cfg, nullptr) << error;
    EXPECT_EQ(cfg->CfgVersionCode, 7);
    EXPECT_EQ(cfg->ResVersionCode, 3);
    EXPECT_EQ(cfg->FrameRate, 60);
    EXPECT_EQ(cfg->SavePowerFR, 30);
    EXPECT_EQ(cfg->VersionName, "1.2");
    EXPECT_EQ(cfg->ABTest, 0); // "abtest" is not "ABTest": no A/B test
}

TEST(EngineCfgText, TextThatIsNotAnObjectGivesNoRecord) {
    // The cases are empty text, an array, an object cut off after its key, and a bare number; the
    // array and the number are valid JSON and still refused.
    for (const char* text : {"", "[1, 2]", "{\"ABTest\": ", "12"}) {
        std::string error;
        EXPECT_EQ(EngineCfgReader::parse(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

class Host : public engine::Behaviour {};

struct ReaderFixture : DataFixture {
    engine::World world;
    Host* host = nullptr;
    std::shared_ptr<EngineCfg> delivered;
    std::optional<std::string> failure;

    void SetUp() override {
        DataFixture::SetUp();
        world.scenes().add("Splash", [](engine::Scene&) {});
        world.scenes().load("Splash");
        host = &engine::GameObject::create("Global").add<Host>();
    }
    void read(engine::Component* worker) {
        EngineCfgReader::instance()->ReadCfg(
            worker, [this](std::shared_ptr<EngineCfg> cfg) { delivered = std::move(cfg); },
            [this](const std::string& reason) { failure = reason; });
        // ReadCfg works on a routine, so the callbacks may not have run when it returns; the steps
        // give it frames to finish in.
        for (int i = 0; i < 3; ++i)
            world.step();
    }
    fs::path file() const { return streamingRoot() / EngineCfgReader::kConfigFile; }
};

TEST_F(ReaderFixture, ReadsThePackagedFileOnARoutine) {
    writeText(file(), "{\"ABTest\": 2, \"FrameRate\": 45}");
    writeText(persistRoot() / EngineCfgReader::kConfigFile, "{\"ABTest\": 9}"); // never read
    read(host);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->ABTest, 2);
    EXPECT_EQ(delivered->FrameRate, 45);
    EXPECT_FALSE(failure);
}

TEST_F(ReaderFixture, MissingOrBrokenFileIsLoggedAndReportedWithoutARecord) {
    for (const char* text : {static_cast<const char*>(nullptr), "{broken"}) {
        // The null entry writes nothing, and since the fixture emptied the root the first round
        // meets a missing file; the second meets broken JSON.
        if (text)
            writeText(file(), text);
        engine::log::Capture log;
        failure.reset();
        read(host);
        EXPECT_EQ(delivered, nullptr);
        ASSERT_TRUE(failure);
        EXPECT_TRUE(log.contains(file().string()));
    }
}

TEST_F(ReaderFixture, NoWorkerMeansNoReadAndNoCallback) {
    // The file is present and holds a valid object, so the silence comes from the null worker
    // alone.
    writeText(file(), "{}");
    read(nullptr);
    EXPECT_EQ(delivered, nullptr);
    EXPECT_FALSE(failure);
}

} // namespace
} // namespace datatest
