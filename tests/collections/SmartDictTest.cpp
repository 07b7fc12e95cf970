/*
 * Pins what SmartDict returns, stores and logs when keys repeat, are missing, or an index is out
 * of range. The constructor's flag decides whether Add accepts a key that is already present.
 * Tests on GateOpen also count or compare captured log entries, while the plain ones look only at
 * contents and return values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CollectionTestSupport.h"
#include "collections/SmartDict.h"

using namespace game::ArrayUtils;
using collections_test::Fruit;
using collections_test::GateOpen;

TEST_F(GateOpen, SmartDictRefusesDuplicateKeys) {
    SmartDict<std::string, int32_t> dict(false);
    EXPECT_EQ(dict.Add("k", 1), 0);
    // The refused Add returns 0, just as the successful first one did, so the result alone does
    // not reveal the refusal; the unchanged length and value do.
    EXPECT_EQ(dict.Add("k", 2), 0);
    EXPECT_EQ(Warnings("SMDT: attempt to add a new value of '2' to a SmartDict using the duplicate key: 'k'"),
              1);
    EXPECT_EQ(dict.Length(), 1);
    EXPECT_EQ(dict["k"], 1);
    EXPECT_EQ(dict.AddNew("k", 3), 0);
    EXPECT_EQ(log.entries().size(), 1u) << "AddNew never logs";
}

TEST(SmartDictTest, DuplicatesAllowedKeepInsertionOrder) {
    SmartDict<std::string, int32_t> dict(true);
    dict.Add("k", 1);
    dict.Add("j", 5);
    EXPECT_EQ(dict.Add("k", 2), 2);
    EXPECT_EQ(dict["k"], 1);
    // AddNew refuses a present key even when duplicates are allowed: the text below still shows
    // three entries, without a 9.
    EXPECT_EQ(dict.AddNew("k", 9), 0);
    EXPECT_EQ(dict.ToString(";", "="), "k=1;j=5;k=2");
    // Only the first "k" goes. The entries close up, so value 5 moves from index 1 to 0 and "k"
    // now finds 2.
    dict.Remove("k");
    EXPECT_EQ(dict["k"], 2);
    EXPECT_EQ(dict.IndexOfValue(5), 0);
    dict.Clear();
    EXPECT_EQ(dict.ToString(";", "="), "Null");
    EXPECT_EQ(dict.Keys(), nullptr);
    EXPECT_EQ(dict.Add("a", 4), 0);
}

TEST(SmartDictTest, KeysAreTheStorageItself) {
    SmartDict<Fruit, std::string> dict(false);
    EXPECT_EQ(dict.Keys(), nullptr);
    dict.Add(Fruit::Apple, "red");
    dict.Add(Fruit::Pear, "green");
    dict.RemoveAt(1);
    ASSERT_NE(dict.Keys(), nullptr);
    // Code that walks Keys() must stop at Length(), because slots past it no longer belong to an
    // entry.
    EXPECT_EQ(dict.Keys()->size(), 2u) << "longer than Length after a removal";
    EXPECT_EQ(dict.Length(), 1);
    EXPECT_EQ(dict.ToString(", ", ": "), "Apple: red");
}

TEST_F(GateOpen, SmartDictTextsByKeyAndByIndex) {
    SmartDict<std::string, int32_t> dict(false);
    dict.Add("a", 1);
    dict.Add("b", 2);
    dict.Add("c", 3);
    struct Case {
        std::function<void()> call;
        engine::LogSeverity severity;
        std::string text;
    };
    using engine::LogSeverity;
    // The calls share one dict and must leave its size alone: setting the missing "z" adds
    // nothing, so later messages still say 0 to 2.
    const Case cases[] = {
        {[&] { EXPECT_EQ(dict["z"], 0); }, LogSeverity::Warning,
         "SMDT: attempt to get value from a SmartDict using the invalid key: 'z'"},
        {[&] { dict.SetItem("z", 7); }, LogSeverity::Warning,
         "SMDT: attempt to set value of '7' for a SmartDict using the invalid key: 'z'.  Returning int value "
         "of 0"},
        {[&] {
             // Starts at 9 so that the reset to 0 on failure is visible.
             int32_t value = 9;
             EXPECT_FALSE(dict.TryGetValueByIndex(3, value));
             EXPECT_EQ(value, 0);
         },
         LogSeverity::Error,
         "SMDT: attempt to get value from a SmartDict using the invalid index: 3 (outside of current index "
         "range of 0 "
         "to 2)"},
        {[&] { EXPECT_FALSE(dict.TrySetKeyByIndex(-1, "q")); }, LogSeverity::Error,
         "SMDT: attempt to set value of '0' for a SmartDict using the invalid index: -1 (outside of current "
         "index "
         "range of 0 to 2).  Returning int value of 0"},
        {[&] { EXPECT_FALSE(dict.TrySetValueByIndex(5, 8)); }, LogSeverity::Error,
         "SMDT: attempt to set value of '8' for a SmartDict using the invalid index: 5 (outside of current "
         "index "
         "range of 0 to 2).  Returning int value of 0"},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.call();
        ASSERT_EQ(log.entries().size(), 1u) << c.text;
        EXPECT_EQ(log.entries()[0].severity, c.severity) << c.text;
        EXPECT_EQ(log.entries()[0].text, c.text);
    }
    dict.SetItem("b", 20);
    bool valid = false;
    EXPECT_EQ(dict.GetValueByIndex(1, valid), 20);
    EXPECT_TRUE(valid);
}

TEST_F(GateOpen, SmartDictLastOfNothingIsTheDefault) {
    SmartDict<std::string, std::shared_ptr<int>> dict(false);
    // With length 0 the last index works out as -1, and the error carries the LIST prefix instead
    // of SMDT.
    EXPECT_EQ(dict.Last(), nullptr);
    EXPECT_EQ(Errors("LIST: attempt to get value from List using the invalid index: -1"), 1);
    EXPECT_EQ(dict["nothing"], nullptr);
}
