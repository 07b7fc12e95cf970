/*
 * Exercises static helpers for random draws, number and stack texts, scene objects, device
 * functions, Base64, JSON and a network probe. The tests group them by subject and mostly compare
 * exact results. Scene helpers work on a small tree built in the test, and the probe talks to a
 * listening socket on the same machine, so no outside network is needed.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/QvVelkanTools.h"

using namespace game;
using engine::test::TreeBuilder;

TEST(QvVelkanToolsTest, RandomDrawsStayInRangeAndLeaveTheSharedSourceAlone) {
    engine::Random::Seed(35);
    for (int i = 0; i < 200; ++i) {
        const int drawn = QvVelkanTools::RandomValue(100);
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, 100);
        EXPECT_FALSE(QvVelkanTools::isRandomBool(1, 10));
    }
    // This is the first value of the sequence seeded with 35. It would differ if one of the 400
    // calls above had drawn from the shared source.
    EXPECT_EQ(engine::Random::value(), 0.45805493f);  // the shared sequence is untouched
    EXPECT_FALSE(QvVelkanTools::RandomValue(std::vector<int>{}));
    EXPECT_EQ(QvVelkanTools::RandomValue(std::vector<int>{7}), 7);
}

TEST(QvVelkanToolsTest, NumberTexts) {
    // The columns are item count, items per page and pages. 13 by 6 needs 3 because a part page
    // counts, and 12 by 6 fits in 2. A page size of 0 gives 1 instead of dividing by zero.
    const std::tuple<int, int, int> pages[] = {{13, 6, 3}, {12, 6, 2}, {5, 0, 1}, {0, 6, 0}};
    for (auto [size, onePage, expected] : pages)
        EXPECT_EQ(QvVelkanTools::GetPageSize(size, onePage), expected);
    // Cuts towards zero, so -3.5 becomes -3, whereas Floor below takes -1.5 down to -2.
    EXPECT_EQ(QvVelkanTools::DivideLogicOfCutRemainder(-7, 2), -3);
    // Plain int division is undefined for both of the next cases: a zero divisor gives 0 here, and
    // INT32_MIN / -1, one above the largest int, gives INT32_MAX.
    EXPECT_EQ(QvVelkanTools::DivideLogicOfCutRemainder(7, 0), 0);
    EXPECT_EQ(QvVelkanTools::DivideLogicOfCutRemainder(INT32_MIN, -1), INT32_MAX);
    EXPECT_EQ(QvVelkanTools::Floor(-1.5), -2);
    EXPECT_EQ(QvVelkanTools::Round(3.14159f, 4), "3.14");
    EXPECT_EQ(QvVelkanTools::Round(-2.567f, 1), "-2.56");
    EXPECT_EQ(QvVelkanTools::GetRound(1234567.5f, 2), "1,234,567.50");
    EXPECT_EQ(QvVelkanTools::GetRound(-1234.0f, 0), "-1,234");
    EXPECT_EQ(QvVelkanTools::GetRound(999.0f, 1), "999.0");
    EXPECT_EQ(QvVelkanTools::GetRMBOfFen(199), "1.99");
    EXPECT_EQ(QvVelkanTools::GetRMBOfFen(600), "6");
    EXPECT_EQ(QvVelkanTools::GetSec(25'000'000), 2);
}

TEST(QvVelkanToolsTest, ReplacementsAndStackTexts) {
    EXPECT_EQ(QvVelkanTools::RelepseAll("\r\nA\r\nB", "\r\n", "->"), "->A->B");
    // A new text holding the old one stops after one pass instead of looping.
    EXPECT_EQ(QvVelkanTools::RelepseAll("xaby", "ab", "aab"), "xaaby");
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(QvVelkanTools::RelepseAll("abc", "", "z"), "abc");

    const std::string longStack(300, 'f');
    const std::string shortText = QvVelkanTools::ShortCallerText(longStack);
    // Of the 300 characters 250 are kept, and the "->" in front makes 252.
    EXPECT_EQ(shortText.size(), 252u);
    EXPECT_EQ(shortText.substr(0, 3), "->f");
    EXPECT_EQ(QvVelkanTools::ShortCallerText("   at a\r\n   at b"), "->   at a->   at b");
    const std::string live = QvVelkanTools::getCurClassFunName(0, false);
    EXPECT_EQ(live.substr(0, 2), "->");
    // The real stack varies with the build, so just its prefix and an upper size of 252 + 750 =
    // 1002 are checked.
    EXPECT_LE(live.size(), 252u + 3 * 250);

    engine::test::LogCapture capture;
    const std::string stack =
        "   at game::QvVelkanTools::getCurClassFunName(int, bool) [0x1] in /g/libgame.a\n"
        "   at game::Shop::Buy(int) [0x2] in /g/libgame.a\n"
        "   at main [0x3] in /g/app";
    // The helper's own frame is left out. Buy is cut at its parameter list, and main, which has
    // none, stays whole.
    EXPECT_EQ(QvVelkanTools::FullCallerText(stack),
              "   at game::Shop::Buy--->   at main [0x3] in /g/app--->");
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "堆栈3"), 1);

    const std::string scripted =
        "   at game::QvVelkanTools::GetStackTraceModelName()\n   at LuaInterface.CallMethod\n   at "
        "game::Ad::Show()\n"
        "   at LuaInterface.CallFunction\n   at Wrap.Outer";
    // The helper's frame and the CallMethod frame are left out. CallFunction closes the result as
    // "at Lua", so Wrap.Outer does not appear.
    EXPECT_EQ(QvVelkanTools::FilteredModelStack(scripted), "   at game::Ad::Show()\n--->at Lua\n--->");

    // The part from the bracketed offset to the last path separator, of either slash kind, is cut
    // out, which leaves function and file name. A line without an offset passes whole.
    EXPECT_EQ(
        QvVelkanTools::GetShortErrorStack("Foo.Bar () [0x00001] in C:\\proj\\Assets\\Scripts\\Foo.cs:12\n"
                                          "   at f [0x2] in /build/src/Shop.cpp"),
        "Foo.Bar ()Foo.cs:12--->   at fShop.cpp--->");
    EXPECT_EQ(QvVelkanTools::GetShortErrorStack("plain line"), "plain line--->");
}

TEST(QvVelkanToolsTest, SceneObjectHelpers) {
    TreeBuilder tree;
    auto leaf = tree.Add("Root/Mid/Leaf");
    // Inactive, to show that child listing and layer changes reach such objects too.
    tree.Add("Root/Mid/Other", {.active = false});
    auto root = tree["Root"];
    EXPECT_EQ(QvVelkanTools::GetScenePath(leaf), "名字是Leaf---> node Mid---> node Root--->");

    std::vector<std::string> names;
    for (const auto& node : QvVelkanTools::GetAllChild(root)) names.push_back(node->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "Mid", "Leaf", "Other"}));

    QvVelkanTools::SetLayer(root, "UI", true);
    EXPECT_EQ(tree["Root/Mid/Other"]->layer, 5);
    // With false the change stays on this object: its parent Mid keeps layer 5.
    QvVelkanTools::SetLayer(leaf, "Water", false);
    EXPECT_EQ(leaf->layer, 4);
    EXPECT_EQ(tree["Root/Mid"]->layer, 5);

    QvVelkanTools::setEnable(leaf, false);
    EXPECT_FALSE(leaf->activeSelf());
    auto loose = tree.Add("Loose");
    loose->transform()->SetLocalScale({2, 2, 2});
    QvVelkanTools::setParent(loose, leaf);
    EXPECT_EQ(loose->transform()->parent(), leaf->transform());
    EXPECT_EQ(loose->transform()->localScale(), engine::Vector3::one());

    EXPECT_EQ(QvVelkanTools::GetMidPosition({0, 2, 4}, {2, 4, 8}), engine::Vector3(1, 3, 6));
    EXPECT_EQ(QvVelkanTools::GetColorStrOfColor(engine::Color::yellow()), "FFEB04");
    EXPECT_EQ(QvVelkanTools::GetColorOfString("FF0000", false), engine::Color::red());
    EXPECT_EQ(QvVelkanTools::GetColorOfString("nope", true), engine::Color::clear());
    EXPECT_EQ(QvVelkanTools::GetColorAlpha(engine::Color::red(), 0.5f).a, 0.5f);
}

TEST(QvVelkanToolsTest, DeviceWrappersAndBase64) {
    QvVelkanTools::setCopyBoard("code 42");
    EXPECT_EQ(QvVelkanTools::getCopyBoard(), "code 42");
    QvVelkanTools::SetScreenNoSleep();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    QvVelkanTools::OpenURL("https://example.org/help");
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://example.org/help");

    // The lengths cover the padding cases: one leftover byte gives two "=", two give one, none
    // gives none. For 'f', 0x66, the bits 011001 and 100000 are 25 and 32, hence Z and g.
    const struct {
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {{{}, ""},
                 {{'f'}, "Zg=="},
                 {{'f', 'o'}, "Zm8="},
                 {{'f', 'o', 'o'}, "Zm9v"},
                 {{0xFF, 0x00, 0x10, 0x80}, "/wAQgA=="},
                 {{'f', 'o', 'o', 'f', 'o'}, "Zm9vZm8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(QvVelkanTools::byteToBase64String(c.bytes), c.text);
        // An empty text decodes to an empty list, which is a success; bad text gives a result that
        // tests false.
        EXPECT_EQ(QvVelkanTools::base64StringToByte(c.text), c.bytes);
    }
    // Padding belongs to the last block only; a stray character fails any block.
    for (const char* bad :
         {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zm9", "Zg==Zm9v", "Zm!vZm9v", "Zm9vZm9v Zg=="})
        EXPECT_FALSE(QvVelkanTools::base64StringToByte(bad)) << bad;

    struct Made {
        int value = 3;
    };
    // The factory is stored under a name, and asking for an unknown name gives an empty any
    // instead of throwing.
    QvVelkanTools::RegisterClassType("Made", [] { return std::any(Made{}); });
    EXPECT_EQ(std::any_cast<Made>(QvVelkanTools::CreateClassType("Made")).value, 3);
    EXPECT_FALSE(QvVelkanTools::CreateClassType("Missing").has_value());

    using Counts = std::map<std::string, int>;
    const Counts counts{{"a", 1}};
    EXPECT_EQ(QvVelkanTools::GetJson(counts), R"({"a":1})");
    EXPECT_EQ(QvVelkanTools::GetCopy(counts), counts);
    EXPECT_FALSE(QvVelkanTools::GetObjectOfJson<Counts>("{broken"));
}

TEST(QvVelkanToolsTest, NetworkProbeConnectsWithinItsTimeOut) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0, so the system picks a free one; getsockname reads it back for the
    // probe.
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // No accept is needed: the system completes connections into the backlog of a listening
    // socket.
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    engine::test::LogCapture capture;
    QvVelkanTools::probeHost = "127.0.0.1";
    QvVelkanTools::probePort = ntohs(address.sin_port);
    EXPECT_TRUE(QvVelkanTools::hasWWW());
    close(listener);
    EXPECT_FALSE(QvVelkanTools::hasWWW());  // refused: no listener any more
    QvVelkanTools::probeHost = "";
    EXPECT_FALSE(QvVelkanTools::hasWWW());
    ASSERT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.entries()[0].text, "网络连接信号正常");
    EXPECT_EQ(capture.entries()[1].text, "网络连接无信号");
    // rfind from position 0 tests the start only, leaving the rest of the text open.
    EXPECT_EQ(capture.entries()[2].text.rfind("网络连接信号异常", 0), 0u);
    EXPECT_NE(QvVelkanTools::IP_MAC_MSG().find("Name lo--->"), std::string::npos);
}
