/*
 * Checks typed access to the store and the slot collections whose entries follow the same naming
 * by key and index. A collection takes its slots from the store, falls back to starting values or
 * a default, and writes a slot when SetItem changes it. The tests plant entries before
 * construction and then look at the store directly to see which calls wrote.
 */
#include "persistence/PersistantSmartCollections.h"

#include "StoreFixture.h"
#include "engine/core/Log.h"

using game::PersistantCollection;
using game::TypeUtils::PlayerPrefsInterface;
namespace store = engine::PlayerPrefs;

using PersistantSmartCollectionsTest = test::StoreFixture;

TEST_F(PersistantSmartCollectionsTest, TheStoreInterfaceKeysAndForms) {
    PlayerPrefsInterface<int32_t> ints("K");
    // The value comes first, then the index, which is padded to two digits: 3 gives K03, while 100
    // keeps its three digits.
    ints.Write(5, 3);
    EXPECT_EQ(store::GetInt("K03"), 5);
    EXPECT_EQ(ints.ToKey(100), "K100");
    EXPECT_EQ(ints.ToKey(-5), "K-05");
    for (int i = 0; i < 5; ++i) ints.Write(i, i);
    // Removes two of five slots, K03 and K04. The later call with a count of 0 must leave K02 in
    // place.
    ints.RemoveLast(2, 5);
    EXPECT_TRUE(store::HasKey("K02"));
    EXPECT_FALSE(store::HasKey("K03") || store::HasKey("K04"));
    ints.RemoveLast(0, 5);
    ints.RemoveFirst(2);
    EXPECT_FALSE(store::HasKey("K00") || store::HasKey("K01"));
    EXPECT_TRUE(store::HasKey("K02"));

    PlayerPrefsInterface<bool> flag("B");
    flag.Write(true);
    EXPECT_EQ(store::GetInt("B"), 1);
    // True is stored as 1, and a 2 does not read as true.
    store::SetInt("B", 2);
    EXPECT_FALSE(flag.Read());

    store::SetInt("S01", 7);
    PlayerPrefsInterface<int32_t> start("S", -1);
    std::vector<int32_t> slots(4);
    const std::vector<int32_t> startingValues{10, 20};
    // A stored entry beats a starting value, which beats the default: slot 0 has no entry and
    // takes 10, slot 1 takes the stored 7 over 20, and slots 2 and 3 get -1. Reading writes
    // nothing back.
    EXPECT_EQ(start.ReadStartingValues(slots, &startingValues), (std::vector<int32_t>{10, 7, -1, -1}));
    EXPECT_FALSE(store::HasKey("S00"));

    PlayerPrefsInterface<game::MathUtils::IntPair> pair("P");
    pair.Write(game::MathUtils::IntPair(3, 4), 1);
    EXPECT_EQ(store::GetInt("P01.x"), 3);
    EXPECT_EQ(pair.Read(1), game::MathUtils::IntPair(3, 4));
    pair.Remove(1);
    EXPECT_FALSE(store::HasKey("P01.x") || store::HasKey("P01.y"));

    engine::test::LogCapture log;
    enum class Colour { Red };
    PlayerPrefsInterface<Colour> unsupported("C");
    // The constructor has already reported the type; the write logs its own error and leaves the
    // store untouched.
    unsupported.Write(Colour::Red);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "PCPM: ERROR: Attempt to create a PlayerPrefsInterface"),
              1);
    EXPECT_TRUE(log.Contains("PCPM: ERROR: Attempt to write to a PlayerPrefsInterface of type"));
    EXPECT_TRUE(log.Contains("with a PlayerPrefs key of 'C'."));
    EXPECT_FALSE(store::HasKey("C"));
}

TEST_F(PersistantSmartCollectionsTest, SlotsMirrorTheirStoreEntries) {
    store::SetInt("A00", 4);
    store::SetInt("A02", 6);
    PersistantCollection::Array<int32_t> array("A", 3);
    EXPECT_EQ(array.Item(0), 4);
    EXPECT_EQ(array.Item(1), 0);
    EXPECT_EQ(array.Item(2), 6);
    array.SetItem(1, 5);
    EXPECT_EQ(store::GetInt("A01"), 5);
    store::SetInt("A01", 50);  // an unchanged Set writes nothing
    array.SetItem(1, 5);
    EXPECT_EQ(store::GetInt("A01"), 50);
    array.Clear();
    EXPECT_FALSE(store::HasKey("A00") || store::HasKey("A01") || store::HasKey("A02"));

    store::SetInt("L01", 4);
    // The two starting values set the length, but the entry stored for slot 1 wins, so it reads 4
    // and not 8.
    PersistantCollection::List<int32_t> list("L", std::vector<int32_t>{7, 8});
    EXPECT_EQ(list.Length(), 2);
    EXPECT_EQ(list.Item(0), 7);
    EXPECT_EQ(list.Item(1), 4);
    list.Add(9);  // adds write nothing
    EXPECT_FALSE(store::HasKey("L02"));
    list.SetItem(2, 1);
    EXPECT_EQ(store::GetInt("L02"), 1);
    list.RemoveLast();  // the trailing slot's entry goes
    EXPECT_FALSE(store::HasKey("L02"));
    EXPECT_TRUE(store::HasKey("L01"));

    PersistantCollection::Buffer<float> buffer("F", 2);
    buffer.Add(1.5f);
    // Add left 1.5 in memory; changing the slot is what creates its entry.
    buffer.SetItem(0, 2.5f);
    EXPECT_EQ(store::GetFloat("F00"), 2.5f);
}
