/*
 * Tests how objects are saved and loaded, from the salt file through enciphering up to
 * LocalIOManager, plus the MD5 helpers. An object names its file and its kind; the manager turns
 * these into a path, and SharedPrefs writes or reads the JSON there, enciphered on request. Two
 * pieces of state outlive a test: the static Crypto::_salt and the manager's single instance. The
 * fixture therefore restores the one and resets the other, and each test gets a temporary folder
 * of its own.
 */
#include "src/data/SharedPrefs.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "PersistTempFolder.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "src/data/Crypto.h"
#include "src/data/LocalIOManager.h"
#include "src/data/LocalUser.h"
#include "src/data/MessageDigest_Algorithm.h"
#include "src/data/Salt.h"

using namespace Tarvo::Data;
namespace json = engine::io::json;

namespace {

// A small saved object of each kind.
class Note : public DataObject {
public:
    explicit Note(Relevant kind = Relevant::DeviceRelevant) : kind_(kind) {}
    Relevant KindOfRelevant() const override { return kind_; }
    std::string localFileName() const override { return "note.bin"; }
    // The new object gets the same kind as this one, since the kind decides whether a path can be
    // made for it.
    std::unique_ptr<DataObject> newInstance() const override { return std::make_unique<Note>(kind_); }
    std::string text;
    int32_t count = 0;

protected:
    // Writing and reading must use the same member names, or a saved value would silently come
    // back as its default.
    void writeFields(json::Json& o) const override {
        json::Write(o, "text", text);
        json::Write(o, "count", count);
    }
    void readFields(const json::Json& o) override {
        json::Read(o, "text", text);
        json::Read(o, "count", count);
    }

private:
    Relevant kind_;
};

class SharedPrefsTest : public ::testing::Test {
protected:
    // Making a SharedPrefs replaces the static salt with the one from its folder, so the earlier
    // value is kept here for TearDown.
    void SetUp() override { saved_ = Crypto::_salt; }
    void TearDown() override {
        Crypto::_salt = saved_;
        // The manager keeps the first path it is given. Without this reset, the next test would go
        // on using this test's folder, which is gone by then.
        LocalIOManager::resetForTests();
    }
    PersistTempFolder dir;
    engine::io::Bytes saved_;
};

} // namespace

TEST_F(SharedPrefsTest, SaltIsMadeOnceFromRandomBytesAndReusedAfterwards) {
    salt s(dir.str());
    // This must come before getSalt, because the first getSalt creates the file.
    EXPECT_FALSE(s.isSaltExist());
    const auto first = s.getSalt();
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(engine::io::FileLength(dir.file("salt.bin")), 14);
    // A second object on the same folder has to read the stored 14 bytes and must not draw new
    // ones. Otherwise files enciphered earlier could no longer be read.
    EXPECT_EQ(salt(dir.str()).getSalt(), first);

    SharedPrefs prefs(dir.str());
    EXPECT_EQ(prefs.saltBytes(), first);
    EXPECT_EQ(Crypto::_salt, first);

    // Two installs do not share a salt.
    PersistTempFolder other;
    EXPECT_NE(salt(other.str()).getSalt(), first);
}

TEST_F(SharedPrefsTest, ShortSaltFileIsPaddedWithZeros) {
    ASSERT_TRUE(
        engine::io::WriteAllBytes(dir.file("salt.bin"), engine::io::Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Ten bytes are present and 14 are needed, so four zeros fill the end.
    EXPECT_EQ(salt(dir.str()).getSalt(), (engine::io::Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0}));

    // A damaged, huge salt file: its first 14 bytes are the salt, and nothing
    // past them is read.
    ASSERT_TRUE(engine::io::WriteAllText(dir.file("salt.bin"), "fourteen bytes and more"));
    // The file grows to 3 GiB, with zeros after the text. The text's first 14 characters are
    // exactly "fourteen bytes", so a result of that length shows where reading stopped.
    std::filesystem::resize_file(dir.file("salt.bin"), 3ull << 30);
    EXPECT_EQ(salt(dir.str()).getSalt(), engine::io::ToBytes("fourteen bytes"));
}

TEST_F(SharedPrefsTest, WritesAndReadsBackPlainAndEnciphered) {
    auto* io = LocalIOManager::getInstance(dir.str());
    EXPECT_EQ(LocalIOManager::getInstance("/elsewhere"), io); // the first path stays
    for (bool encrypt : {DataObject::NO_ENCRYPT, DataObject::AES_ENCRYPT}) {
        Note note;
        note.text = "caf\xc3\xa9";
        // The count differs between the passes, so reading the first pass's file again would fail
        // the second pass.
        note.count = encrypt ? 2 : 1;
        ASSERT_TRUE(io->WriteToLocalFileSystem(note, encrypt));
        EXPECT_EQ(note.Path, dir.file("note.bin"));

        const std::string raw = *engine::io::ReadAllText(note.Path);
        EXPECT_EQ(raw.find("caf"), encrypt ? std::string::npos : raw.find("caf"));
        if (!encrypt) {
            EXPECT_NE(raw.find("\\u00e9"), std::string::npos) << raw;
        }

        auto back = io->ReadFromLocalFileSystem(Note(), encrypt);
        // The reader returns the base type made through newInstance, so the cast also proves that
        // a Note came back.
        auto* read = dynamic_cast<Note*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text, note.text);
        EXPECT_EQ(read->count, note.count);
    }
}

TEST_F(SharedPrefsTest, ReadsGiveNothingForMissingEmptyOrForeignFiles) {
    auto* io = LocalIOManager::getInstance(dir.str());
    EXPECT_EQ(io->ReadFromLocalFileSystem(Note(), true), nullptr); // missing

    ASSERT_TRUE(engine::io::WriteAllText(dir.file("note.bin"), ""));
    EXPECT_EQ(io->ReadFromLocalFileSystem(Note(), true), nullptr); // empty

    Note note;
    note.text = "x";
    ASSERT_TRUE(io->WriteToLocalFileSystem(note, true));
    // Only the salt in memory changes; the file stays as written. The key depends on the salt, so
    // deciphering fails and the answer is a null pointer, not a damaged object.
    Crypto::_salt = engine::io::ToBytes("another-salt!!");
    EXPECT_EQ(io->ReadFromLocalFileSystem(Note(), true), nullptr); // another salt

    ASSERT_TRUE(engine::io::WriteAllText(dir.file("note.bin"), "{not json"));
    EXPECT_EQ(io->ReadFromLocalFileSystem(Note(), false), nullptr);
}

TEST_F(SharedPrefsTest, AnotherPassPhraseCannotReadTheFile) {
    Note note;
    note.text = "x";
    note.Path = dir.file("note.bin");
    SharedPrefs writer(dir.str());
    ASSERT_TRUE(writer.saveValue(&note, true, SharedPrefs::FileMode::Create));
    // Both objects share the folder and so the salt; only the cipher settings differ. The writer's
    // successful read afterwards shows that the file itself is intact.
    SharedPrefs reader(dir.str(), CipherSettings{"OTHERPHRASE", "t3q9wz51hpR2x8"});
    EXPECT_EQ(reader.loadValue(note.Path, Note(), true), nullptr);
    EXPECT_NE(writer.loadValue(note.Path, Note(), true), nullptr);
}

TEST_F(SharedPrefsTest, AccountFilesHaveNoFolderUntilOneIsSet) {
    auto* io = LocalIOManager::getInstance(dir.str());
    // An account object has no path while no account folder is set. The empty path makes both the
    // write and the read fail, and nothing falls back to the device folder.
    Note note(DataObject::Relevant::AccountRelevant);
    EXPECT_FALSE(io->WriteToLocalFileSystem(note, false));
    EXPECT_EQ(io->ReadFromLocalFileSystem(note, false), nullptr);
    EXPECT_EQ(io->generatePath("htn.bin", DataObject::Relevant::AccountRelevant), "");
}

TEST_F(SharedPrefsTest, FailedWritesAnswerFalse) {
    SharedPrefs prefs(dir.str());
    Note note;
    EXPECT_FALSE(prefs.saveValue(nullptr, false, SharedPrefs::FileMode::Create));
    // The parent folder does not exist and is not created by the save, so the caller gets false.
    note.Path = dir.file("missing-folder/note.bin");
    EXPECT_FALSE(prefs.saveValue(&note, true, SharedPrefs::FileMode::Create));
}

TEST_F(SharedPrefsTest, AppendAddsTextWithoutSeparatorAndLinesReadBack) {
    auto* io = LocalIOManager::getInstance(dir.str());
    Note note;
    note.count = 1;
    ASSERT_TRUE(io->AppendToLocalFileSystem(note, false));
    note.count = 2;
    ASSERT_TRUE(io->AppendToLocalFileSystem(note, false));
    const std::string text = *engine::io::ReadAllText(dir.file("note.bin"));
    // Two appended objects touch as "}{", so the file is neither one JSON document nor one object
    // per line. The line reader below therefore gets its own text with line breaks.
    EXPECT_NE(text.find("}{"), std::string::npos);

    // Three lines give two notes: the broken middle line is skipped and does not end the reading.
    const auto lines =
        SharedPrefs::loadValue<Note>(engine::io::ToBytes("{\"count\":1}\nnot json\n{\"count\":3}\n"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].count, 1);
    EXPECT_EQ(lines[1].count, 3);
}

TEST_F(SharedPrefsTest, AnInterruptedSaveLeavesTheOldFileReadable) {
    auto* io = LocalIOManager::getInstance(dir.str());
    Note note;
    note.count = 1;
    ASSERT_TRUE(io->WriteToLocalFileSystem(note, true));
    {
        // The next save got as far as its temporary file, then stopped before the rename.
        engine::io::AtomicFile partial(note.Path);
        ASSERT_TRUE(partial.Write(std::string_view("EAAAAAAB")));
    }
    auto back = io->ReadFromLocalFileSystem(Note(), true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<Note&>(*back).count, 1);
    EXPECT_EQ(engine::io::ListFiles(dir.path()).size(), 2u); // note.bin and salt.bin only
}

// The case of the digits depends on the call: getMd5Hash gives lower case and getFileMd5Hash upper
// case. verifyMd5Hash ignores case but needs the whole hash, so the first 16 of 32 digits are
// refused. A missing file gives an empty text.
TEST(MessageDigestTest, HashesTextAndFiles) {
    EXPECT_EQ(MessageDigest_Algorithm::getMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(MessageDigest_Algorithm::verifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(MessageDigest_Algorithm::verifyMd5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_FALSE(MessageDigest_Algorithm::verifyMd5Hash("abc", "900150983cd24fb0"));

    PersistTempFolder dir;
    ASSERT_TRUE(engine::io::WriteAllText(dir.file("f.txt"), "abc"));
    EXPECT_EQ(MessageDigest_Algorithm::getFileMd5Hash(dir.file("f.txt")), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MessageDigest_Algorithm::getFileMd5Hash(dir.file("missing.txt")), "");
}
