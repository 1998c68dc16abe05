/*
 * Exercises the small core helpers with plain value checks: callbacks, arrays and maps, a
 * call-once flag, a memory stream, field-wise comparison, number matching, file searches and
 * coloured logging. Most cases build their own data and share nothing. PrventMultipleCall keeps
 * its flag between calls, so its test resets it at both ends. The file searches run on
 * FileFixture, which makes a small folder tree for each test and deletes it afterwards. The
 * logging test is compiled only when TARVO_DEBUGEX_ENABLED is non-zero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "src/core/DebugEx.h"
#include "src/core/DeepCompare.h"
#include "src/core/FileUtils.h"
#include "src/core/MemoryStream.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/RegexHelper.h"
#include "src/core/TarvoException.h"
#include "src/core/Utils.h"

namespace {

using Tarvo::Util::Utils;

TEST(Utils, SafeInvokeSkipsAbsentCallbacksAndPassesResults) {
    std::function<void()> none;
    Utils::SafeInvoke(none);
    std::function<int(int)> twice = [](int x) { return 2 * x; };
    EXPECT_EQ(Utils::SafeInvoke(twice, 4), 8);
    // Calling an empty std::function directly would throw std::bad_function_call; SafeInvoke gives
    // back false here instead.
    std::function<bool()> absent;
    EXPECT_FALSE(Utils::SafeInvoke(absent));
    std::function<void(int, int)> thrower = [](int, int) { throw std::runtime_error("x"); };
    EXPECT_THROW(Utils::SafeInvoke(thrower, 1, 2), std::runtime_error); // not caught
}

// The flag reports the failure, so true throws and false passes, the reverse of the standard
// assert. The second argument is joined directly to the fixed text, which is why " bow" brings its
// own leading blank.
TEST(Utils, AssertRaisesOnTheFailureFlag) {
    Utils::Assert(false, "fine");
    try {
        Utils::Assert(true, " bow");
        FAIL();
    } catch (const TarvoException& e) {
        EXPECT_STREQ(e.what(), "obj is null. bow");
    }
}

TEST(Utils, CheckJsonFormat) {
    // Among these texts only an object that starts at the first character passes: an array, an
    // unclosed brace, an empty text and a leading blank are all refused.
    for (auto [text, ok] : {std::pair{"{}", true},
                            {"{\"a\":1}", true},
                            {"{", false},
                            {"", false},
                            {"[]", false},
                            {" {}", false}}) {
        EXPECT_EQ(Utils::checkJsonFormat(text), ok) << text;
    }
}

TEST(Utils, SameArrayCountsElements) {
    using V = std::vector<int>;
    // b holds a's elements in another order. c has the same length and the same distinct values as
    // a, but holds 1 twice, so comparing lengths or membership alone would take it for equal. d
    // lacks one 2.
    const V a{1, 2, 2}, b{2, 1, 2}, c{1, 1, 2}, d{1, 2};
    EXPECT_TRUE(Utils::sameArray(&a, &b));
    EXPECT_FALSE(Utils::sameArray(&a, &c));
    // The shorter array is tried on both sides, so that a surplus element is noticed whichever
    // argument holds it.
    EXPECT_FALSE(Utils::sameArray(&d, &a));
    EXPECT_FALSE(Utils::sameArray(&a, &d));
    EXPECT_FALSE(Utils::sameArray<int>(nullptr, &a));
}

TEST(Utils, ArraysAndMaps) {
    const std::vector<int> empty;
    // The result is an optional: a null source gives no value, while an empty source gives an
    // empty clone, so the two stay distinguishable.
    auto clone = Utils::CloneArray(&empty);
    ASSERT_TRUE(clone.has_value());
    EXPECT_TRUE(clone->empty());
    EXPECT_FALSE(Utils::CloneArray<int>(nullptr).has_value());
    EXPECT_EQ(Utils::addOneMore(3, std::vector<int>{1, 2}), (std::vector<int>{1, 2, 3}));
    const std::vector<std::string> scenes{"Game", "Rec"};
    EXPECT_TRUE(Utils::inArray(std::string("Rec"), scenes));
    EXPECT_FALSE(Utils::inArray(std::string("rec"), scenes));
    EXPECT_FALSE(Utils::inArray<std::vector<int>>(1, nullptr));
    std::vector<int> list{9};
    // The target is extended, not replaced: the empty source adds nothing, the next call adds 1
    // and 2, and the 9 already there stays in front.
    Utils::IEnumrableToList(&empty, &list);
    const std::vector<int> more{1, 2};
    Utils::IEnumrableToList(&more, &list);
    EXPECT_EQ(list, (std::vector<int>{9, 1, 2}));
    Utils::safeClear(&list);
    EXPECT_TRUE(list.empty());
    Utils::safeClear<std::vector<int>>(nullptr);

    struct Box {
        int v;
        // Adds 100 so that the copy shows how it was made: 1 becomes 101 through Clone(), where a
        // plain copy of the map would still hold 1.
        Box Clone() const { return Box{v + 100}; }
    };
    std::map<std::string, Box> m{{"a", {1}}};
    auto copy = Utils::DictionaryDeepCopy(m);
    EXPECT_EQ(copy.at("a").v, 101);
}

TEST(PrventMultipleCall, SecondEntryIsRefusedUntilReset) {
    // The flag outlives a test. The reset here drops what earlier code may have left, and the one
    // at the end leaves it open again.
    PrventMultipleCall::reset();
    // entry() tells whether the call was already taken: false lets the caller go on, true means
    // that someone is inside.
    EXPECT_FALSE(PrventMultipleCall::entry());
    EXPECT_TRUE(PrventMultipleCall::entry());
    PrventMultipleCall::reset();
    EXPECT_FALSE(PrventMultipleCall::entry());
    PrventMultipleCall::reset();
}

TEST(MemoryStreamExtensions, AppendAndClear) {
    MemoryStream s;
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    MemoryStreamExtensions::Append(s, bytes, 2);
    // The numbers are offset and count. From index 3 only two of the five bytes are left, so 4 and
    // 5 are added although 10 are asked for.
    MemoryStreamExtensions::Append(s, bytes, 3, 10); // clipped to what is there
    MemoryStreamExtensions::Append(s, uint8_t{7});   // does nothing
    EXPECT_EQ(s.ToArray(), (std::vector<uint8_t>{1, 2, 4, 5}));
    MemoryStreamExtensions::Clear(s);
    EXPECT_EQ(s.Length(), 0u);
    EXPECT_EQ(s.Position(), 0u);
}

TEST(MemoryStream, AReadOfNothingCopiesNothing) {
    MemoryStream s;
    const uint8_t bytes[] = {1, 2, 3};
    s.Write(bytes);
    s.Position(1);
    EXPECT_EQ(s.Read(std::span<uint8_t>{}), 0u); // a null, empty span: no copy at all
    EXPECT_EQ(s.Position(), 1u);
    // Position 1 of three bytes leaves two to read, fewer than the four asked for; the result is
    // the number copied, and rest starts with 2 and 3.
    uint8_t rest[4] = {};
    EXPECT_EQ(s.Read(rest), 2u);
    EXPECT_EQ(rest[1], 3);
}

// DeepCompare learns the fields of a type from properties(), a tuple of named values. The names
// matter: the ignore argument "name" is matched against them.
struct Row {
    int id;
    std::string name;
    auto properties() const {
        return std::tuple{DeepCompare::prop("id", id), DeepCompare::prop("name", name)};
    }
};
struct Outer {
    Row row;
    int n;
    auto properties() const { return std::tuple{DeepCompare::prop("row", row), DeepCompare::prop("n", n)}; }
};

TEST(DeepCompare, ComparesPropertiesAndHonoursTheIgnoredOne) {
    const Row a{1, "x"}, b{1, "x"}, c{1, "y"};
    EXPECT_TRUE(DeepCompare::Compare(&a, &a));
    EXPECT_TRUE(DeepCompare::Compare(&a, &b));
    EXPECT_FALSE(DeepCompare::Compare(&a, &c));
    EXPECT_TRUE(DeepCompare::Compare(&a, &c, "name"));
    EXPECT_FALSE(DeepCompare::Compare<Row>(&a, nullptr));
    // Row has no operator==, so o1 and o3, which differ only in row.name, can be told apart only
    // by going down into the properties of row.
    const Outer o1{{1, "x"}, 2}, o2{{1, "x"}, 2}, o3{{1, "z"}, 2};
    EXPECT_TRUE(DeepCompare::CompareEx(&o1, &o2));
    EXPECT_FALSE(DeepCompare::CompareEx(&o1, &o3));
    // Types without properties() are accepted too; two separate ints are used, so equal addresses
    // cannot explain the result.
    const int i = 3, j = 3;
    EXPECT_TRUE(DeepCompare::CompareEx(&i, &j));
}

TEST(RegexHelper, WholeNumbers) {
    using Tarvo::Util::RegexHelper;
    // Digits are all that is allowed: leading zeros pass, but a sign, a point, a blank or an empty
    // text does not.
    for (auto [text, ok] : {std::pair{"0042", true},
                            {"7", true},
                            {"", false},
                            {"-1", false},
                            {"+1", false},
                            {"1.5", false},
                            {"1 2", false},
                            {" 1", false}}) {
        EXPECT_EQ(RegexHelper::isWholeNumber(text), ok) << text;
    }
}

struct FileFixture : ::testing::Test {
    // The running test's name is part of the folder name, so two tests of this fixture do not work
    // in the same tree. It can be read here because the fixture is constructed while its test is
    // already current.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("core_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A run that was cut short never reaches TearDown; its leftover files would otherwise turn
        // up in the search results.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Rec" / "deep");
        std::filesystem::create_directories(root / "Recycle");
        for (auto p : {"a.so", "ab.so", "note.txt", "Rec/1#2.so", "Rec/deep/3#4.so"})
            std::ofstream(root / p) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Reduces paths to sorted file names, since the order in which a directory is listed is not
    // specified and the root differs from test to test.
    static std::vector<std::string> names(const std::vector<std::string>& paths) {
        std::vector<std::string> out;
        for (const auto& p : paths)
            out.push_back(std::filesystem::path(p).filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(FileFixture, WildcardSearchGoesDeep) {
    std::vector<std::string> found;
    FileUtils::searchAllFiles(root.string(), "*.so", found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"1#2.so", "3#4.so", "a.so", "ab.so"}));
    found.clear();
    // The question mark stands for exactly one character, so ab.so no longer fits.
    FileUtils::searchAllFiles(root.string(), "?.so", found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a.so"}));
}

TEST_F(FileFixture, RegexSearchesStayDirectAndMatchAnywhereUnlessAnchored) {
    std::vector<std::string> found;
    // An expression without anchors may match anywhere in the name: ab.so contains a b, a.so and
    // note.txt do not.
    FileUtils::searchMatchedFiles(root.string(), "b", found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"ab.so"}));
    found.clear();
    FileUtils::searchMatchedFiles(root.string(), "^a\\.so$", found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a.so"}));
    found.clear();
    // Only the start is anchored, so Recycle is found along with Rec.
    FileUtils::searchMatchedDirectory(root.string(), "^Rec", found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"Rec", "Recycle"}));
}

TEST_F(FileFixture, FailuresLeaveTheListAlone) {
    // The searches add to the caller's list. The entry already in it shows that a missing folder
    // or an expression that does not compile neither throws, nor clears the list, nor adds to it.
    std::vector<std::string> found{"kept"};
    FileUtils::searchAllFiles((root / "missing").string(), "*", found);
    FileUtils::searchMatchedFiles((root / "missing").string(), ".", found);
    FileUtils::searchMatchedFiles(root.string(), "([", found); // invalid expression
    EXPECT_EQ(found, std::vector<std::string>{"kept"});
}

#if TARVO_DEBUGEX_ENABLED
TEST(DebugEx, WrapsMessagesInColourTags) {
    engine::log::Capture cap;
    DEBUGEX_LOG("hello");
    DEBUGEX_LOGWARNING("careful");
    // In these calls the second argument is either a colour that replaces the default one or, as
    // with ctx below, an object whose name() is put in brackets before the message.
    DEBUGEX_LOGERROR("bad", "purple");
    struct Named {
        std::string name() const { return "Global"; }
    } ctx;
    DEBUGEX_LOG(42, ctx);
    EXPECT_TRUE(cap.contains("<color=green>hello</color>"));
    EXPECT_TRUE(cap.contains("<color=yellow>careful</color>"));
    EXPECT_TRUE(cap.contains("<color=purple>bad</color>"));
    EXPECT_TRUE(cap.contains("<color=green>[Global] 42</color>"));
    // The severity differs as well as the colour: of the four messages only careful is logged as a
    // warning.
    EXPECT_EQ(cap.count(engine::log::Level::Warning), 1);
}
#endif

} // namespace
