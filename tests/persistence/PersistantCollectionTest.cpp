/*
 * Exercises the persisted int list, the dictionary and the running average against the preferences
 * store. A list keeps its length under its own key and its elements under indexed keys; the
 * dictionary builds on two such lists, and the running value on a sum and a count entry. Lists
 * load on first use and then answer from memory, so the tests fill the store before the first
 * read, or change an entry behind a loaded list to find out whether a call wrote.
 */
#include "persistence/PersistantCollection.h"

#include <limits>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "persistence/PersistantDict.h"
#include "persistence/RunningValue.h"

using game::PersistantCollection;
namespace store = engine::PlayerPrefs;

using PersistantCollectionTest = test::StoreFixture;

namespace {

// Writes the layout that a list reads: for key L and values 10, 20 the entries are L[0]=10,
// L[1]=20 and L=2.
void StoreList(const std::string& key, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) store::SetInt(key + "[" + std::to_string(i) + "]", values[i]);
    store::SetInt(key, static_cast<int>(values.size()));
}

// Goes by the stored length. An absent length reads as 0 and gives an empty vector; an absent
// element also reads as 0 and cannot be told from a stored 0.
std::vector<int> StoredList(const std::string& key) {
    std::vector<int> values;
    for (int i = 0; i < store::GetInt(key); ++i)
        values.push_back(store::GetInt(key + "[" + std::to_string(i) + "]"));
    return values;
}

}  // namespace

TEST_F(PersistantCollectionTest, ListLoadsLazilyFromTheLengthAndElementEntries) {
    PersistantCollection::IntList none("L");
    bool requiredLoading = true;
    EXPECT_EQ(none.GetLast(requiredLoading), -1);
    EXPECT_FALSE(requiredLoading);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(none.GetAverage(), 0.0f);
    EXPECT_EQ(none.GetSum(), 0);
    EXPECT_EQ(none.ToString(), "Null");

    StoreList("M", {4, 5, 6, 7});
    // The gap reads as 0 but still counts as an element: the sum is 4 + 0 + 6 + 7 = 17 and the
    // average 17 / 4 = 4.25.
    store::DeleteKey("M[1]");
    PersistantCollection::IntList stored("M");
    EXPECT_EQ(stored.Length(), 0);  // nothing read yet
    // IsEmpty loads the list while Length just reports what is in memory, so the same Length call
    // gives 0 before this line and 4 after it.
    EXPECT_FALSE(stored.IsEmpty());
    EXPECT_EQ(stored.Length(), 4);
    EXPECT_EQ(stored.ToString(), "4, 0, 6, 7");
    EXPECT_EQ(stored.Get(-1), 7);
    // Negative indices count back from the end: with four elements -4 is the first, and -5 falls
    // outside and gives -1. Since -1 could also be a stored value, the cleared flag is what marks
    // the miss.
    EXPECT_EQ(stored.Get(-4), 4);
    EXPECT_EQ(stored.Get(-5, requiredLoading), -1);
    EXPECT_FALSE(requiredLoading);
    EXPECT_EQ(stored.GetSum(), 17);
    EXPECT_EQ(stored.GetAverage(), 4.25f);
    EXPECT_EQ(stored.GetAverageAsInt(), 4);
    EXPECT_EQ(stored.ToString(7), "Invalid");
}

TEST_F(PersistantCollectionTest, CorruptStoredLengthsLoadSafely) {
    engine::test::LogCapture log;
    store::SetInt("neg", -3);
    PersistantCollection::IntList negative("neg");
    EXPECT_TRUE(negative.IsEmpty());
    EXPECT_EQ(negative.Length(), 0);
    // The negative length must be dropped on loading, or this Add would not start at index 0 and
    // leave a length of 1.
    negative.Add(1);
    EXPECT_EQ(StoredList("neg"), std::vector<int>{1});

    // Without the cap, loading would go through more than two billion elements. Each of the two
    // damaged lists logs one error, hence the total of 2.
    store::SetInt("huge", std::numeric_limits<int>::max());
    PersistantCollection::IntList huge("huge");
    EXPECT_EQ(huge.Get(0), 0);
    EXPECT_EQ(huge.Length(), PersistantCollection::IntList::maxStoredLength);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "PSPL: ERROR:"), 2);
}

TEST_F(PersistantCollectionTest, ListChangesRewriteElementsThenLength) {
    StoreList("L", {10, 20, 30});
    PersistantCollection::IntList list("L");
    EXPECT_EQ(list.Append(2, 5), 35);
    EXPECT_EQ(StoredList("L"), (std::vector<int>{10, 20, 35}));
    {
        engine::test::LogCapture log;
        // Index 3 is one past the end, so the call returns -1 and leaves an info entry.
        EXPECT_EQ(list.Append(3), -1);
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, "!4: 3"), 1);
        EXPECT_EQ(list.Append(-1), 36);  // from the end
    }

    EXPECT_TRUE(list.CanSet(0, 10));  // unchanged: true, nothing written
    EXPECT_FALSE(list.CanSet(5, 1));
    // The edit makes a write visible: 99 survives if Set leaves the store alone.
    store::SetInt("L[0]", 99);
    list.Set(0, 10);
    EXPECT_EQ(store::GetInt("L[0]"), 99);

    list.Set({1, 2, 3});
    EXPECT_EQ(StoredList("L"), (std::vector<int>{1, 2, 3}));
    store::SetInt("L[2]", 99);
    list.Set({1, 2, 3});  // equal: nothing written
    EXPECT_EQ(store::GetInt("L[2]"), 99);
    list.Set({1, 2, 3}, true);
    EXPECT_EQ(store::GetInt("L[2]"), 3);

    list.Set({8});  // shorter: the higher entries stay but are not read back
    EXPECT_EQ(store::GetInt("L"), 1);
    EXPECT_EQ(store::GetInt("L[2]"), 3);
    PersistantCollection::IntList reread("L");
    EXPECT_EQ(reread.ToString(), "8");

    list.Set({1, 2, 3});
    list.Clear();
    for (const char* key : {"L", "L[0]", "L[1]", "L[2]"}) EXPECT_FALSE(store::HasKey(key)) << key;
    EXPECT_EQ(list.ToString(), "Null");
    list.Add(4);
    EXPECT_EQ(StoredList("L"), std::vector<int>{4});
}

TEST_F(PersistantCollectionTest, AddKeepsTheNewestUpToTheMaximumLength) {
    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    StoreList("T", ten);
    PersistantCollection::IntList times("T", "Play Times List", 10);
    times.Add(10);
    EXPECT_EQ(StoredList("T"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    StoreList("U", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    PersistantCollection::IntList longer("U", 10);
    // Twelve stored elements and the new one make 13, and the limit of 10 drops the three oldest,
    // 0 to 2. One Add is thus enough to cut back a stored list that is over the limit.
    longer.Add(12);
    EXPECT_EQ(StoredList("U"), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    PersistantCollection::IntList set("S");
    // Both calls insert a missing value and differ in their answer: ContainsNew tells whether the
    // value was there before, CanAddNew whether it was added.
    EXPECT_FALSE(set.ContainsNew(7));
    EXPECT_TRUE(set.ContainsNew(7));
    EXPECT_TRUE(set.CanAddNew(8));
    EXPECT_FALSE(set.CanAddNew(8));
    int32_t index = 0;
    EXPECT_TRUE(set.Contains(8, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(set.Contains(9, index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(StoredList("S"), (std::vector<int>{7, 8}));
}

TEST_F(PersistantCollectionTest, ExchangeSortsAndTheAutoSortedList) {
    StoreList("L", {3, 1, 2, 1});
    PersistantCollection::IntList list("L");
    list.Sort();
    EXPECT_EQ(StoredList("L"), (std::vector<int>{1, 1, 2, 3}));
    list.Add(0);  // a change clears the sorted mark
    list.Sort(false);
    EXPECT_EQ(list.ToString(), "3, 2, 1, 1, 0");

    PersistantCollection::IntList sorted("A", true);
    for (int v : {5, 3, 9}) sorted.Add(v);
    EXPECT_EQ(StoredList("A"), (std::vector<int>{3, 5, 9}));

    engine::test::LogCapture log;
    PersistantCollection::IntList both("B", "both", true);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "PSPL"), 0);
    PersistantCollection::IntList invalid("C");
    // Sorting loses the order of arrival, which a maximum length needs to find the oldest element,
    // so asking for both logs an error.
    invalid.ConfigureList("C", "", "", true, 4);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "PSPL: ERROR: Attempt to create an auto-sorted Persistant List WITH a maximum size"),
              1);
}

TEST_F(PersistantCollectionTest, DictionaryKeepsPairedListsSortedByKey) {
    PersistantCollection::IntDict died("TypeDied", "BucketType Died List", true);
    EXPECT_EQ(died.ToString(), "Empty");
    // Append starts a missing key at 1 and adds 1 to a present one.
    EXPECT_EQ(died.Append(5), 1);
    EXPECT_EQ(died.Append(5), 2);
    died.Append(3);
    died.Append(9);
    EXPECT_EQ(died.ToString(), "3:1, 5:2, 9:1");
    EXPECT_EQ(StoredList("TypeDiedKeys"), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(StoredList("TypeDiedValues"), (std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(store::HasKey("TypeDied"));
    EXPECT_EQ(died.GetKeyByIndex(1), 5);
    EXPECT_EQ(died.GetValueByIndex(1), 2);
    EXPECT_EQ(died.GetAsString(7), "Invalid");
    EXPECT_EQ(died.GetAsString(0), "3:1");

    {
        engine::test::LogCapture log;
        // A duplicate Add logs an error and leaves the value at 2; Set is the call that replaces
        // it.
        died.Add(5, 1);
        EXPECT_TRUE(log.Contains(
            "PSID: ERROR: Attempted to add duplicate key of 5 to Persistant.IntDict BucketType Died List\n"
            "Current values are: 3:1, 5:2, 9:1"));
    }
    died.Set(5, 4);
    EXPECT_EQ(died.Get(5), 4);
    bool found = true;
    EXPECT_EQ(died.Get(7, found), 0);
    EXPECT_FALSE(found);

    PersistantCollection::IntDict reread("TypeDied", true);
    EXPECT_EQ(reread.ToString(), "3:1, 5:4, 9:1");
    reread.Clear();
    EXPECT_TRUE(reread.IsEmpty());
    EXPECT_FALSE(store::HasKey("TypeDiedKeys"));

    PersistantCollection::IntDict withDefault("D", 7);
    EXPECT_EQ(withDefault.Get(1), 7);
}

TEST_F(PersistantCollectionTest, DictionaryCutsUnpairedStoredListsToTheShorter) {
    StoreList("XKeys", {1, 2, 3});
    StoreList("XValues", {10, 20});
    engine::test::LogCapture log;
    PersistantCollection::IntDict dict("X");
    // Key 3 has no value to pair with, so it is dropped and reads as the default 0. The cut is
    // also written back, leaving two keys in the store.
    EXPECT_EQ(dict.Get(3), 0);
    EXPECT_EQ(dict.ToString(), "1:10, 2:20");
    EXPECT_EQ(StoredList("XKeys"), (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "PSID: ERROR:"), 1);

    // With no keys the shorter length is 0, so the values leave the store too.
    StoreList("YValues", {10, 20});
    PersistantCollection::IntDict values("Y");
    EXPECT_TRUE(values.IsEmpty());
    EXPECT_FALSE(store::HasKey("YValues"));
}

TEST_F(PersistantCollectionTest, RunningValueAverages) {
    PersistantCollection::RunningValue playTime;
    playTime.ConfigureFloat("PlayTime", "Playtime Running Value", "", std::nullopt, std::nullopt);
    bool requiredLoading = true;
    // An empty running value averages 0 instead of dividing by its zero count. The flag is false
    // on the first call and true on the second.
    EXPECT_EQ(playTime.GetAverage(requiredLoading), 0.0f);
    EXPECT_FALSE(requiredLoading);
    EXPECT_EQ(playTime.GetAverage(requiredLoading), 0.0f);
    EXPECT_TRUE(requiredLoading);

    playTime.Append(30);
    playTime.Append(45);
    EXPECT_EQ(store::GetInt("PlayTimeSum"), 75);
    EXPECT_EQ(store::GetInt("PlayTimeCount"), 2);
    EXPECT_FALSE(store::HasKey("PlayTime"));
    EXPECT_EQ(playTime.GetAverage(), 37.5f);
    EXPECT_EQ(playTime.GetAverageAsInt(), 37);
    EXPECT_EQ(playTime.GetAverageAsString(), "37.5");
    playTime.Append(4);  // 79 / 3
    EXPECT_EQ(playTime.GetAverageAsString("0.00"), "26.33");

    engine::test::LogCapture log;
    // A sum of 10 over a count of 0 has no average, so the largest float stands in for it and the
    // error is logged.
    playTime.Set(10, 0);
    EXPECT_EQ(playTime.GetAverage(), std::numeric_limits<float>::max());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "PSRV: ERROR: Error in Persistant.RunningValue.GetAverage - "
                        "somehow count had a value of 0, while sum had a value of 10."),
              1);

    PersistantCollection::RunningValue started("Sg", "Segments", 7, 2);
    started.Append(1);
    // Clear goes back to the configured start of 7 over 2, not to zero, so the average is 7 / 2 =
    // 3.5.
    started.Clear();
    EXPECT_EQ(started.GetSum(), 7);
    EXPECT_EQ(started.GetCount(), 2);
    EXPECT_EQ(started.GetAverageAsString(), "3.5");
    PersistantCollection::RunningValue quarter("Q", 149, 4);
    EXPECT_EQ(quarter.GetAverageAsString(), "37.3");  // 37.25: the midpoint goes away from zero
}
