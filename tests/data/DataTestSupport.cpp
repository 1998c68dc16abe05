/*
 * Gives the data tests private folders to read from, writers for table and text files, and a known
 * starting state. A global environment creates the streaming folder and configures the device
 * paths before the first test runs; DataFixture then empties both roots and puts shared state back
 * to known values for each test.
 */
#include "DataTestSupport.h"

#include <fstream>
#include <unistd.h>

#include "engine/device/Paths.h"
#include "engine/io/Files.h"
#include "src/core/DeviceFSM.h"
#include "src/data/ConfigBase.h"
#include "src/data/StringProxy.h"
#include "tools/tablec/TableCompiler.h"

namespace datatest {

namespace {

fs::path base() {
    static const fs::path dir = fs::temp_directory_path() / ("tarvo-data-test-" + std::to_string(::getpid()));
    return dir;
}

// Fixes the device paths before anything asks for them.
class PathsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        fs::create_directories(streamingRoot());
        engine::device::Paths::Configure(persistRoot(), streamingRoot());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(base(), ec);
    }
};

// Registering from a static initialiser makes this happen before main runs the tests. GoogleTest
// takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PathsEnvironment);

} // namespace

fs::path persistRoot() {
    return base() / "persist";
}
fs::path streamingRoot() {
    return base() / "streaming";
}
fs::path configDir(const fs::path& root) {
    return root / "ReadWritePath" / "Config";
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void writeTable(const fs::path& folder, const std::string& file, const Json& rows) {
    const auto bytes = tools::tablec::TableCompiler::compile(Json{{"rows", rows}}, file);
    fs::create_directories((folder / file).parent_path());
    // A failed ASSERT leaves only this function; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(engine::io::WriteAllBytes(folder / file, bytes));
}

void writeLines(const fs::path& path, const std::vector<Json>& rows) {
    std::string text;
    for (const auto& r : rows)
        text += r.dump() + "\n";
    writeText(path, text);
}

void DataFixture::SetUp() {
    for (const auto& root : {persistRoot(), streamingRoot()}) {
        std::error_code ec;
        fs::remove_all(root, ec);
        fs::create_directories(root);
    }
    // The platform, version and language live outside the fixture, so a value changed by one test
    // would reach the next.
    Tarvo::FSM::DeviceFSM::Instance()->rtPlatform(Tarvo::FSM::DeviceFSM::kAndroidPlatform);
    Tarvo::Data::ConfigBase::curVersion = 0;
    Tarvo::Data::StringProxy::systemLanguage(Tarvo::Data::SystemLanguage::English);
}

void DataFixture::TearDown() {
    Tarvo::FSM::DeviceFSM::Instance()->rtPlatform(Tarvo::FSM::DeviceFSM::kAndroidPlatform);
    Tarvo::Data::ConfigBase::curVersion = 0;
}

} // namespace datatest
