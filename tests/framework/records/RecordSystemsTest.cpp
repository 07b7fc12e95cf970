/*
 * Checks the containers that hold keyed items as maps, as vectors or as both, and the reports,
 * JSON and ordering built on them. Items go in through putData, are found by key or index, and may
 * be containers themselves, which is what the nesting tests rely on. The families differ in how
 * they treat duplicate keys, null items and logging, and in whether getAllData returns a copy or
 * the live list, so each test pins down these rules for the family it uses.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/records/ABS_SystemOfMap.h"
#include "framework/records/ABS_SystemOfMapT.h"
#include "framework/records/ABS_SystemOfVector.h"
#include "framework/records/ABS_SystemOfVectorT.h"

using namespace game;

namespace {

std::shared_ptr<KeyValue> Kv(std::string key, std::string value) {
    return std::make_shared<KeyValue>(std::move(key), std::move(value));
}

// An item with a sort index, for the ordering rules.
struct Ordered : KeyValue, ABS_OrderByItem {
    int32_t index;
    // The index serves as both the item's value and its sort position.
    Ordered(std::string key, int32_t i) : KeyValue(std::move(key), i), index(i) {}
    int32_t getIndex() const override { return index; }
};

struct LongItem : ABS_SystemItemDataOfLong {
    int64_t key;
    explicit LongItem(int64_t k) : key(k) {}
    int64_t getKey() const override { return key; }
    std::string getMessage() const override { return "L" + std::to_string(key); }
};

// Implements none of the item interfaces, so that a generic map can be shown to refuse it.
struct NotAnItem {
    virtual ~NotAnItem() = default;
};

template <class List>
std::vector<std::string> Values(const List& items) {
    std::vector<std::string> out;
    for (const auto& item : items)
        out.push_back(std::dynamic_pointer_cast<KeyValue>(item)->getValue().value_or("?"));
    return out;
}

}  // namespace

TEST(RecordSystemsTest, OrderByNewDataReversesEqualIndices) {
    auto a = std::make_shared<Ordered>("A", 3), one = std::make_shared<Ordered>("1", 1);
    auto b = std::make_shared<Ordered>("B", 3), two = std::make_shared<Ordered>("2", 2);
    const std::vector<std::shared_ptr<ABS_OrderByItem>> input{a, one, b, two};
    const auto sorted = OrderByFunction::orderByOfNewData(input);
    // The input indices are 3, 1, 3, 2. The result rises by index, and of the two items with 3,
    // the later B comes before A.
    const std::vector<std::shared_ptr<ABS_OrderByItem>> expected{one, two, b, a};
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(input.front(), a);  // the input is untouched

    // Putting orderable items into a vector keeps put order among equals.
    DefaultSystemOfVector vector;
    auto first2 = std::make_shared<Ordered>("x", 2), second2 = std::make_shared<Ordered>("y", 2);
    vector.putData(first2);
    vector.putData(std::make_shared<Ordered>("z", 1));
    vector.putData(second2);
    // The item z with index 1 was put second but moves to position 0, pushing x to 1; y has the
    // same index as x and lands behind it.
    EXPECT_EQ(vector.getSystemItemDataOfIndex(1), first2);
    EXPECT_EQ(vector.getSystemItemDataOfIndex(2), second2);
    EXPECT_EQ(vector.getAllDataOfOrderBy()->size(), 3u);
}

TEST(RecordSystemsTest, ReportsHaveTheFixedLayoutAndLogWhereTheyShould) {
    engine::test::LogCapture capture;
    DefaultSystemOfMap map;
    EXPECT_EQ(map.getBaseMessage(), "显示系统信息--->共0个项--->");
    map.putData("a", "1");
    map.putData("b", "2");
    EXPECT_EQ(map.getBaseMessage(), "显示系统信息--->共2个项--->第0项的信息是a:1--->第1项的信息是b:2--->");
    // The indent is put once before the heading and the count, and twice before each item.
    EXPECT_EQ(map.getBaseMessage(" "),
              " 显示系统信息---> 共2个项--->  第0项的信息是a:1--->  第1项的信息是b:2--->");
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "显示系统信息"), 2);

    // A nested vector reports itself as its message, logging once.
    capture.Clear();
    DefaultSystemOfVector outer;
    auto inner = std::make_shared<DefaultSystemOfVectorItem>("k");
    inner->putData(Kv("x", "1"));
    outer.putData(inner);
    EXPECT_EQ(outer.getSystemItemDataOfKey("k"), inner);
    // The text ends in two marks: the first closes the inner report's own item, the second closes
    // the outer item that contains that report.
    EXPECT_EQ(outer.getBaseMessage({}),
              "显示信息--->共1个项--->第0项的信息是显示信息--->共1个项--->第0项的信息是x:1--->--->");
    EXPECT_EQ(capture.entries().size(), 1u);

    // Generic systems only return their report.
    capture.Clear();
    DefaultSystemOfVectorT<KeyValue> generic;
    generic.SystemName = "缓存";
    generic.putData(Kv("m", "2"));
    // SystemName is placed inside the heading, between the two words around it.
    EXPECT_EQ(generic.getBaseMessage(), "显示缓存信息--->共1个项--->第0项的信息是m:2--->");
    EXPECT_TRUE(capture.entries().empty());
}

TEST(RecordSystemsTest, GroupsClearAndFlattenNestedSystems) {
    DefaultSystemOfVector outer;
    auto inner1 = std::make_shared<DefaultSystemOfVectorItem>("i1");
    auto inner2 = std::make_shared<DefaultSystemOfVectorItem>("i2");
    auto deepest = std::make_shared<DefaultSystemOfVectorItem>("deep");
    for (const char* v : {"1", "2", "3"}) inner1->putData(Kv("a", v));
    for (const char* v : {"4", "5"}) inner2->putData(Kv("b", v));
    deepest->putData(Kv("c", "6"));
    inner2->putData(deepest);
    outer.putData(inner1);
    outer.putData(inner2);
    outer.putData(Kv("z", "7"));

    // Nested systems are replaced by their contents, at any depth and in put order: 1 to 3 from
    // the first, 4 and 5 from the second, 6 from the one inside it, then the plain item 7.
    EXPECT_EQ(Values(outer.getAllDataOfSubItem()),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    outer.clearAllDataOfGroup();
    // The nested systems are emptied but stay in the outer one, and so does the plain item.
    EXPECT_EQ(outer.size(), 3u);
    EXPECT_EQ(inner1->size(), 0u);
    EXPECT_EQ(inner2->size(), 0u);
    EXPECT_EQ(deepest->size(), 1u);  // only the direct nested systems are cleared
}

TEST(RecordSystemsTest, MapsReplaceByKeyOrRefuseDuplicates) {
    DefaultSystemOfMap map;
    map.putData(Kv("a", "1"));
    map.putData(Kv("a", "2"));
    map.putData(Kv("-7", "n"));
    map.putData(nullptr);
    // Three items and a null were put: the second "a" replaced the first and the null was ignored,
    // which leaves "a" and "-7".
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.getKeyValueOfKey("a")->getValue(), "2");
    // Keys are stored as text, and a lookup by number matches its decimal form.
    EXPECT_EQ(map.getKeyValueOfKey(-7)->getValue(), "n");
    EXPECT_EQ(map.removeOfKey("missing"), nullptr);
    auto copy = map.getAllData();
    copy->clear();
    // getAllData of a map returns a copy, so clearing that leaves the map as it was.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(map.encode())["datas"]["a"]["value"], "2");

    DefaultSystemOfMapOfLong longMap;
    longMap.putData(std::make_shared<LongItem>(3));
    longMap.putData(std::make_shared<LongItem>(3));
    EXPECT_EQ(longMap.size(), 1u);
    EXPECT_TRUE(longMap.isContainsKey(3));

    // Unlike the maps above, this one refuses a key it already holds: the first item stays,
    // putData returns false and an error naming the key is logged. Removing the item frees the key
    // for a new one.
    struct Shop : ABS_SystemOfMapT<KeyValue> {};
    Shop shop;
    engine::test::LogCapture capture;
    auto first = Kv("p1", "1");
    EXPECT_FALSE(shop.putData(nullptr));
    EXPECT_TRUE(shop.putData(first));
    EXPECT_FALSE(shop.putData(Kv("p1", "2")));
    EXPECT_EQ(shop.getItemOfKey("p1"), first);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "p1"), 1);
    EXPECT_EQ(shop.removeOfKey("p1"), first);
    EXPECT_TRUE(shop.putData(Kv("p1", "3")));
    EXPECT_EQ(shop.getItemOfKey("p1")->getValue(), "3");

    struct Other : ABS_SystemOfMapT<NotAnItem> {};
    Other other;
    EXPECT_FALSE(other.putData(std::make_shared<NotAnItem>()));

    DefaultSystemOfMapVector both;
    both.putData(Kv("a", "1"));
    both.putData(Kv("b", "2"));
    both.putData(Kv("a", "3"));
    EXPECT_EQ(both.size(), 3u);
    // The list part keeps all three items, while the key part points to the newest "a". So the
    // lookup by key gives "3" although index 0 still holds the older "1".
    EXPECT_EQ(both.getKeyValueOfKey("a")->getValue(), "3");
    EXPECT_EQ(both.getKeyValueOfIndex(0)->getValue(), "1");
    EXPECT_EQ(both.getKeyValueOfIndex(2)->getValue(), "3");
}

TEST(RecordSystemsTest, VectorKeysPositionsAndRemoval) {
    DefaultSystemOfVector vector;
    vector.putData(Kv("a", "1"));
    vector.putData(Kv("b", "2"));
    vector.putData(Kv("a", "3"));
    vector.putData(nullptr);
    // A vector keeps duplicates, and a lookup by key gives the first match, where the map gave the
    // latest.
    EXPECT_EQ(vector.getKeyValueOfKey("a")->getValue(), "1");
    EXPECT_EQ(Values(vector.getItemsOfKey("a")), (std::vector<std::string>{"1", "3"}));
    // Only the key is compared: the item passed in has another value and is a different object.
    EXPECT_TRUE(vector.isContain(Kv("b", "other")));
    // With duplicate keys the item returned is the one removed.
    EXPECT_EQ(vector.removeOfKey("a")->getMessage(), "a:1");
    EXPECT_EQ(Values(*vector.getAllData()), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(vector.getAllDataOfOrderBy(), vector.getAllData());  // the live list itself
    // Since the list is the live one, popping from it shrinks the vector itself, from two items to
    // one.
    vector.getAllData()->pop_back();
    EXPECT_EQ(vector.size(), 1u);

    struct FromOne : ABS_SystemOfVector {
        // The 1 passed to the base is the number of the first item for getItemOfIndex, so three
        // items answer to 1, 2 and 3, and 0 and 4 give null.
        FromOne() : ABS_SystemOfVector(1) {}
        void putData(ItemPtr data) override { abs_putData(std::move(data)); }
        using ABS_SystemOfVector::getItemOfIndex;
    };
    FromOne fromOne;
    for (const char* v : {"1", "2", "3"}) fromOne.putData(Kv(v, v));
    EXPECT_EQ(fromOne.getItemOfIndex(1)->getMessage(), "1:1");
    EXPECT_EQ(fromOne.getItemOfIndex(3)->getMessage(), "3:3");
    EXPECT_EQ(fromOne.getItemOfIndex(0), nullptr);
    EXPECT_EQ(fromOne.getItemOfIndex(4), nullptr);
    // removeOfIndex counts from 0 whatever the start number is, so 0 removes the first item. Two
    // items remain at 0 and 1, which makes 2 out of range.
    EXPECT_EQ(fromOne.removeOfIndex(0)->getMessage(), "1:1");
    EXPECT_EQ(fromOne.removeOfIndex(2), nullptr);

    engine::test::LogCapture capture;
    struct Longs : ABS_SystemOfVectorOfLong {};
    Longs longs;
    EXPECT_EQ(longs.getLastItem(), nullptr);
    // A null item is reported as true here although nothing is stored and an error is logged. The
    // counters list further down returns false for null, so the result cannot be read the same way
    // for both.
    EXPECT_TRUE(longs.putData(nullptr));
    EXPECT_EQ(longs.size(), 0u);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "添加目标时,目标为空,退出"), 1);
    DefaultSystemOfVector keyless;
    // An item without a key can be stored; a search by key passes over it and logs that the key is
    // null.
    keyless.putData(std::make_shared<KeyValue>());
    EXPECT_EQ(keyless.getSystemItemDataOfKey("a"), nullptr);
    EXPECT_TRUE(capture.Contains(":key = null"));

    DefaultSystemOfVectorOfLong<LongItem> counters;
    auto k3a = std::make_shared<LongItem>(3), k5 = std::make_shared<LongItem>(5),
         k3b = std::make_shared<LongItem>(3);
    for (const auto& item : {k3a, k5, k3b}) EXPECT_TRUE(counters.putData(item));
    EXPECT_FALSE(counters.putData(nullptr));
    EXPECT_EQ(counters.getItemOfKeys(3), (std::vector<std::shared_ptr<LongItem>>{k3a, k3b}));
    EXPECT_EQ(counters.getItemOfKey(3), k3a);
    // Of the two items with key 3, only the first is removed. That leaves k5 in front and k3b
    // behind it, the two entries the JSON shows.
    EXPECT_EQ(counters.removeOfKey(3), k3a);
    EXPECT_EQ(counters.getAllData()->front(), k5);
    EXPECT_EQ(nlohmann::json::parse(counters.encode())["datas"].size(), 2u);

    DefaultSystemOfVectorT<KeyValue> texts;
    texts.putData(std::make_shared<KeyValue>());
    texts.putData(Kv("a", "1"));
    // An absent key can be searched for as well and finds the item that has none; with its value
    // absent too, the message is just the colon.
    EXPECT_EQ(texts.getItemOfKey(std::nullopt)->getMessage(), ":");
    EXPECT_EQ(texts.getItemOfKey("a")->getMessage(), "a:1");
    // The item with key "a" was put last but comes first in descending order, ahead of the one
    // without a key.
    EXPECT_EQ(texts.getAllDataOfDescOrderBy()->front()->getMessage(), "a:1");
}
