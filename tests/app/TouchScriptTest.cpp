/*
 * Feeds short touch scripts to TouchScript::parse and checks both outcomes: a good script becomes
 * a command list in text order, a broken one gives a false result and fills the error text. The
 * good script is checked by command kind first, then by some fields of single commands. The broken
 * ones sit in a table of text and expected fault, so a new fault takes one more row. A final check
 * calls load with a path that does not exist.
 */
#include <gtest/gtest.h>

#include "app/TouchScript.h"

using app::TouchCommand;
using app::TouchScript;

// Every command with its words, comments and blank lines skipped, lines counted.
TEST(TouchScript, ReadsEveryCommand) {
    std::string error;
    const auto s = TouchScript::parse(R"(# first start
wait scene Splash
wait object PrivacyAccept   # the prompt
tap object Login

wait component WinOrLoseView
wait challenge 2
tap challenge 1
wait shooter
down 0.5 0.5 0.25
move 0.1 0.5 0.3
up 0 0.5 0.3
drag 0.2 1.2 0.5 0.2 0.6 0.3
shot field.png
quit
)",
                                      "a.touch", error);
    ASSERT_TRUE(s) << error;
    using K = TouchCommand::Kind;
    const K kinds[] = {K::WaitScene,    K::WaitObject,  K::TapObject, K::WaitComponent, K::WaitChallenge,
                       K::TapChallenge, K::WaitShooter, K::Down,      K::Move,          K::Up,
                       K::Drag,         K::Shot,        K::Quit};
    // Stops the test on a wrong count, because the loop below indexes both lists with the same i.
    ASSERT_EQ(s->commands.size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(s->commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(s->commands[1].name, "PrivacyAccept");
    EXPECT_EQ(s->commands[1].line, 3);
    // Lines count from 1 and skipped ones count too: the comment is 1 and the blank line is 5, so
    // "wait component" is on 6.
    EXPECT_EQ(s->commands[3].line, 6);
    EXPECT_EQ(s->commands[4].number, 2);
    // The arguments are start time, end time, start point and end point, so "0.6 0.3" lands in x1
    // and y1.
    const TouchCommand& drag = s->commands[10];
    EXPECT_FLOAT_EQ(drag.t0, 0.2f);
    EXPECT_FLOAT_EQ(drag.t1, 1.2f);
    EXPECT_FLOAT_EQ(drag.x1, 0.6f);
    EXPECT_FLOAT_EQ(drag.y1, 0.3f);
    EXPECT_EQ(s->commands[11].name, "field.png");
    EXPECT_EQ(s->commands[4].describe(), "challenge 2");
}

TEST(TouchScript, BrokenLinesNameTheFileLineAndFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1", ":1: unknown command \"jump\""},
        {"quit\nwait", ":2: \"wait\" needs"},
        {"wait scene", ":1: expected \"wait scene NAME\""},
        {"wait banner Big", ":1: cannot wait for \"banner\""},
        {"tap scene Game", ":1: cannot tap for \"scene\""},
        {"wait challenge 0", ":1: the challenge \"0\""},
        {"tap challenge two", ":1: the challenge \"two\""},
        {"down 0.1 0.5", ":1: expected \"down T X Y\""},
        {"move x 0.5 0.5", ":1: the time \"x\" is not a number"},
        {"up -1 0.5 0.5", ":1: the time \"-1\" is negative"},
        {"down 0 1.5 0.5", ":1: the position \"1.5\" is not a screen fraction"},
        {"drag 2 1 0 0 1 1", ":1: the drag ends before it starts"},
        {"\n\n# x\nshot", ":4: expected \"shot FILE\""},
        {"quit now", ":1: expected \"quit\""},
    };
    for (const auto& [text, fault] : cases) {
        std::string error;
        EXPECT_FALSE(TouchScript::parse(text, "s.touch", error)) << text;
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind("touch script s.touch", 0), 0u) << error;
        EXPECT_NE(error.find(fault), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(TouchScript::load("/nonexistent/x.touch", error));
    EXPECT_NE(error.find("/nonexistent/x.touch"), std::string::npos);
}
