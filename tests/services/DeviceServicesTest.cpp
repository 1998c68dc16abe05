/*
 * Tests the services that deal with the device: the stored identity, the hardware grade, vibration
 * and crash reporting. Files go to a temporary folder, and where a service has no other visible
 * result, the captured log is the evidence. Quality level, log level and terminate handler are
 * global to the process; the tests that raise the log level put it back before they check.
 */
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Paths.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/data/MessageDigest_Algorithm.h"
#include "src/services/CrashReportMgr.h"
#include "src/services/DetectHardware.h"
#include "src/services/UniqueGUID.h"
#include "src/services/VibratorManager.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::device::GraphicsDeviceType;

// Binary mode keeps the bytes as they are on disk, so sizes and hashes match on any platform. A
// file that cannot be opened gives an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The whole string must match: exactly 32 digits, lower case only.
bool isMd5Hex(const std::string& s) {
    return std::regex_match(s, std::regex("[0-9a-f]{32}"));
}

// The file holds a random GUID (version 4, hence the fixed 4 and the 8, 9, a or b in the pattern),
// and callers get the MD5 of that text. Creating the object writes nothing; the first request
// does. The inner block ends the first object, so equal identities afterwards must come from the
// file.
TEST(UniqueGUID, MadeOnFirstUseKeptAcrossRunsAndNewAfterDeletion) {
    TempDir dir;
    const std::string path = (dir / "id.bin").string();
    std::string first;
    {
        UniqueGUID run(path);
        EXPECT_FALSE(run.isExist());
        first = run.getUniqueIdetify();
        EXPECT_TRUE(run.isExist());
        EXPECT_EQ(run.getUniqueIdetify(), first);
    }
    const std::string text = readAll(path);
    EXPECT_TRUE(std::regex_match(
        text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << text;
    EXPECT_TRUE(isMd5Hex(first));
    EXPECT_EQ(first, Tarvo::Data::MessageDigest_Algorithm::getMd5Hash(text)); // never the GUID itself
    EXPECT_EQ(UniqueGUID(path).getUniqueIdetify(), first);                    // the next run
    fs::remove(path);
    const std::string renewed = UniqueGUID(path).getUniqueIdetify();
    EXPECT_NE(renewed, first);
    EXPECT_TRUE(isMd5Hex(renewed));
    EXPECT_NE(UniqueGUID::NewGuid(), UniqueGUID::NewGuid());
}

TEST(UniqueGUID, AnEmptyFileIsAbsentAndUnusableFilesGiveAnIdentityForTheRun) {
    TempDir dir;
    std::ofstream(dir / "empty.bin").close();
    UniqueGUID empty((dir / "empty.bin").string());
    EXPECT_TRUE(isMd5Hex(empty.getUniqueIdetify()));
    // A fresh GUID has replaced the empty content: 32 digits and 4 hyphens make 36 characters.
    EXPECT_EQ(readAll(dir / "empty.bin").size(), 36u);

    fs::create_directories(dir / "dir.bin"); // exists, cannot be read
    std::ofstream(dir / "file").close();     // a file where the folder should be: cannot be written
    // One path fails on reading, the other on writing. Either way the object must keep a single
    // identity in memory and log the trouble once, although it is asked twice.
    for (const fs::path& p : {dir / "dir.bin", dir / "file" / "id.bin"}) {
        engine::log::Capture cap;
        UniqueGUID broken(p.string());
        const std::string id = broken.getUniqueIdetify();
        EXPECT_TRUE(isMd5Hex(id)) << p;
        EXPECT_EQ(broken.getUniqueIdetify(), id) << p;
        EXPECT_EQ(std::count_if(cap.entries().begin(), cap.entries().end(),
                                [](const auto& e) { return e.text.find("identity") != std::string::npos; }),
                  1)
            << p;
    }
}

TEST(DetectHardware, ScoresGradesAndTheirLooks) {
    struct Case {
        GraphicsDeviceType api;
        int32_t memMb, mhz, score;
        End_Device grade;
    };
    // The rows fit a sum of the interface's points, one point per full 256 MB and one per full
    // 1024 MHz. OpenGLES2 with 512 MB and 1500 MHz gives 1 + 2 + 1 = 4; with 1024 MB and 3072 MHz
    // it gives 1 + 4 + 3 = 8. Partial steps count nothing, as 255 MB and 1023 MHz show. A score of
    // 7 is still MiddleEnd, 8 is HighEnd.
    const Case cases[] = {
        {GraphicsDeviceType::OpenGLES3, 2048, 2000, 12, End_Device::HighEnd},
        {GraphicsDeviceType::OpenGLES2, 512, 1500, 4, End_Device::LowEnd},
        {GraphicsDeviceType::Vulkan, 0, 0, 6, End_Device::MiddleEnd}, // the interface alone
        {GraphicsDeviceType::OpenGLES2, 1024, 3072, 8, End_Device::HighEnd},
        {GraphicsDeviceType::Metal, 256, 1023, 7, End_Device::MiddleEnd},
        {GraphicsDeviceType::OpenGLCore, -512, -2000, 10, End_Device::HighEnd}, // negatives count as 0
        {GraphicsDeviceType::Null, 1024, 2048, 6, End_Device::MiddleEnd}, // headless: memory and frequency
        {GraphicsDeviceType::Direct3D12, 255, 0, 10, End_Device::HighEnd},
    };
    for (const Case& c : cases) {
        DetectHardware hw({c.api, c.memMb, c.mhz});
        EXPECT_EQ(hw.gpu.score(), c.score) << c.memMb << " " << c.mhz;
        EXPECT_EQ(hw.performance, c.grade) << c.score;
        // Constructing the object already applies the grade to the global quality setting.
        EXPECT_EQ(engine::QualitySettings::getQualityLevel(), static_cast<int>(c.grade)) << c.score;
    }
    const int n = static_cast<int>(engine::QualitySettings::names().size());
    struct Looks {
        End_Device grade;
        int32_t quality;
        Tarvo::Material_Feature m;
        Tarvo::Shadow_Feature s;
        bool lit;
    };
    // The quality is an index into the engine's level names, so the best grade takes n - 1, the
    // last valid one. With six names the three grades would give 0, 3 and 5.
    const Looks looks[] = {
        {End_Device::LowEnd, 0, Tarvo::Material_Feature::MOBILEDIFF, Tarvo::Shadow_Feature::Disable_Shadow,
         false},
        {End_Device::MiddleEnd, n / 2, Tarvo::Material_Feature::MOBILESPEC,
         Tarvo::Shadow_Feature::Hard_Shadow, true},
        {End_Device::HighEnd, n - 1, Tarvo::Material_Feature::PBR, Tarvo::Shadow_Feature::Soft_Shadow, true},
    };
    for (const Looks& l : looks) {
        DetectHardware hw(engine::device::HardwareInfo{});
        // Setting the grade by hand separates the looks from the scoring; they are worked out from
        // the current grade when asked, not fixed at construction.
        hw.performance = l.grade;
        EXPECT_EQ(hw.quality(), l.quality);
        EXPECT_EQ(hw.m_feature(), l.m);
        EXPECT_EQ(hw.s_feature(), l.s);
        EXPECT_EQ(hw.l_feature() == Tarvo::Runtime_light::Enable, l.lit);
        EXPECT_EQ(hw.f_feature() == Tarvo::Fog_Feature::Enable, l.lit);
        const Tarvo::IHardwareFeature& seam = hw;
        EXPECT_EQ(seam.m_feature(), l.m);
    }
}

TEST(Vibrator, VibratesOnlyWhileSwitchedOn) {
    engine::World world;
    world.scenes().add("S", [](engine::Scene&) {});
    world.scenes().load("S");
    IVibrator* v = VibratorManager::obtain();
    ASSERT_EQ(v, VibratorManager::obtain());
    const auto level = engine::log::level();
    // The vibration line is logged at a low level, so the threshold is lowered to let the capture
    // see it. The three durations differ, so the log tells which call got through.
    engine::log::setLevel(engine::log::Level::Debug);
    engine::log::Capture cap;
    v->OnVibrate(66);
    VibratorAndroid::Instance()->isVibration = false;
    v->OnVibrate(77);
    VibratorDefault().OnVibrate(88);
    engine::log::setLevel(level);
    EXPECT_TRUE(cap.contains("vibrate 66 ms"));
    EXPECT_FALSE(cap.contains("77"));
    EXPECT_FALSE(cap.contains("88"));
}

// Two components on two objects must start the reporter once. It belongs to the process, so it is
// still initialized after the inner block has destroyed the world and both components.
TEST(CrashReportMgr, StartsTheReporterOnceAndNeverShowsTheApplicationId) {
    TempDir dir;
    ASSERT_TRUE(engine::device::Paths::Configure(dir.path(), dir / "content"));
    const auto level = engine::log::level();
    engine::log::setLevel(engine::log::Level::Debug);
    engine::log::Capture cap;
    // Taken before any component exists, to compare with the handler in place afterwards.
    const std::terminate_handler before = std::get_terminate();
    {
        engine::World world;
        world.scenes().add("S", [](engine::Scene&) {});
        world.scenes().load("S");
        engine::GameObject::create("A").add<CrashReportMgr>();
        engine::GameObject::create("B").add<CrashReportMgr>();
    }
    engine::log::setLevel(level);
    EXPECT_TRUE(engine::device::CrashReporter::Initialized());
    EXPECT_NE(std::get_terminate(), before); // its handlers are installed
    EXPECT_EQ(std::count_if(
                  cap.entries().begin(), cap.entries().end(),
                  [](const auto& e) { return e.text.find("crash reporting started") != std::string::npos; }),
              1);
    // Writes a real report, so the search for the id covers the file on disk as well as the log
    // lines.
    const auto report = engine::device::CrashReporter::ReportFailure("test", "a reason");
    ASSERT_TRUE(report);
    EXPECT_EQ(readAll(*report).find(CrashReportMgr::ApplicationId), std::string::npos);
    for (const auto& e : cap.entries())
        EXPECT_EQ(e.text.find(CrashReportMgr::ApplicationId), std::string::npos) << e.text;
}

} // namespace
