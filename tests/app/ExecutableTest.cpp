// The executable itself, run as a player would start it.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code = -1;
    std::string out; // stdout and stderr together
    std::string err; // stderr alone
};

// Runs the game headless for `frames` frames on `dataDir`, with `env` before the command.
GameRun runGame(const fs::path& dataDir, int frames, const std::string& env = "") {
    const fs::path errFile = dataDir.parent_path() / "stderr.txt";
    const std::string cmd = env + " '" ARCHERY_EXE "' --headless --frames " + std::to_string(frames) +
                            " --data-dir '" + dataDir.string() + "' 2>'" + errFile.string() + "'";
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
    EXPECT_NE(first.err.find("data: BowCfgProxy: 4 rows"), std::string::npos) << first.err;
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
    std::string last = r.err;
    while (!last.empty() && last.back() == '\n')
        last.pop_back();
    last = last.substr(last.rfind('\n') + 1);
    EXPECT_EQ(last.rfind("error: ", 0), 0u) << r.err;
    EXPECT_NE(last.find("Engine.cfg"), std::string::npos) << last;
}

} // namespace
