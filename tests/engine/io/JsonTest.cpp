/*
 * Sends one struct through write, dump, parse and read, then feeds damaged text to the parser.
 * Values set in a Row go out through Write and Dump, and come back through Parse and Read into a
 * second Row that starts from its defaults. Those defaults carry the second test: a field that
 * still holds its default shows that the read left it alone.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Json.h"

using namespace engine::io;
namespace j = engine::io::json;

namespace {

enum class Hand : std::int32_t { LeftHand = 0, RightHand = 1 };
constexpr std::pair<Hand, const char*> kHands[] = {{Hand::LeftHand, "LeftHand"},
                                                   {Hand::RightHand, "RightHand"}};

struct Row {
    std::int32_t id = -1;
    std::int16_t small = 5;
    float speed = 1.5f;
    bool on = false;
    std::string name = "init";
    std::vector<std::string> tags;
    std::map<std::int32_t, std::int32_t> pieces;
    std::map<std::string, int> named;
    // Starts filled, so that a JSON null, which empties it, can be told from a missing key, which
    // leaves 3.
    std::optional<std::int32_t> maybe = 3;
    Hand hand = Hand::LeftHand;

    void Read(const j::Json& o) {
        j::Read(o, "id", id);
        j::Read(o, "small", small);
        j::Read(o, "speed", speed);
        j::Read(o, "on", on);
        j::Read(o, "name", name);
        j::Read(o, "tags", tags);
        j::Read(o, "pieces", pieces);
        j::Read(o, "named", named);
        j::Read(o, "maybe", maybe);
        j::ReadEnum<Hand>(o, "hand", hand, kHands);
    }
    j::Json Write() const {
        j::Json o = j::Json::object();
        j::Write(o, "id", id);
        j::Write(o, "small", small);
        j::Write(o, "speed", speed);
        j::Write(o, "on", on);
        j::Write(o, "name", name);
        j::Write(o, "tags", tags);
        j::Write(o, "pieces", pieces);
        j::Write(o, "named", named);
        j::Write(o, "maybe", maybe);
        j::WriteEnum<Hand>(o, "hand", hand, kHands);
        return o;
    }
};

} // namespace

TEST(Json, SavedObjectProfileRoundTrips) {
    Row row;
    row.id = 7;
    row.name = "Bögen";
    row.tags = {"a", "b"};
    row.pieces = {{500, 3}, {501, 6}};
    row.named = {{"x", 1}};
    row.maybe.reset();
    row.hand = Hand::RightHand;
    const std::string text = j::Dump(row.Write());
    EXPECT_NE(text.find("\"B\\u00f6gen\""), std::string::npos) << text;
    // A map with integer keys becomes a list of k/v pairs, since the keys of a JSON object are
    // strings.
    EXPECT_NE(text.find("\"pieces\":[{\"k\":500,\"v\":3},{\"k\":501,\"v\":6}]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"maybe\":null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"hand\":\"RightHand\""), std::string::npos) << text;
    // Read as unsigned char because a signed char would turn bytes from 128 up into negative
    // numbers, and those would pass the check.
    for (unsigned char c : text)
        EXPECT_LT(c, 128);

    Row back;
    back.Read(*j::Parse(text));
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.name, "Bögen");
    EXPECT_EQ(back.tags, row.tags);
    EXPECT_EQ(back.pieces, row.pieces);
    EXPECT_EQ(back.named, row.named);
    EXPECT_FALSE(back.maybe.has_value());
    EXPECT_EQ(back.hand, Hand::RightHand);
}

TEST(Json, RecordProfileLeavesMissingWrongAndOutOfRangeFieldsAlone) {
    // Starts with the UTF-8 byte order mark, which the parser must accept. 40000 is above 32767,
    // the largest int16, so small keeps 5.
    auto o = j::Parse("\xEF\xBB\xBF{\"ID\": 1, \"small\": 40000, \"speed\": \"fast\", \"on\": 1, "
                      "\"tags\": [\"a\", 2], \"hand\": \"Sideways\", \"unknown\": {}, \"id\": 9}");
    ASSERT_TRUE(o.has_value());
    Row row;
    row.Read(*o);
    EXPECT_EQ(row.id, 9); // exact-case match only
    EXPECT_EQ(row.small, 5);
    EXPECT_EQ(row.speed, 1.5f);
    EXPECT_FALSE(row.on);
    // One wrong element rejects the whole list: "a" is not kept either.
    EXPECT_TRUE(row.tags.empty());
    EXPECT_EQ(row.hand, Hand::LeftHand);
    EXPECT_EQ(row.maybe, 3);
    EXPECT_EQ(row.name, "init");
}

TEST(Json, ParseErrorsAreLoggedAndLinesSkipped) {
    engine::log::Capture cap;
    EXPECT_FALSE(j::Parse("{oops", "Engine.cfg").has_value());
    EXPECT_TRUE(cap.contains("Engine.cfg"));
    // Two of the four lines are objects. The plain words and the array [1] are dropped, so rows[1]
    // is the third line, with id 3.
    auto rows = j::ParseLines("{\"id\":1}\nnot json\r\n{\"id\":3}\n[1]\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["id"], 3);
}
