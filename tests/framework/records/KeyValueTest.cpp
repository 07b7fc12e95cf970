/*
 * Checks the key and value items that store both parts as optional text and convert them on
 * reading. Constructors turn numbers and booleans into text, the getters parse it back, and the
 * counter methods read, change and store the value again. Absent text is distinct from empty text,
 * which matters for JSON and for counting. One test captures the log, since text that does not
 * parse gives a default and an error instead of an exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/records/KeyValue.h"
#include "tests/support/LogGate.h"

using namespace game;

TEST(KeyValueTest, ConstructorsStoreTextForms) {
    struct Case {
        KeyValue item;
        std::optional<std::string> key, value;
    };
    const Case cases[] = {
        {KeyValue(), std::nullopt, std::nullopt},
        {KeyValue(3, 4), "3", "4"},
        {KeyValue(3, "x"), "3", "x"},
        {KeyValue(int64_t{-9000000000}, int64_t{9000000000}), "-9000000000", "9000000000"},
        {KeyValue(int64_t{5}, int32_t{-6}), "5", "-6"},
        {KeyValue(3, true), "3", "True"},
        {KeyValue("k", false), "k", "False"},
        {KeyValue("k", "v"), "k", "v"},
        {KeyValue("k", int64_t{-1}), "k", "-1"},
        {KeyValue("k", 7), "k", "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.getKey(), c.key);
        EXPECT_EQ(c.item.getValue(), c.value);
    }
    EXPECT_EQ(KeyValue("a", 3).getMessage(), "a:3");
    EXPECT_EQ(KeyValueOfLong(7, "").getMessage(), "7:");
    // This constructor takes the key as text and getKey returns it as a number.
    EXPECT_EQ(KeyValueOfLong(std::string("42"), "x").getKey(), 42);
    EXPECT_EQ(KeyValueOfLong(std::string("42"), "x").getMessage(), "42:x");

    nlohmann::json json;
    KeyValue("k", "v").encodeItem(json);
    EXPECT_EQ(json, nlohmann::json::parse(R"({"key":"k","value":"v"})"));
    // Encoding into the same JSON object overwrites the earlier fields: an absent key is written
    // as null, so the old "k" does not linger.
    KeyValue().encodeItem(json);
    EXPECT_TRUE(json["key"].is_null());
}

TEST(KeyValueTest, ViewsAndCounters) {
    KeyValue counter;
    for (int i = 0; i < 3; ++i) counter.addValueOfInt();
    EXPECT_EQ(counter.getValue(), "3");
    EXPECT_EQ(counter.getValueOfInt(), 3);
    // The key was never set and prints as nothing, leaving just the colon and the count.
    EXPECT_EQ(counter.getMessage(), ":3");

    KeyValue flag(3, true);
    EXPECT_TRUE(flag.getValueOfBool());
    flag.setValue(false);
    EXPECT_EQ(flag.getValue(), "False");
    flag.setValue(12);
    EXPECT_EQ(flag.getValueOfLong(), 12);
    EXPECT_EQ(KeyValue("f", "-2.5").getValueOfFloat(), -2.5f);

    KeyValueOfLong down(int64_t{5}, int64_t{0});
    down.subValueOfInt();
    // Counting down does not stop at zero.
    EXPECT_EQ(down.getValue(), "-1");
    KeyValueOfLong wrap(1, std::numeric_limits<int32_t>::max());
    wrap.addValueOfInt();
    // Counting works in 32 bits even with a 64-bit key, and one past the maximum wraps round to
    // the minimum.
    EXPECT_EQ(wrap.getValueOfInt(), std::numeric_limits<int32_t>::min());

    KeyValueOfLong absent(1, std::string());
    absent.subValueOfInt();  // "" is present: parsed as 0 with a complaint
    EXPECT_EQ(absent.getValue(), "-1");

    KeyValue object;
    object.setObject(std::string("bundle"));
    EXPECT_EQ(std::any_cast<std::string>(object.getObject()), "bundle");
}

TEST(KeyValueTest, UnparsableValuesReadAsDefaultsAndLog) {
    test::OpenLog capture;
    KeyValue bad("k", "abc");
    EXPECT_EQ(bad.getValueOfInt(), 0);
    EXPECT_EQ(bad.getValueOfLong(), 0);
    // Text that is no boolean reads as false.
    EXPECT_FALSE(bad.getValueOfBool());
    EXPECT_EQ(bad.getValueOfFloat(), 0.0f);
    EXPECT_EQ(KeyValue().getValueOfInt(), 0);
    bad.addValueOfInt();
    // The addition read "abc" as 0 and stored 0 + 1, so the bad text is gone from here on.
    EXPECT_EQ(bad.getValue(), "1");
    EXPECT_EQ(KeyValueOfLong(std::string("x7"), "v").getKey(), 0);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "KeyValue"), 7);
}

TEST(KeyValueTest, AttachedSceneObjects) {
    engine::test::TreeBuilder tree;
    auto bundle = tree.Add("Bundle");
    KeyValue named("k", bundle);
    EXPECT_EQ(named.getValueOfSceneObject(), bundle);
    // A scene object is kept apart from the text, so the value stays absent while one is attached.
    EXPECT_EQ(named.getValue(), std::nullopt);
    EXPECT_FALSE(KeyValue("k", "v").getValueOfSceneObject());

    KeyValueOfLong counted(int64_t{9}, bundle);
    counted.subValueOfInt();
    // With no value text at all, the first count down stores "0". A value that is present but
    // empty, as in the test above, goes to "-1" instead.
    EXPECT_EQ(counted.getValue(), "0");
    engine::Destroy(bundle);
    // The reference reads as empty straight after Destroy, with no frame run in between.
    EXPECT_FALSE(counted.getValueOfSceneObject());
}
