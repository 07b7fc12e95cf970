/*
 * Checks how JSON text becomes answer entries found by class and method, and how the Defaults,
 * Local and Scripted layers decide which entry wins. Each test builds its own AnswerTable, fills
 * it through LoadText, LoadFile or Set, and reads it back with Find, so no table state passes
 * between tests. Failed loads are judged both by what the table holds afterwards and by the errors
 * a LogCapture counted, which is why the capture is created before the load it watches.
 */
#include "platform/AnswerTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using namespace platform;
using engine::LogSeverity;
using Layer = AnswerTable::Layer;

namespace {
// Shared by the first two tests. showDialog has no "returns" and its first message no
// "afterFrames", so the values given to absent keys can be checked.
const char* kDefaults = R"j({"format": "answers1", "classes": {
    "Publisher": {
        "checkSelfPermission": {"returns": true},
        "showDialog": {"effect": "dialog", "messages": [
            {"target": "NativeUtils", "method": "CallDialog", "text": "$arg3"},
            {"target": "NativeUtils", "method": "Later", "text": "x", "afterFrames": 3}]},
        "getPathMemory": {"returns": "$freeBytes(arg0)", "redact": true}}}})j";

// Tests presence, type and value in that order, so a null entry or another type gives false before
// std::get could throw. A false result therefore does not tell a missing entry from a wrong value.
bool ReturnsBool(const Answer* answer, bool expected) {
    return answer && std::holds_alternative<bool>(answer->returns) &&
           std::get<bool>(answer->returns) == expected;
}
}  // namespace

TEST(AnswerTableTest, ReadsEntriesWithMessagesEffectsAndDefaults) {
    AnswerTable table;
    ASSERT_TRUE(table.LoadText(Layer::Defaults, kDefaults, "defaults"));
    EXPECT_TRUE(ReturnsBool(table.Find("Publisher", "checkSelfPermission"), true));

    const Answer* dialog = table.Find("Publisher", "showDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->effect, "dialog");
    // An entry without "returns" holds monostate, which keeps "nothing said" apart from an
    // explicit false or 0.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(dialog->returns));
    ASSERT_EQ(dialog->messages.size(), 2u);
    EXPECT_EQ(dialog->messages[0].target, "NativeUtils");
    EXPECT_EQ(dialog->messages[0].method, "CallDialog");
    EXPECT_EQ(dialog->messages[0].text, "$arg3");
    // The first message names no delay and gets 1, the next frame; the second keeps its own 3.
    EXPECT_EQ(dialog->messages[0].afterFrames, 1);
    EXPECT_EQ(dialog->messages[1].afterFrames, 3);

    const Answer* memory = table.Find("Publisher", "getPathMemory");
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(memory->redact);
    EXPECT_EQ(table.Find("Publisher", "unknown"), nullptr);
    // The method name exists under Publisher, so this shows that a lookup needs both class and
    // method to match.
    EXPECT_EQ(table.Find("Studio", "checkSelfPermission"), nullptr);
}

TEST(AnswerTableTest, HigherLayerReplacesWholeEntry) {
    AnswerTable table;
    ASSERT_TRUE(table.LoadText(Layer::Defaults, kDefaults, "defaults"));
    // The Local showDialog has a return value but no messages, unlike the Defaults entry it
    // covers. That difference is what shows whether entries are replaced or merged.
    ASSERT_TRUE(table.LoadText(Layer::Local,
                               R"j({"format": "answers1", "classes": {"Publisher": {
                                   "showDialog": {"returns": false},
                                   "checkSelfPermission": {"returns": false}}}})j",
                               "local"));
    EXPECT_TRUE(ReturnsBool(table.Find("Publisher", "checkSelfPermission"), false));
    // The local entry has no messages: none of the defaults' leak through.
    ASSERT_NE(table.Find("Publisher", "showDialog"), nullptr);
    EXPECT_TRUE(table.Find("Publisher", "showDialog")->messages.empty());

    // Scripted lies above Local: Local still says false here, yet the lookup gives true.
    table.Set(Layer::Scripted, "Publisher", "checkSelfPermission", Answer{.returns = true});
    EXPECT_TRUE(ReturnsBool(table.Find("Publisher", "checkSelfPermission"), true));
    table.ClearLayer(Layer::Scripted);
    // Both upper layers must go before the Defaults show again. Clearing Scripted alone would
    // leave the Local false on top.
    table.ClearLayer(Layer::Local);
    EXPECT_TRUE(ReturnsBool(table.Find("Publisher", "checkSelfPermission"), true));
    // Two messages again: the Local entry hid the Defaults entry without altering it.
    EXPECT_EQ(table.Find("Publisher", "showDialog")->messages.size(), 2u);
}

TEST(AnswerTableTest, BrokenFilesLoadNothingAndSayWhy) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Three stages of refusal, each with its own wording: text that does not parse to an object, a
    // format mark that is absent or different, and "classes" that is absent or no object.
    const Case cases[] = {
        {"", "is not a JSON object"},
        {"{\"format\": \"answers1\", \"classes\": {", "is not a JSON object"},
        {"[1, 2]", "is not a JSON object"},
        {R"j({"classes": {"Publisher": {"a": {"returns": true}}}})j", "is not of the format"},
        {R"j({"format": "answers2", "classes": {"Publisher": {"a": {"returns": true}}}})j",
         "is not of the format"},
        {R"j({"format": "answers1"})j", "has no \"classes\" object"},
        {R"j({"format": "answers1", "classes": []})j", "has no \"classes\" object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::test::LogCapture log;
        AnswerTable table;
        // An entry put in beforehand shows that a failed load also empties its layer. Without it,
        // the null lookup below would hold even if a failed load left old entries standing.
        table.Set(Layer::Defaults, "Publisher", "a", Answer{.returns = false});
        EXPECT_FALSE(table.LoadText(Layer::Defaults, c.text, "broken.json"));
        EXPECT_EQ(table.Find("Publisher", "a"), nullptr);
        // The count is exactly one, so a broken file gives a single reason and not a chain of
        // follow-up errors.
        EXPECT_EQ(log.Count(LogSeverity::Error, c.logged), 1);
        EXPECT_TRUE(log.Contains("broken.json"));
    }
}

TEST(AnswerTableTest, BadEntriesAreSkippedAloneAndNamed) {
    struct Case {
        const char* entry;
    };
    // Each entry breaks one rule: an unknown key, a value of the wrong type, a message without
    // target or method, or a delay that is negative or fractional. Unknown keys count as errors,
    // so the misspelt "retruns" is reported and does not pass as an entry that returns nothing.
    const Case cases[] = {
        {R"j({"retruns": true})j"},
        {R"j({"returns": [true]})j"},
        {R"j({"returns": {"a": 1}})j"},
        {R"j(true)j"},
        {R"j({"messages": {"target": "A", "method": "B"}})j"},
        {R"j({"messages": [{"method": "B"}]})j"},
        {R"j({"messages": [{"target": "A"}]})j"},
        {R"j({"messages": [{"target": "A", "method": "B", "afterFrames": -1}]})j"},
        {R"j({"messages": [{"target": "A", "method": "B", "afterFrames": 1.5}]})j"},
        {R"j({"messages": [{"target": "A", "method": "B", "text": 3}]})j"},
        {R"j({"messages": [{"target": "A", "method": "B", "delay": 3}]})j"},
        {R"j({"effect": 1})j"},
        {R"j({"redact": "yes"})j"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        engine::test::LogCapture log;
        AnswerTable table;
        // The faulty entry is placed before a good one in the same class, and a class that is a
        // plain number follows. A reader that stopped at the first fault would lose "good" and
        // never report "Other".
        std::string text = std::string(R"j({"format": "answers1", "classes": {"Publisher": {"bad": )j") +
                           c.entry + R"j(, "good": {"returns": true}}, "Other": 5}})j";
        // Loading still succeeds, since faults inside single entries do not fail the file.
        EXPECT_TRUE(table.LoadText(Layer::Defaults, text, "answers.json"));
        EXPECT_EQ(table.Find("Publisher", "bad"), nullptr);
        EXPECT_TRUE(ReturnsBool(table.Find("Publisher", "good"), true));
        EXPECT_EQ(log.Count(LogSeverity::Error, "Publisher.bad is not a valid entry"), 1);
        EXPECT_EQ(log.Count(LogSeverity::Error, "class Other is not an object"), 1);
    }
}

TEST(AnswerTableTest, UnknownComputedValuesAreReportedAtLoad) {
    engine::test::LogCapture log;
    AnswerTable table;
    // One unknown name stands in "returns" and one in a message text, so both places have to be
    // scanned. "$arg1" beside the second is known and must not be reported.
    ASSERT_TRUE(table.LoadText(Layer::Defaults, R"j({"format": "answers1", "classes": {"P": {
        "a": {"returns": "$scren"},
        "b": {"messages": [{"target": "T", "method": "M", "text": "$arg1|$freeBytes(x)"}]}}}})j",
                               "answers.json"));
    EXPECT_EQ(log.Count(LogSeverity::Error, "unknown value \"scren\""), 1);
    EXPECT_EQ(log.Count(LogSeverity::Error, "unknown value \"freeBytes(x)\""), 1);
    // The total of two shows that nothing besides the two names above was reported.
    EXPECT_EQ(log.Count(LogSeverity::Error), 2);
    // An unknown name is reported, but its entry is kept, unlike the malformed entries of the test
    // before.
    EXPECT_NE(table.Find("P", "a"), nullptr);
}

TEST(AnswerTableTest, MissingFileLeavesLayerEmpty) {
    test::TempFolder folder;
    AnswerTable table;
    {
        engine::test::LogCapture log;
        // Something to lose: the load below must empty the layer even though there is no file to
        // read.
        table.Set(Layer::Local, "P", "a", Answer{});
        // With false as the last argument a missing file is no error and nothing is logged, though
        // the result is still false. The Defaults load below leaves the argument out and gets an
        // error for the same path.
        EXPECT_FALSE(table.LoadFile(Layer::Local, folder / "none.json", false));
        EXPECT_EQ(table.Find("P", "a"), nullptr);
        EXPECT_TRUE(log.entries().empty());
    }
    {
        engine::test::LogCapture log;
        EXPECT_FALSE(table.LoadFile(Layer::Defaults, folder / "none.json"));
        EXPECT_EQ(log.Count(LogSeverity::Error, "cannot read"), 1);
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadFile opens the file.
    std::ofstream(folder / "ok.json")
        << R"j({"format": "answers1", "classes": {"P": {"a": {"returns": true}}}})j";
    EXPECT_TRUE(table.LoadFile(Layer::Defaults, folder / "ok.json"));
    EXPECT_TRUE(ReturnsBool(table.Find("P", "a"), true));
}
