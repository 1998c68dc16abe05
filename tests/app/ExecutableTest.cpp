// The executable itself, run as a player would start it.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "src/data/Crypto.h"
#include "src/data/DataFolder.h"
#include "src/data/LocalIOManager.h"
#include "src/data/LocalUserManager.h"
#include "src/data/proto/VexaProtobuf.h"
#include "src/services/WatchMatchImporter.h"
#include "tools/tablec/TableCompiler.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code = -1;
    std::string out; // stdout and stderr together
    std::string err; // stderr alone
};

// Runs the game headless for `frames` frames on `dataDir`, with `env` before
// the command and `args` after it.
GameRun runGame(const fs::path& dataDir, int frames, const std::string& env = "",
                const std::string& args = "", bool headless = true) {
    const fs::path errFile = dataDir.parent_path() / "stderr.txt";
    const std::string cmd = env + " '" ARCHERY_EXE "'" + (headless ? " --headless" : "") + " --frames " +
                            std::to_string(frames) + " --data-dir '" + dataDir.string() + "' " + args +
                            " 2>'" + errFile.string() + "'";
    GameRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        r.out.append(buf, n);
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

// The last line of a text, line ends removed.
std::string lastLine(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// Every path below folder, sorted.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        all.push_back(e.path().lexically_relative(folder).string());
    std::sort(all.begin(), all.end());
    return all;
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tarvo-exe-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(ExecutableTest, HeadlessRunsInstallOnceAndSaveThePlayer) {
    GameRun first = runGame(root / "data", 600);
    ASSERT_EQ(first.code, 0) << first.err;
    // Every table is read on the worker (and named once with its row count);
    // whether "cred" makes it back before the last frame depends on the machine.
    EXPECT_NE(first.err.find("data: BowCfgProxy: "), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("data: TerroristProxy: 1 rows"), std::string::npos) << first.err;
    for (const char* f : {"tag.bin", "salt.bin", "usr.bin", "ReadWritePath/Config/Engine.cfg"})
        EXPECT_TRUE(fs::exists(root / "data" / f)) << f;

    GameRun second = runGame(root / "data", 120);
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.err.find("nothing to install"), std::string::npos);
    EXPECT_EQ(second.err.find("[error]"), std::string::npos) << second.err;
}

TEST_F(ExecutableTest, BrokenEngineConfigExitsNonZeroWithOneLine) {
    fs::copy(GAME_STREAMING_DIR, root / "streaming", fs::copy_options::recursive);
    std::ofstream(root / "streaming/ReadWritePath/Config/Engine.cfg", std::ios::trunc) << "not json";
    GameRun r = runGame(root / "data", 600, "GAME_STREAMING_ASSETS='" + (root / "streaming").string() + "'");
    EXPECT_NE(r.code, 0);
    // The last line says why, naming the file.
    const std::string last = lastLine(r.err);
    EXPECT_EQ(last.rfind("error: ", 0), 0u) << r.err;
    EXPECT_NE(last.find("Engine.cfg"), std::string::npos) << last;
}

// The first level's field: five rounds of the ring target at 30 m, and the
// gold treasure registered beside them.
TEST_F(ExecutableTest, TargetsProbeListsTheRoundsOfAFieldRowAndExits) {
    GameRun r = runGame(root / "data", 600, "", "--targets-probe 3");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("targets: field 3: 10 targets, 5 rounds, depths 25 to 50"), std::string::npos)
        << r.err;
    for (const char* round : {"0: 10001 RingTarget z 25", "1: 10002 RingTarget z 30",
                              "3: 10004 RingTarget_Move z 35", "4: 10005 RingTarget z 40"})
        EXPECT_NE(r.err.find(std::string("targets-probe: round ") + round), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("targets-probe: marks: 30 cmsdistancesign@30 z 30"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;

    GameRun bad = runGame(root / "data", 600, "", "--targets-probe 99");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("targets-probe: no field row 99"), std::string::npos) << bad.err;
}

TEST_F(ExecutableTest, GradeFixesTheDeviceGradeAndRefusesOtherValues) {
    for (const auto& [name, grade] : {std::pair{"low", "0"}, std::pair{"high", "2"}}) {
        GameRun r = runGame(root / "data", 30, "", std::string("--grade ") + name);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.err.find(std::string("device: grade fixed to ") + grade), std::string::npos) << r.err;
    }
    GameRun bad = runGame(root / "data", 30, "", "--grade ultra");
    EXPECT_NE(bad.code, 0);
    EXPECT_NE(bad.err.find("--grade"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.err.find("device: grade"), std::string::npos) << "refused before the game starts";
}

TEST_F(ExecutableTest, ASecondGameOnOneDataFolderIsRefusedAndTouchesNothing) {
    ASSERT_EQ(runGame(root / "data", 30).code, 0);
    const auto before = listing(root / "data");
    {
        // This process plays the first game: it holds the folder.
        Tarvo::Data::DataFolder first((root / "data").string());
        ASSERT_EQ(first.open(), Tarvo::Data::DataFolder::Opening::Opened);
        GameRun second = runGame(root / "data", 30);
        EXPECT_EQ(second.code, 1);
        EXPECT_EQ(second.err, "error: the data folder '" + (root / "data").string() +
                                  "' is in use by another running game\n");
        EXPECT_EQ(listing(root / "data"), before);
    }
    // The holder is gone; its lock file is still there and no obstacle.
    ASSERT_TRUE(fs::exists(root / "data" / Tarvo::Data::DataFolder::kLockName));
    EXPECT_EQ(runGame(root / "data", 30).code, 0);
}

TEST_F(ExecutableTest, AHeadlessRunThatEndsOnTheStorageFullScreenExitsOneWithTheReason) {
    fs::create_directories(root / "data/ReadWritePath.zip/blocker"); // the archive copy cannot be written
    GameRun r = runGame(root / "data", 600);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(lastLine(r.err), "error: the data folder cannot be written") << r.err;
}

// Without a frame budget a headless run goes on until stopped: its first line
// says how (once it holds the data folder, so a second game started then is
// refused), and Ctrl+C ends it as a normal quit.
TEST_F(ExecutableTest, AnOpenEndedHeadlessRunHoldsTheFolderSaysHowToStopAndQuitsOnCtrlC) {
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    const std::string dataDir = (root / "data").string();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(err[1], 2);
        ::close(err[0]);
        ::execl(ARCHERY_EXE, ARCHERY_EXE, "--headless", "--log-level", "warning", "--data-dir",
                dataDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(err[1]);
    std::string firstLine;
    char c;
    while (::read(err[0], &c, 1) == 1 && c != '\n')
        firstLine += c;
    const GameRun second = runGame(root / "data", 30);
    ::kill(pid, SIGINT);
    while (::read(err[0], &c, 1) == 1) {
    }
    ::close(err[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(firstLine, "running headless until stopped: press Ctrl+C to quit (the game saves first)");
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.err.find("is in use by another running game"), std::string::npos) << second.err;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ExecutableTest, AChallengeWhoseFieldIsMissingEndsItsPreloadAndStaysPut) {
    // An installed data folder whose first field shape names a template the resources do not hold.
    ASSERT_EQ(runGame(root / "data", 30).code, 0);
    const auto shapes = tools::tablec::TableCompiler::compile(
        nlohmann::json{{"rows", nlohmann::json::array({{{"ID", 1}, {"ResourceName", "no_such_field"}}})}},
        "FieldShapeData.cfg");
    std::ofstream(root / "data/ReadWritePath/Config/FieldShapeData.cfg", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(shapes.data()), static_cast<std::streamsize>(shapes.size()));
    const GameRun r = runGame(root / "data", 600, "", "--challenge 1");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("[error] Field preload: the field template \"UnPack/no_such_field"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("\"loading\" out"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("\"loadpro\" 2"), std::string::npos) << r.err;
}

// A level of each kind of field reaches the shooting scene: the dusk meadow
// (a template), the garage and the factory yard the shooter jumps into (baked
// scenes) and the open field from the bundle the install left in the data folder.
TEST_F(ExecutableTest, LevelsOfEveryFieldKindReachTheShootingScene) {
    ASSERT_EQ(runGame(root / "data", 30).code, 0);
    for (const char* challenge : {"4", "6", "22", "30"}) {
        SCOPED_TRACE(challenge);
        const GameRun r = runGame(root / "data", 600, "", std::string("--challenge ") + challenge);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.err.find("\"loadpro\" 2"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("\"loading\" out"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    }
    fs::remove(root / "data/BG/field@field.ab");
    const GameRun gone = runGame(root / "data", 600, "", "--challenge 30");
    EXPECT_NE(
        gone.err.find("the field bundle \"" + (root / "data/BG/field@field.ab").string() + "\" is not there"),
        std::string::npos)
        << gone.err;
}

// A timed terrorist level whose one arrow misses: the round clock runs out,
// the gun men on their posts fire, the lives are gone and the match ends as
// a failure (the level event's status 3).
TEST_F(ExecutableTest, ATimedTerroristLevelThatLosesItsLivesEndsAsFail) {
    const std::string script = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/terrorist_miss.touch";
    const GameRun r = runGame(root / "data", 4000, "",
                              "--offline --log-level debug --challenge 17 --touch-script '" + script + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("shot: round 0, outcome miss"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("targets: sound SE_THOMPSON_FIRE"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("match result: level 17 score 0 medal Fail gold 0"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ZephRecorder: level 17 status 3 "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

} // namespace

TEST_F(ExecutableTest, AFirstHeadlessStartLeavesTheSdkStartAndPreloadsInItsLog) {
    GameRun run = runGame(root / "data", 120);
    ASSERT_EQ(run.code, 0) << run.err;
    std::ifstream in(root / "data" / "publisher-sdk" / "events.jsonl");
    std::stringstream log;
    log << in.rdbuf();
    const std::string events = log.str();
    const auto init = events.find("\"event\":\"Init\"");
    ASSERT_NE(init, std::string::npos) << events;
    EXPECT_NE(events.find("\"page\":\"GameLaunch\"", init), std::string::npos) << events;
    EXPECT_NE(events.find("\"page\":\"LuckOut\"", init), std::string::npos) << events;
}

TEST_F(ExecutableTest, BadSdkSettingsEndTheRunWithCodeTwoNamingFileAndKey) {
    const fs::path good = root / "good.json";
    std::ofstream(good) << R"({"adsReady": false, "interstitialSeconds": 0.5, "uuid": "u-1"})";
    GameRun ok = runGame(root / "data", 5, "", "--offline --sdk-settings '" + good.string() + "'");
    EXPECT_EQ(ok.code, 0) << ok.err;

    struct Case {
        const char* file;
        const char* content; // nullptr: no file
        const char* named;
    };
    const Case cases[] = {
        {"missing.json", nullptr, "missing.json"},
        {"broken.json", "{ not json", "broken.json"},
        {"list.json", "[1, 2]", "list.json"},
        {"unknown.json", R"({"adsReady": true, "colour": 1})", "colour"},
        {"type.json", R"({"videoSeconds": "five"})", "videoSeconds"},
    };
    for (const Case& c : cases) {
        const fs::path file = root / c.file;
        if (c.content)
            std::ofstream(file) << c.content;
        GameRun run = runGame(root / "data", 5, "", "--sdk-settings '" + file.string() + "'");
        EXPECT_EQ(run.code, 2) << c.file;
        EXPECT_NE(run.err.find(c.file), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// A script plays the splash as a new player does: it accepts the privacy
// prompt and logs in through injected touches, then quits on the save road.
TEST_F(ExecutableTest, ATouchScriptTapsThroughTheSplash) {
    const std::string script = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/splash_login.touch";
    GameRun r = runGame(root / "data", 5000, "", "--touch-script '" + script + "' --match-seed 7");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("SplashMediator: login, loading \"Game\""), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(root / "data" / "usr.bin"));
}

// Back on the map opens the quit dialog, and its quit ends the game at once,
// through the host's terminate road, before the frame budget runs out.
TEST_F(ExecutableTest, BackOnTheMapThenQuitEndsTheRun) {
    const std::string script = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/quit_back.touch";
    GameRun r = runGame(root / "data", 5000, "", "--touch-script '" + script + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("device: the host asked to end the process"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("quit after 5000 frames"), std::string::npos) << r.err;
}

// In a match of challenge 1 the shop button opens the shop; in a window the
// script's pictures show it open and after paging to the next bow.
TEST_F(ExecutableTest, TheShopOpensInAMatchAndPagesItsBows) {
    const std::string scripts = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/";
    // A first start accepts the privacy prompt, so the match's screen is not covered by it.
    GameRun r = runGame(root / "data", 5000, "", "--touch-script '" + scripts + "splash_login.touch'");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string args = "--challenge 1 --touch-script '" + scripts + "shop_challenge1.touch'";
    r = runGame(root / "data", 8000, "cd '" + root.string() + "' &&", args);
    ASSERT_EQ(r.code, 0) << r.err; // the script waited for the open shop
    r = runGame(root / "data", 8000, "cd '" + root.string() + "' &&", args, false);
    if (r.err.find("no display found") != std::string::npos)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(r.code, 0) << r.err;
    engine::Image open, next;
    ASSERT_TRUE(engine::Image::loadPng((root / "shop_open.png").string(), open));
    ASSERT_TRUE(engine::Image::loadPng((root / "shop_next.png").string(), next));
    EXPECT_NE(open.rgba, next.rgba);
}

// The map after login: a drag, then a tap on challenge 1 starts it without an
// entry dialog (the start reaches the publisher's level events).
TEST_F(ExecutableTest, ATouchScriptDragsTheMapAndTapsChallengeOne) {
    const std::string script = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/map_challenge1.touch";
    GameRun r = runGame(root / "data", 5000, "", "--touch-script '" + script + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("MapView: built "), std::string::npos) << r.err;
    std::ifstream in(root / "data" / "publisher-sdk" / "events.jsonl");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("\"event\":\"LevelStart\",\"level\":1"), std::string::npos) << log.str();
}

// Each failure keeps its own exit code: 2 a bad script (file and line named),
// 4 a wait that ran out of time; a seed that is not a number is refused as
// any bad option is.
TEST_F(ExecutableTest, BrokenTouchScriptsAndSeedsAreRefused) {
    const fs::path bad = root / "bad.touch";
    std::ofstream(bad) << "wait scene Splash\n\ntap object\n";
    GameRun r = runGame(root / "data", 5000, "", "--touch-script '" + bad.string() + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("error: touch script " + bad.string() + ":3: "), std::string::npos) << r.err;

    GameRun missing =
        runGame(root / "data", 5000, "", "--touch-script '" + (root / "none.touch").string() + "'");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("none.touch"), std::string::npos) << missing.err;

    const fs::path slow = root / "slow.touch";
    std::ofstream(slow) << "# never shown\nwait object NoSuchButton\nquit\n";
    GameRun timeout = runGame(root / "data", 5000, "", "--touch-script '" + slow.string() + "'");
    EXPECT_EQ(timeout.code, 4);
    EXPECT_NE(timeout.err.find(slow.string() + ":2: timed out after 30 s waiting for object NoSuchButton"),
              std::string::npos)
        << timeout.err;

    EXPECT_NE(runGame(root / "data", 10, "", "--match-seed seven").code, 0);
    EXPECT_NE(runGame(root / "data", 10, "", "--match-seed -3").code, 0);
}

// The first level played from a new player's start: the script logs in, plays
// challenge 1 with five draws, goes back to the map and opens challenge 2's
// entry dialog. The log names the result and the recording, the SDK stand-in
// saw the level start and finish, and the saved player holds the medal and the
// gold the result line names; the same seed plays the same match.
class FirstLevelTest : public ExecutableTest {
protected:
    static std::string script() {
        return std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/first_level.touch";
    }

    GameRun play(const fs::path& dataDir, bool headless = true) {
        fs::create_directories(dataDir);
        return runGame(dataDir, 20000, "cd '" + root.string() + "' &&",
                       "--match-seed 5 --touch-script '" + script() + "'", headless);
    }

    // The lines of the log that start with `prefix`.
    static std::vector<std::string> linesWith(const std::string& log, const std::string& prefix) {
        std::vector<std::string> found;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (const auto at = line.find(prefix); at != std::string::npos)
                found.push_back(line.substr(at));
        return found;
    }

    // The player saved in `dir`, read as the game reads it; `change`, when
    // given, edits it and the edit is saved before the game starts.
    static Tarvo::Data::LocalUserData
    savedPlayer(const fs::path& dir, const std::function<void(Tarvo::Data::LocalUser&)>& change = {}) {
        const auto savedSalt = Tarvo::Data::Crypto::_salt;
        Tarvo::Data::LocalIOManager::resetForTests();
        Tarvo::Data::LocalUserManager users(Tarvo::Data::LocalIOManager::getInstance(dir.string()));
        Tarvo::Data::LocalUserData player = users.load();
        if (change && player.user) {
            change(*player.user);
            EXPECT_TRUE(users.save(&player)) << dir;
        }
        Tarvo::Data::LocalIOManager::resetForTests();
        Tarvo::Data::Crypto::_salt = savedSalt;
        return player;
    }

    static std::string fileText(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(FirstLevelTest, TheScriptedFirstLevelIsPlayedGradedPaidSavedAndRecorded) {
    const fs::path data = root / "data";
    GameRun r = play(data);
    ASSERT_EQ(r.code, 0) << r.err;

    const auto results = linesWith(r.err, "match result: level 1 ");
    ASSERT_EQ(results.size(), 1u) << r.err;
    std::istringstream line(results[0]);
    std::string word, medal;
    int level = 0, score = 0, gold = 0, total = 0;
    line >> word >> word >> word >> level >> word >> score >> word >> medal >> word >> gold >> word >> total;
    const std::vector<std::string> medals{"None", "Fail", "Copper", "Silver", "Gold", "Crown"};
    const auto phase = std::find(medals.begin(), medals.end(), medal) - medals.begin();
    EXPECT_GE(phase, 2) << results[0] << ": Copper or better";
    EXPECT_GT(gold, 0) << results[0];
    EXPECT_EQ(total, gold) << "a new player's purse is empty";

    EXPECT_EQ(linesWith(r.err, "match recorded: level 1, ").size(), 1u) << r.err;
    EXPECT_EQ(listing(data / "Rec").size(), 1u);
    const std::string events = fileText(data / "publisher-sdk" / "events.jsonl");
    EXPECT_NE(events.find(R"("event":"LevelStart","level":1)"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("event":"LevelFinish","level":1)"), std::string::npos) << events;
    EXPECT_NE(r.err.find("headless, no picture for \"first_level_result.png\""), std::string::npos);

    // The saved player, read as the game reads it.
    const Tarvo::Data::LocalUserData saved = savedPlayer(data);
    ASSERT_TRUE(saved.user);
    EXPECT_EQ(saved.user->level, 1);
    EXPECT_EQ(saved.user->gold.toInt32(), total);
    ASSERT_TRUE(saved.user->levelMedal);
    ASSERT_EQ(saved.user->levelMedal->size(), 1u);
    EXPECT_EQ(saved.user->levelMedal->front().ID, 1);
    EXPECT_EQ(saved.user->levelMedal->front().Medal, phase);

    // The same seed on a new player plays the same match.
    GameRun again = play(root / "again");
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(linesWith(again.err, "match result: "), results);
}

// A player whose gift box waits at challenge 1 wins it, goes back to the map
// and opens the box there: the free bow 1 is completed and equipped, its
// pieces are gone and the next box waits further on.
TEST_F(FirstLevelTest, TheMatchThatEarnsTheBoxOpensItOnTheMapAndEquipsTheBowItCompletes) {
    const fs::path data = root / "data";
    ASSERT_TRUE(savedPlayer(data, [](Tarvo::Data::LocalUser& u) { u.cur_box_level = 1; }).user);
    const std::string boxScript = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/gift_box.touch";
    GameRun r = runGame(data, 20000, "cd '" + root.string() + "' &&",
                        "--match-seed 5 --touch-script '" + boxScript + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(linesWith(r.err, "match result: level 1 ").size(), 1u) << r.err;

    const Tarvo::Data::LocalUserData saved = savedPlayer(data);
    ASSERT_TRUE(saved.user);
    EXPECT_EQ(saved.user->level, 1);
    ASSERT_TRUE(saved.user->owned_bow);
    EXPECT_NE(std::find(saved.user->owned_bow->begin(), saved.user->owned_bow->end(), 1),
              saved.user->owned_bow->end());
    EXPECT_EQ(saved.user->cur_bow, 1);
    EXPECT_FALSE(saved.user->owned_bow_pieces && saved.user->owned_bow_pieces->contains(1));
    EXPECT_GT(saved.user->cur_box_level, 1);
}

// The same road in a window (SDL's offscreen driver under CTest) keeps three
// pictures: the field, the arrow in flight and the result panel.
TEST_F(FirstLevelTest, InAWindowTheScriptKeepsThreeDifferentPictures) {
    GameRun r = play(root / "data", false);
    if (r.err.find("no display found") != std::string::npos)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::uint8_t> last;
    for (const char* name : {"first_level_field.png", "first_level_flight.png", "first_level_result.png"}) {
        engine::Image image;
        ASSERT_TRUE(engine::Image::loadPng((root / name).string(), image)) << name;
        EXPECT_EQ(image.width, 1280) << name;
        EXPECT_EQ(image.height, 720) << name;
        bool oneColour = true;
        for (std::size_t i = 4; oneColour && i < image.rgba.size(); i += 4)
            oneColour = std::equal(image.rgba.begin(), image.rgba.begin() + 4, image.rgba.begin() + i);
        EXPECT_FALSE(oneColour) << name;
        EXPECT_NE(image.rgba, last) << name << " is the picture before it";
        last = image.rgba;
        if (const char* keep = std::getenv("ROAD_SCREENSHOTS"))
            fs::copy_file(root / name, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
}
namespace {

using Tarvo::Protobuf::ProMatch;
using Tarvo::Protobuf::ProMatchBegin;
using Tarvo::Protobuf::ProRoundBegin;

// The lines of a text that start with `prefix`, as printed or as logged at info level.
std::vector<std::string> linesFrom(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[info] ", 0) == 0)
            line.erase(0, 7);
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    }
    return found;
}

int errorLines(const std::string& err) {
    return int(linesFrom(err, "[error] ").size());
}

std::shared_ptr<ProMatch> readRecording(const fs::path& file) {
    const auto bytes = Tarvo::Record::WatchMatchImporter::readWhole(file, {});
    return bytes ? Tarvo::Record::WatchMatchImporter::decode(*bytes, file.string()) : nullptr;
}

void writeRecording(const fs::path& file, const ProMatch& match) {
    const std::vector<uint8_t> bytes = Tarvo::Protobuf::VexaProtobuf::serialize(match);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class ReplayExecutableTest : public ExecutableTest {
protected:
    // Plays the scripted match on the first level and answers its recording's path.
    fs::path recordMatch() {
        const std::string script =
            std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/level1_match.touch";
        played = runGame(root / "data", 20000, "",
                         "--offline --challenge 1 --match-seed 11 --touch-script '" + script + "'");
        EXPECT_EQ(played.code, 0) << played.err;
        for (const auto& e : fs::directory_iterator(root / "data" / "Rec"))
            if (e.path().extension() == ".so")
                return e.path();
        return {};
    }
    GameRun replay(const fs::path& file) {
        fs::remove_all(root / "watch");
        return runGame(root / "watch", 20000, "", "--replay '" + file.string() + "'");
    }
    GameRun played;
};

// The recording of a scripted match (looses, a draw let go early, two hand
// switches) replays headless as a
// watched match that reproduces every shot, round score, the match score and
// the wind, with the same report in every run; a recording whose scores were
// altered differs.
TEST_F(ReplayExecutableTest, AScriptedMatchReplaysAndReproducesItsRecording) {
    const fs::path recording = recordMatch();
    ASSERT_FALSE(recording.empty()) << played.err;
    const GameRun first = replay(recording);
    const GameRun second = replay(recording);
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(lastLine(first.out), "replay: matches") << first.out;
    EXPECT_EQ(first.out, second.out);
    const std::vector<std::string> shots = linesFrom(first.out, "shot: ");
    EXPECT_FALSE(shots.empty()) << first.out;
    EXPECT_EQ(shots, linesFrom(played.err, "shot: ")) << played.err;

    const auto match = readRecording(recording);
    ASSERT_TRUE(match);
    // The script's hand switches are in the recording.
    std::vector<Tarvo::Protobuf::ProBtnEnum> buttons;
    for (const auto& b : match->brec.value_or(std::vector<std::shared_ptr<Tarvo::Protobuf::ProBtnRec>>{}))
        buttons.push_back(b->b);
    using Tarvo::Protobuf::ProBtnEnum;
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), ProBtnEnum::BTN_HAND), 2);
    for (auto& record : *match->rec)
        if (auto round = std::dynamic_pointer_cast<ProRoundBegin>(record)) {
            round->s = int16_t(round->s + 1);
            break;
        }
    writeRecording(root / "altered.so", *match);
    const GameRun altered = replay(root / "altered.so");
    EXPECT_EQ(altered.code, 5) << altered.err;
    EXPECT_EQ(lastLine(altered.out), "replay: differs") << altered.out;
}

// A file that cannot be replayed ends the run with code 1 and one error line
// naming the file or the id; a missing or damaged file leaves no data folder.
// A recording with no rounds plays out with no shot and reports that it
// differs: the watched match opens a round the recording never did.
TEST_F(ReplayExecutableTest, RecordingsThatCannotBeReplayedAreRefusedNamingTheFileOrId) {
    const GameRun missing = replay(root / "none.so");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.so"), std::string::npos) << missing.err;
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    EXPECT_FALSE(fs::exists(root / "watch"));

    std::ofstream(root / "junk.so") << "not a recording";
    const GameRun junk = replay(root / "junk.so");
    EXPECT_EQ(junk.code, 1);
    EXPECT_NE(junk.err.find("junk.so"), std::string::npos) << junk.err;
    EXPECT_EQ(std::count(junk.err.begin(), junk.err.end(), '\n'), 1) << junk.err;

    ProMatch roundFirst;
    roundFirst.rec.emplace().push_back(std::make_shared<ProRoundBegin>());
    roundFirst.trec.emplace();
    writeRecording(root / "roundfirst.so", roundFirst);
    const GameRun notBegun = replay(root / "roundfirst.so");
    EXPECT_EQ(notBegun.code, 1);
    EXPECT_NE(notBegun.err.find("match begin"), std::string::npos) << notBegun.err;

    auto begin = std::make_shared<ProMatchBegin>();
    begin->aid = begin->bid = begin->cid = 1;
    begin->arid = 100;
    begin->fid = 4242;
    ProMatch unknownLevel;
    unknownLevel.rec.emplace().push_back(begin);
    unknownLevel.trec.emplace();
    writeRecording(root / "level.so", unknownLevel);
    const GameRun level = replay(root / "level.so");
    EXPECT_EQ(level.code, 1);
    EXPECT_NE(level.err.find("level 4242"), std::string::npos) << level.err;
    EXPECT_EQ(errorLines(level.err), 1) << level.err;

    begin->fid = 1;
    writeRecording(root / "empty.so", unknownLevel);
    const GameRun empty = replay(root / "empty.so");
    EXPECT_NE(empty.out.find("replay: shots 0"), std::string::npos) << empty.out << empty.err;
    EXPECT_EQ(empty.code, 5) << empty.err;
}

} // namespace
