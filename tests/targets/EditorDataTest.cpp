// The level editor's row components and the instruction table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/scene/FieldArchive.h"
#include "src/data/DataCore.h"
#include "src/data/FieldShapeProxy.h"
#include "src/services/DeviceInfo.h"
#include "src/targets/EditorData.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

namespace fs = std::filesystem;
using namespace Tarvo::Editor;
using Tarvo::Protobuf::ProChallengeData;
using Tarvo::Protobuf::ProFieldDataCfg;
using Tarvo::Protobuf::ProFieldShapeDataCfg;
using Tarvo::Protobuf::ProTargetDataCfg;

// The persistent root is read once per process: one folder for every case here.
const fs::path& persistentRoot() {
    // The two statics are set up in this order on the first call, so the folder exists when
    // Configure takes its path. Both last until the process ends; later calls just return the
    // path.
    static TempDir dir{"tarvo_editor_"};
    static const bool configured = engine::device::Paths::Configure(dir.path(), "");
    (void)configured;
    return dir.path();
}

class EditorDataTest : public TargetWorld {
protected:
    // The folder and the instruction table outlive a case, so the file is removed and the table
    // emptied before each one. The path can be asked for only after persistentRoot() has
    // configured the root.
    void SetUp() override {
        TargetWorld::SetUp();
        persistentRoot();
        file = DeviceInfo::PersisitFullPath(ReadJsonConfig::kFile);
        fs::remove(file);
        resetTable();
    }
    // Clearing `inited` matters as much as clearing the rows: while it is true, ReadConfigFile()
    // ignores the file.
    static void resetTable() {
        ReadJsonConfig::getInstance()->inited = false;
        ReadJsonConfig::getInstance()->cfg.clear();
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of its statement,
    // so the text is on disk before a test reads it.
    void writeLines(const std::string& text) {
        fs::create_directories(fs::path(file).parent_path());
        std::ofstream(file) << text;
    }
    // The row is shared with the component that receives it, so a test can watch edits arrive
    // through the pointer it kept.
    static std::shared_ptr<ProChallengeData> row(int id, const std::string& condition, int arrows = 7) {
        auto r = std::make_shared<ProChallengeData>();
        r->ID = id;
        r->ConstraintValue = arrows;
        r->Condition = condition;
        return r;
    }
    template <typename T> T& component() { return engine::GameObject::create("editor").add<T>(); }
    std::string file;
};

// Walks through one editing session: rows are bound and shown, the shown fields are edited, and
// generatePropertyCfg() writes them back. The condition holds four numbers but the editor shows
// three, so the fourth, 400, must survive the rewrite untouched.
TEST_F(EditorDataTest, ChallengeShowsItsRowsAndWritesTheEditsBackKeepingTheCrown) {
    Challenge& c = component<Challenge>();
    EXPECT_FALSE(c.canSave());
    auto ch = row(12, "100#200#300#400");
    c.challenge(ch);
    EXPECT_EQ(c.关卡ID, 12);
    EXPECT_EQ(c.箭数, 7);
    EXPECT_EQ(c.分数, (std::array<int32_t, 3>{100, 200, 300}));
    auto f = std::make_shared<ProFieldDataCfg>();
    f->PosX = 1;
    f->PosY = 2;
    f->PosZ = 3;
    f->Mark = "30,50";
    c.field(f);
    EXPECT_EQ(c.人位置, engine::vec3(1, 2, 3));
    EXPECT_EQ(c.距离标, "30,50");
    EXPECT_TRUE(c.canSave());

    c.箭数 = 9;
    c.分数 = {110, 220, 330};
    c.人位置 = {4, 5, 6};
    c.距离标 = "70";
    // Up to here the edits live only in the component; this call carries them into both rows.
    c.generatePropertyCfg();
    EXPECT_EQ(ch->ConstraintValue, 9);
    EXPECT_EQ(ch->Condition, "110#220#330#400");
    EXPECT_EQ(f->PosZ, 6.0f);
    EXPECT_EQ(f->Mark, "70");

    // The shown id is now 13 while the row still says 12, and such a mismatch blocks saving.
    // ID(14) sets both sides, so saving is allowed again.
    c.关卡ID = 13;
    EXPECT_FALSE(c.canSave());
    c.ID(14);
    EXPECT_EQ(ch->ID, 14);
    EXPECT_TRUE(c.canSave());
    EXPECT_EQ(c.ID(), 14);
    EXPECT_EQ(c.proCfg(), ch);

    nlohmann::json saved = nlohmann::json::object();
    auto saver = engine::FieldArchive::saver(saved, &c.gameObject());
    c.serialize(saver);
    // These labels are the keys in the saved data, so renaming a field's key would cut it off from
    // what was saved before.
    for (const char* label : {"关卡ID", "箭数", "分数", "人位置", "距离标"})
        EXPECT_TRUE(saved.contains(label)) << label;
}

// A bad part reads as zero without spoiling its neighbours: "1#x#3" gives 1, 0, 3. Each bad
// condition logs one error, even the empty one, where all three numbers are absent.
TEST_F(EditorDataTest, ABadConditionReadsZeroAndOtherRowsAreIgnored) {
    struct Case {
        const char* condition;
        std::array<int32_t, 3> want;
        int errors;
    } cases[] = {{"1#2#3", {1, 2, 3}, 0}, {"1#2", {1, 2, 0}, 1}, {"1#x#3", {1, 0, 3}, 1}, {"", {0, 0, 0}, 1}};
    for (const Case& k : cases) {
        engine::log::Capture log;
        Challenge& c = component<Challenge>();
        c.proCfg(row(5, k.condition));
        EXPECT_EQ(c.分数, k.want) << k.condition;
        EXPECT_EQ(c.关卡ID, 5);
        EXPECT_EQ(log.count(engine::log::Level::Error), k.errors) << k.condition;
    }
    // proCfg() accepts any kind of row, so each component has to check the type; a row of another
    // kind leaves its own pointer null.
    Challenge& c = component<Challenge>();
    c.proCfg(std::make_shared<ProFieldDataCfg>());
    EXPECT_EQ(c.challenge(), nullptr);
    FieldShape& s = component<FieldShape>();
    s.proCfg(std::make_shared<ProTargetDataCfg>());
    EXPECT_EQ(s.FieldShapeConfigure, nullptr);
    Target& t = component<Target>();
    t.proCfg(std::make_shared<ProFieldShapeDataCfg>());
    EXPECT_EQ(t.TargetConfgure, nullptr);
    auto tr = std::make_shared<ProTargetDataCfg>();
    t.proCfg(tr);
    t.ID(33);
    EXPECT_EQ(tr->ID, 33);
    EXPECT_EQ(t.ID(), 33);
}

TEST_F(EditorDataTest, TheBaseOperationsLogAndChangeNothing) {
    engine::log::Capture log;
    Field& f = component<Field>();
    f.ID(4); // the field's id cannot be set
    ArcheryScene& base = component<ArcheryScene>();
    EXPECT_EQ(base.ID(), 0);
    EXPECT_EQ(base.proCfg(), nullptr);
    base.proCfg(row(1, "1#2#3"));
    // One error for each of the four calls above: setting the field's id, and reading the id,
    // reading the row and setting the row on the base.
    EXPECT_EQ(log.count(engine::log::Level::Error), 4);
    EXPECT_EQ(f.ID(), 0);
}

TEST_F(EditorDataTest, FieldBindsItsRowLoadsItsShapeAndItsRounds) {
    auto shape = std::make_shared<ProFieldShapeDataCfg>();
    shape->ID = 3;
    Tarvo::Data::DataCore::Instance()
        ->getConfigProxy<Tarvo::Data::FieldShapeProxy>(Tarvo::Data::DataSource::FromLocal)
        ->instance.set(3, shape);
    addRoundFactor(8, 0, "1");
    addRoundFactor(8, 1, "2");
    // Written before anything asks for an instruction, because the table is read once. The text
    // under this ID is what the error for a negative id must show.
    writeLines("{\"ID\": \"INVALIDATE_ID\", \"text\": \"ids start at 0\"}\n");

    Field& f = component<Field>();
    FieldShape& beside = f.gameObject().add<FieldShape>();
    std::shared_ptr<ProFieldDataCfg> updated;
    f.UpdateValue = [&](const std::shared_ptr<ProFieldDataCfg>& r) { updated = r; };
    auto fr = std::make_shared<ProFieldDataCfg>();
    fr->ID = 21;
    f.proCfg(fr);
    EXPECT_EQ(updated, fr);
    EXPECT_EQ(f.ID(), 21);

    // The shape goes to the FieldShape component on the same object, which is why `beside` was
    // added there.
    f.LoadFieldShape(3);
    EXPECT_EQ(beside.FieldShapeConfigure, shape);
    EXPECT_EQ(beside.ID(), 3);
    EXPECT_EQ(Field::loadFieldShape(99), nullptr);
    // Opened after the lookup of 99, so only the error for -1 is counted.
    engine::log::Capture log;
    EXPECT_EQ(Field::loadFieldShape(-1), nullptr);
    ASSERT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_TRUE(log.contains("ids start at 0"));

    f.LoadRound(8);
    ASSERT_EQ(f.gameObject().childCount(), 2u);
    EXPECT_EQ(f.gameObject().child(0)->name(), "Round-0");
    EXPECT_EQ(f.gameObject().child(1)->name(), "Round-1");
    // No round factors exist for 77, so the call adds no children and leaves the two from round 8
    // in place.
    f.LoadRound(77);
    EXPECT_EQ(f.gameObject().childCount(), 2u);
}

// A missing file logs an error but leaves `inited` false, so the read can be tried again once the
// file exists.
TEST_F(EditorDataTest, TheInstructionFileStopsAtAnEmptyLineAndSkipsBadOnes) {
    engine::log::Capture log;
    ReadJsonConfig* r = ReadJsonConfig::getInstance();
    r->ReadConfigFile(); // no file yet
    EXPECT_FALSE(r->inited);
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_EQ(r->getInstruction("Challenge"), "");

    writeLines("{\"ID\": \"Challenge\", \"text\": \"first\"}\n"
               "not json\n"
               "{\"ID\": \"Challenge\", \"text\": \"second\"}\n"
               "{\"ID\": \"Field\", \"text\": \"the field\"}\n"
               "\n"
               "{\"ID\": \"Target\", \"text\": \"after the gap\"}\n");
    r->ReadConfigFile();
    EXPECT_TRUE(r->inited);
    EXPECT_EQ(log.count(engine::log::Level::Error), 2) << "the bad line";
    // Six lines leave two entries: the second Challenge replaces the first, the bad line is
    // skipped, and Target comes after the empty line that ends the reading.
    EXPECT_EQ(r->cfg.size(), 2u);
    EXPECT_EQ(r->getInstruction("Challenge"), "second");
    EXPECT_EQ(r->getInstruction("Target"), "");
    EXPECT_EQ(component<Challenge>().InstructionInspector(), "second");
    EXPECT_EQ(component<Field>().InstructionInspector(), "the field");

    writeLines("{\"ID\": \"Target\", \"text\": \"later\"}\n");
    r->ReadConfigFile();
    EXPECT_EQ(r->getInstruction("Target"), "") << "read once";
}

} // namespace
} // namespace targettest
