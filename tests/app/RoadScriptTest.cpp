/*
 * Pins down how ParseRoadScript turns the text of a road script into steps, and the exact message
 * it gives for a line it refuses. One test parses a single script that uses the commands together
 * and checks the steps by their index. The other runs a table of short faulty scripts, each parsed
 * on its own. Both count lines from 1, comments and blank lines included.
 */
#include "RoadScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace app {
namespace {

using Kind = RoadStep::Kind;

TEST(RoadScriptTest, ReadsEveryCommandWithItsDefaults) {
    // The order of these lines fixes the indices used below: a new command in the middle shifts
    // the later steps and their line numbers.
    const std::string text =
        "# the road of a first start\n"
        "road 1\n"
        "\n"
        "wait LoginViewModule\n"
        "wait MainViewModule 12.5   # the run's HUD\n"
        "tap LoginViewModule LevelButton\n"
        "touch 360 640\n"
        "drag 600 640 100 640\n"
        "drag 1 2 3 4 1.5\n"
        "back\n"
        "sleep 0.5\n"
        "steer World1.steer\n"
        "expect finished\n"
        "expect died 201\n"
        "report\n"
        "close\n"
        "later 21600.4\n"
        "clock 2020-02-29 23:59:58\n"
        "type  新名字 Ann\\b\\\\x\\n  \n"
        "see  ToastViewModule   购买 未完成  \n";
    std::string error;
    const auto steps = ParseRoadScript(text, &error);
    // Stops the test here on a refusal, since the checks below read through the result; the size
    // check guards the indices up to 16 in the same way.
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 17u);
    const auto& s = *steps;
    EXPECT_EQ(s[0].kind, Kind::Wait);
    EXPECT_EQ(s[0].line, 4);
    EXPECT_EQ(s[0].screen, "LoginViewModule");
    EXPECT_FLOAT_EQ(s[0].seconds, kRoadWaitSeconds);
    // A comment may follow a command on its line: the limit is read as 12.5 and the words after #
    // are dropped.
    EXPECT_FLOAT_EQ(s[1].seconds, 12.5f);
    EXPECT_EQ(s[2].kind, Kind::Tap);
    EXPECT_EQ(s[2].object, "LevelButton");
    EXPECT_EQ(s[3].kind, Kind::Touch);
    EXPECT_EQ(s[3].from, engine::Vector2(360, 640));
    EXPECT_EQ(s[4].kind, Kind::Drag);
    EXPECT_EQ(s[4].to, engine::Vector2(100, 640));
    EXPECT_FLOAT_EQ(s[4].seconds, kRoadDragSeconds);
    EXPECT_FLOAT_EQ(s[5].seconds, 1.5f);
    EXPECT_EQ(s[6].kind, Kind::Back);
    EXPECT_EQ(s[7].kind, Kind::Sleep);
    EXPECT_EQ(s[8].file, "World1.steer");
    EXPECT_TRUE(s[9].finished);
    // Without a row in the script the field tests false; the next step's 201 fills it.
    EXPECT_FALSE(s[9].row);
    EXPECT_FALSE(s[10].finished);
    EXPECT_EQ(s[10].row, 201);
    EXPECT_EQ(s[11].kind, Kind::Report);
    EXPECT_EQ(s[12].kind, Kind::Close);
    EXPECT_EQ(s[12].line, 16);
    // The clock moves on by whole seconds.
    EXPECT_EQ(s[13].kind, Kind::Later);
    EXPECT_FLOAT_EQ(s[13].seconds, 21600);
    // A clock line gives its local time in ticks: 2020-02-29 23:59:58 is
    // 1970-01-01 plus 1,583,020,798 seconds.
    EXPECT_EQ(s[14].kind, Kind::Clock);
    EXPECT_EQ(s[14].localTicks,
              engine::DateTime::UnixEpochTicks + 1'583'020'798LL * engine::DateTime::TicksPerSecond);
    EXPECT_EQ(s[14].text, "2020-02-29 23:59:58");
    // A type line types the rest of its line, inner spaces kept, escapes read.
    EXPECT_EQ(s[15].kind, Kind::Type);
    // The two blanks ending the line are dropped but the escaped newline before them stays, so
    // trimming all whitespace after reading the escapes would lose it.
    EXPECT_EQ(s[15].text, "新名字 Ann\b\\x\n");
    // A see line looks for the rest of its line after the screen.
    EXPECT_EQ(s[16].kind, Kind::See);
    EXPECT_EQ(s[16].screen, "ToastViewModule");
    // The extra blanks before and after the text are gone, the one between its words is kept.
    EXPECT_EQ(s[16].text, "购买 未完成");
    EXPECT_FLOAT_EQ(s[16].seconds, kRoadSeeSeconds);
    EXPECT_STREQ(CommandName(Kind::Expect), "expect");
}

TEST(RoadScriptTest, RefusesWrongLinesNamingThem) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Messages are compared whole, so a change of the parser's wording must be made here too.
    // Limits are probed from outside: 2592001 is one second over thirty days (30 * 86400 =
    // 2592000). A clock line lacking its time gets the usage message, while a full one with an
    // impossible date, such as 29 February 2019, gets the message on the range.
    const std::vector<Case> cases = {
        {"", "line 1: not a road script: it starts with \"road 1\""},
        {"# nothing\nwait LoginViewModule\n", "line 2: not a road script: it starts with \"road 1\""},
        {"road 2\n", "line 1: road script version 2 is not known (this reads 1)"},
        {"road 1\nwalk LoginViewModule\n", "line 2: no command \"walk\""},
        {"road 1\nwait\n", "line 2: it takes wait SCREEN [SECONDS]"},
        {"road 1\ntap LoginViewModule\n", "line 2: it takes tap SCREEN OBJECT"},
        {"road 1\nback now\n", "line 2: it takes back"},
        {"road 1\nwait LoginViewModule soon\n", "line 2: a wait's limit is seconds from 0 to 600"},
        {"road 1\nwait LoginViewModule 6000\n", "line 2: a wait's limit is seconds from 0 to 600"},
        {"road 1\n\ntouch 10 y\n", "line 3: \"y\" is not a position in pixels"},
        {"road 1\ndrag 1 2 3 4 0\n", "line 2: a drag's length is seconds above 0, at most 600"},
        {"road 1\nsleep -1\n", "line 2: a sleep is seconds from 0 to 600"},
        {"road 1\nlater 0\n", "line 2: a later is seconds above 0, at most thirty days (2592000)"},
        {"road 1\nlater 2592001\n", "line 2: a later is seconds above 0, at most thirty days (2592000)"},
        {"road 1\nclock 2020-02-10\n", "line 2: it takes clock YYYY-MM-DD HH:MM:SS"},
        {"road 1\nclock 2019-02-29 12:00:00\n",
         "line 2: a clock is a local time YYYY-MM-DD HH:MM:SS in the years 2000 to 2099"},
        {"road 1\nclock 2020-02-10 24:00:00\n",
         "line 2: a clock is a local time YYYY-MM-DD HH:MM:SS in the years 2000 to 2099"},
        {"road 1\nclock 1999-12-31 12:00:00\n",
         "line 2: a clock is a local time YYYY-MM-DD HH:MM:SS in the years 2000 to 2099"},
        {"road 1\nclock 2020-2-10 12:00:00\n",
         "line 2: a clock is a local time YYYY-MM-DD HH:MM:SS in the years 2000 to 2099"},
        {"road 1\nexpect won\n", "line 2: it takes expect finished|died [ROW]"},
        {"road 1\ntype\n", "line 2: it takes type TEXT"},
        {"road 1\ntype a\\tb\n", "line 2: a type line's escapes are \\b, \\n and \\\\"},
        {"road 1\nexpect died row\n", "line 2: \"row\" is not a row"},
        {"road 1\nsee ShoppingViewModule\n", "line 2: it takes see SCREEN TEXT"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the one before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(ParseRoadScript(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace app
