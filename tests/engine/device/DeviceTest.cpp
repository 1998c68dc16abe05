/*
 * Covers the device layer: folders, system information, clock, hardware, vibration, the Android
 * bridge, network, crash reports, and how Device::Attach joins them to a World. Much of this layer
 * is static state shared by the process, so several tests install a handler, source or override
 * and clear it before they end. The crash tests let a forked child die and read the report it
 * leaves in the parent's temporary folder.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <regex>
#include <thread>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Clock.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Device.h"
#include "engine/device/Hardware.h"
#include "engine/device/Network.h"
#include "engine/device/Paths.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Vibrator.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"

using namespace engine::device;
namespace io = engine::io;

TEST(Paths, ConfiguredFoldersAreKeptAndCreated) {
    TempDir dir;
    // Neither "data" nor "nested" exists yet, so Configure has to create the parent folder too.
    ASSERT_TRUE(Paths::Configure(dir / "data" / "nested", dir / "content"));
    EXPECT_EQ(Paths::PersistentDataPath(), (dir / "data" / "nested").string());
    EXPECT_TRUE(io::DirectoryExists(Paths::PersistentDataPath()));
    EXPECT_EQ(Paths::StreamingAssetsPath(), (dir / "content").string());
    EXPECT_EQ(Paths::PersistentPath("usr.bin"), (dir / "data" / "nested" / "usr.bin").string());
    // A slash is added only where one is needed, an absolute second part replaces the first, and
    // an empty first part adds nothing.
    EXPECT_EQ(Paths::Combine("a/", "b"), "a/b");
    EXPECT_EQ(Paths::Combine("a", "/abs"), "/abs");
    EXPECT_EQ(Paths::Combine("", "b"), "b");
}

TEST(Paths, DefaultFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv; later saved only tells
    // whether the variable has to be set or removed.
    const std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), std::filesystem::path("/tmp/xdg-test/tarvo-archery"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1); // the XDG rules ignore relative paths
    EXPECT_NE(Paths::DefaultPersistentDataPath().string().find(".local/share/tarvo-archery"),
              std::string::npos);
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(SystemInfo, PlatformLanguageAndIdentifier) {
    EXPECT_EQ(static_cast<int>(SystemInfo::Platform()), 11);
    // The cases cover a locale with and without an encoding, a list with a colon, and a modifier
    // after @. For Chinese the region decides between simplified and traditional; "C" and "POSIX"
    // count as English, and an unknown language code gives Unknown.
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"en_GB:fr", SystemLanguage::English},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemInfo::LanguageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_STREQ(SystemInfo::LanguageName(SystemLanguage::English), "English");
    // The value 40 has no case in the locale table but must still give the same name as
    // ChineseSimplified.
    EXPECT_STREQ(SystemInfo::LanguageName(static_cast<SystemLanguage>(40)), "ChineseSimplified");
    EXPECT_STREQ(SystemInfo::LanguageName(SystemLanguage::Unknown), "Unknown");
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    // A second call must return the same identifier, so it can't be made at random for each call.
    EXPECT_EQ(id, SystemInfo::DeviceUniqueIdentifier());
}

TEST(Clock, TicksAndCalendarText) {
    // A tick is 100 ns, counted from the start of year 1. The 1664403200000 ms are multiplied by
    // 10000 and added to the ticks of the Unix epoch, 621355968000000000, which gives exactly
    // 638000000000000000.
    Clock::SetUtcNowSource([] { return Clock::FromUnixMilliseconds(1664403200000); });
    EXPECT_EQ(Clock::UtcNowTicks(), 638000000000000000);
    // An empty function brings back the real clock, which must be later than the fixed moment used
    // above.
    Clock::SetUtcNowSource({});
    const auto real = Clock::UtcNowTicks();
    EXPECT_GT(real, 638000000000000000);
    // The second argument is an offset in hours: 22:13:20 UTC on the 28th becomes 06:13:20 on the
    // 29th.
    EXPECT_EQ(Clock::FormatTicks(638000000000000000, 8), "2022-09-29 06:13:20");
    EXPECT_EQ(Clock::FormatTicks(0), "0001-01-01 00:00:00");
    EXPECT_EQ(Clock::FormatTicks(Clock::kMaxTicks), "9999-12-31 23:59:59");
    // One tick before 1970 still belongs to the last second of 1969, because fractions of a second
    // are cut off and not rounded.
    EXPECT_EQ(Clock::FormatTicks(Clock::kUnixEpochTicks - 1), "1969-12-31 23:59:59");
    EXPECT_FALSE(Clock::FormatTicks(-1).has_value());
    // The range is checked after the offset is added: the last valid tick plus 8 hours and the
    // first one minus 8 hours both give no text.
    EXPECT_FALSE(Clock::FormatTicks(Clock::kMaxTicks, 8).has_value());
    EXPECT_FALSE(Clock::FormatTicks(0, -8).has_value());
    const auto t0 = Clock::TickCountMs();
    EXPECT_GE(Clock::TickCountMs(), t0);
}

TEST(Hardware, HeadlessProbeHasNoGraphics) {
    const HardwareInfo info = Hardware::Probe();
    EXPECT_EQ(info.graphicsDeviceType, GraphicsDeviceType::Null);
    EXPECT_EQ(info.graphicsMemoryMb, 0);
    // Zero is accepted, so the test also passes on a machine where no frequency can be read.
    EXPECT_GE(info.processorFrequencyMhz, 0);
}

TEST(Vibrator, LogsAtDebugLevel) {
    engine::log::Capture cap;
    Vibrator::Vibrate(66);
    EXPECT_EQ(cap.count(engine::log::Level::Debug), 1);
    EXPECT_TRUE(cap.contains("66 ms"));
}

TEST(AndroidBridge, TerminateRunsTheQuitRoadOthersAreRefused) {
    int quits = 0;
    AndroidBridge::SetQuitHandler([&quits] { ++quits; });
    engine::log::Capture cap;
    EXPECT_TRUE(AndroidBridge::CallStatic(AndroidBridge::Current().hostClass, "terminateProcess"));
    EXPECT_FALSE(AndroidBridge::CallStatic(AndroidBridge::Current().hostClass, "executeGLThreadJobs"));
    // The accepted call is a pair of class and method. With a new pair set, the earlier one is
    // refused, so quits ends at 2: one call before the change and one after.
    AndroidBridge::Configure({"my.Host", "stop"});
    EXPECT_FALSE(AndroidBridge::CallStatic("org.tarvo.lib.HostHelper", "terminateProcess"));
    EXPECT_TRUE(AndroidBridge::CallStatic("my.Host", "stop"));
    EXPECT_EQ(quits, 2);
    // The bridge is static, and the Device test below calls terminateProcess on the current host
    // class again, so the custom pair must not stay in place.
    AndroidBridge::Configure({});
    AndroidBridge::SetQuitHandler({});
}

TEST(Network, ReachabilityOverrideAndUrlSchemes) {
    Network::OverrideReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    // An empty override returns to probing. What the probe finds depends on the machine, so only
    // the carrier answer is ruled out.
    Network::OverrideReachability(std::nullopt);
    const auto probed = Network::Reachability();
    EXPECT_NE(probed, NetworkReachability::ReachableViaCarrierDataNetwork);

    std::vector<std::string> opened;
    // The handler stands in for the real opener, so no browser starts and the accepted addresses
    // can be counted.
    UrlOpener::SetHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::log::Capture cap;
    EXPECT_TRUE(UrlOpener::Open("https://example.org/privacy"));
    // The scheme is compared without regard to case. The file and javascript addresses are refused
    // before they reach the handler, so only two are recorded.
    EXPECT_TRUE(UrlOpener::Open("HTTP://example.org"));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)"));
    EXPECT_EQ(opened.size(), 2u);
    UrlOpener::SetHandler({});
}

TEST(CrashReporter, ReportsAreFilesWithoutTheApplicationId) {
    TempDir dir;
    CrashReporter::Initialize({"secret-app-id", dir / "reports"});
    // Starts after Initialize, so the check at the end covers what is logged while the reports are
    // written.
    engine::log::Capture cap;
    auto file = CrashReporter::ReportFailure("Read Assetbundle in APK Error", "no such file", "");
    ASSERT_TRUE(file.has_value());
    const std::string text = *io::ReadAllText(*file);
    EXPECT_NE(text.find("name: Read Assetbundle in APK Error"), std::string::npos);
    EXPECT_NE(text.find("reason: no such file"), std::string::npos);
    auto second = CrashReporter::ReportException(std::runtime_error("disk full"));
    ASSERT_TRUE(second.has_value());
    // Two reports made in quick succession must get separate files, or the second would overwrite
    // the first.
    EXPECT_NE(*second, *file);
    EXPECT_NE(io::ReadAllText(*second)->find("disk full"), std::string::npos);
    for (const auto& f : io::ListFiles(dir / "reports"))
        EXPECT_EQ(io::ReadAllText(f)->find("secret-app-id"), std::string::npos);
    for (const auto& e : cap.entries())
        EXPECT_EQ(e.text.find("secret-app-id"), std::string::npos);
}

TEST(CrashReporterDeathTest, FatalSignalLeavesAReport) {
    GTEST_FLAG_SET(death_test_style, "fast"); // a fork: the child writes into this test's folder
    TempDir dir;
    // The child must still die of SIGSEGV after its handler has written the report. A handler that
    // ended the process with an ordinary exit would fail this check.
    EXPECT_EXIT(
        {
            CrashReporter::Initialize({"id", dir / "reports"});
            CrashReporter::InstallHandlers();
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    // Read in the parent: the fork shares the folder's path, and a child killed by a signal runs
    // no destructors that could remove it.
    auto files = io::ListFiles(dir / "reports", "crash-signal-*.txt");
    ASSERT_EQ(files.size(), 1u);
    // 11 is the number of SIGSEGV on Linux.
    EXPECT_NE(io::ReadAllText(files[0])->find("kind: signal\nname: 11"), std::string::npos);
}

TEST(CrashReporterDeathTest, UnhandledExceptionLeavesAReport) {
    GTEST_FLAG_SET(death_test_style, "fast"); // a fork: the child writes into this test's folder
    TempDir dir;
    // An exception that leaves a thread's function calls std::terminate, so join() never returns
    // in the child.
    EXPECT_DEATH(
        {
            CrashReporter::Initialize({"id", dir / "reports"});
            CrashReporter::InstallHandlers();
            std::thread([] { throw std::logic_error("boom"); }).join();
        },
        "");
    // This pattern also matches the crash-signal files of the test above, so a single match means
    // that the death did not leave a second report for the signal.
    auto files = io::ListFiles(dir / "reports", "crash-*.txt");
    ASSERT_EQ(files.size(), 1u);
    const std::string text = *io::ReadAllText(files[0]);
    EXPECT_NE(text.find("name: Unhandled exception"), std::string::npos);
    EXPECT_NE(text.find("reason: boom"), std::string::npos);
}

TEST(Device, AttachFillsTheApplicationAndTerminateQuitsTheWorld) {
    TempDir dir;
    // The folders are set before Attach, which hands them to the world's application.
    ASSERT_TRUE(Paths::Configure(dir / "data", dir / "content"));
    engine::World world;
    Device::Attach(world);
    EXPECT_EQ(world.application().persistentDataPath(), (dir / "data").string());
    EXPECT_EQ(world.application().streamingAssetsPath(), (dir / "content").string());
    EXPECT_EQ(world.application().language(), SystemInfo::LanguageName(SystemInfo::Language()));
    engine::log::Capture cap;
    // No quit handler is set here, so it is Attach that connects the bridge to the world. The call
    // only requests the quit, with exit code 0, and the process goes on.
    EXPECT_TRUE(AndroidBridge::CallStatic(AndroidBridge::Current().hostClass, "terminateProcess"));
    EXPECT_TRUE(world.application().quitRequested());
    EXPECT_EQ(world.application().exitCode(), 0);
}
