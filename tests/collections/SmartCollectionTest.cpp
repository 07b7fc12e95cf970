/*
 * Checks the shared base of the lists and arrays: set-up, growth, removal, search, error texts and
 * printing. Storage and length are separate, since slots past the length may still hold old
 * values, and storage may not exist until the first write or read. Recording exposes the raw
 * storage and notes each hook it receives, so tests can check the order of hooks as well as the
 * result. Tests on the GateOpen fixture compare logged sentences word for word.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "collections/Lists.h"
#include "engine/assets/TreeBuilder.h"

using namespace game::ArrayUtils;
using collections_test::Fruit;
using collections_test::GateOpen;
using collections_test::Opaque;

namespace {

// A list that records its hooks and lets a test refuse growth.
class Recording : public ClassTypeSmartCollection<std::string> {
    using Base = ClassTypeSmartCollectionLight<std::string>;

public:
    // Set-up is called from this constructor body, where virtual calls already reach the overrides
    // below and the calls member has been built. From a base constructor the hooks would not be
    // recorded.
    Recording(int32_t startingSize, bool startFull) {
        Base::InitializeSmartCollection(startingSize, startFull, "RECD", "Recording");
    }
    // The starting size is fixed at 5, so fewer values leave free slots behind them.
    explicit Recording(const std::vector<std::string>& startingValues) {
        Base::InitializeSmartCollection(5, &startingValues, false, "RECD", "Recording");
    }
    // Opens a step that the base otherwise takes inside its own operations, so its effect on the
    // storage can be seen alone.
    void MakeRoomAt(int32_t index) { Base::TryEnactExtend(index); }
    void Contract(int32_t index, int32_t total) { Base::EnactContract(index, total); }
    int32_t Capacity() const { return Base::size(); }
    // Shows each slot, including those past the length, with an underscore for an empty string.
    // Storage must exist, since the pointer is dereferenced without a test.
    std::string Storage() const {
        std::string text;
        for (const auto& entry : *values) text += entry.empty() ? "_" : entry;
        return text;
    }

    // Hook calls in the order they arrived, each as a short word with its arguments.
    std::vector<std::string> calls;
    // Read by ShouldExtend; once set, a full list must reuse a slot instead of growing.
    bool refuseGrowth = false;

protected:
    // The plus sign marks set-up from given values, followed by their number.
    void OnInitialize(const std::vector<std::string>* startingValues) override {
        calls.push_back(startingValues ? "init+" + std::to_string(startingValues->size()) : "init");
    }
    void PreClear(bool removeEntries) override { calls.push_back(removeEntries ? "preclear+" : "preclear"); }
    void PreChange(int32_t index, const std::string& value) override {
        calls.push_back("prechange " + std::to_string(index) + value);
    }
    void OnChange(int32_t index, const std::string& value) override {
        calls.push_back("change " + std::to_string(index) + value);
    }
    // The suffix tells an append, e, from an insert, i.
    void OnAdd(int32_t index, bool toEnd) override {
        calls.push_back("add " + std::to_string(index) + (toEnd ? "e" : "i"));
    }
    // The index is optional; a dash stands for a call without one.
    void OnExtend(std::optional<int32_t> index) override {
        calls.push_back("extend " + (index ? std::to_string(*index) : std::string("-")));
    }
    void OnContract(int32_t index, int32_t total) override {
        calls.push_back("contract " + std::to_string(index) + "," + std::to_string(total));
    }
    bool ShouldExtend() override { return !refuseGrowth; }
};

// Adds one entry per letter, growing when there are more letters than slots, then forgets the
// hooks so a test sees only those of its own steps.
Recording Filled(const std::string& letters, int32_t startingSize) {
    Recording list(startingSize, false);
    for (char letter : letters) list.Add(std::string(1, letter));
    list.calls.clear();
    return list;
}

// Counts slots, not entries, and gives 0 while no storage exists. ToArray does not create any, so
// measuring leaves the state alone.
int32_t Capacity(ClassTypeSmartCollectionLight<int32_t>& collection) {
    auto storage = collection.ToArray();
    return storage ? static_cast<int32_t>(storage->size()) : 0;
}

}  // namespace

TEST(SmartCollectionSetUp, StartStateByConstructor) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ClassTypeSmartCollectionLight<int32_t>>()> make;
        int32_t capacity, length;
        bool empty, full;
    };
    std::vector<int32_t> three{7, 8, 9};
    // An array is full from the start and a size below 1 becomes 1. A list without a size has no
    // storage yet, while one made from an empty vector has a single free slot. The makers that
    // capture by reference run within this test, while the vector of three values still lives.
    const Case cases[] = {
        {"list, no size", [] { return std::make_unique<List<int32_t>>(); }, 0, 0, true, false},
        {"list of 3 values", [&] { return std::make_unique<List<int32_t>>(three); }, 3, 3, false, true},
        {"list of no values", [] { return std::make_unique<List<int32_t>>(std::vector<int32_t>{}); }, 1, 0,
         true, false},
        {"array of 4", [] { return std::make_unique<Array<int32_t>>(4); }, 4, 4, false, true},
        {"array of 0", [] { return std::make_unique<Array<int32_t>>(0); }, 1, 1, false, true},
        {"array of -5", [] { return std::make_unique<Array<int32_t>>(-5); }, 1, 1, false, true},
        {"array of no values", [] { return std::make_unique<Array<int32_t>>(std::vector<int32_t>{}); }, 1, 1,
         false, true},
        {"smart collection, full", [] { return std::make_unique<SmartCollection<int32_t>>(true); }, 1, 1,
         false, true},
        {"smart collection, 3 values, not full",
         [&] { return std::make_unique<SmartCollection<int32_t>>(three, false); }, 3, 3, false, true},
    };
    for (const Case& c : cases) {
        auto collection = c.make();
        EXPECT_EQ(Capacity(*collection), c.capacity) << c.name;
        EXPECT_EQ(collection->Length(), c.length) << c.name;
        EXPECT_EQ(collection->IsEmpty(), c.empty) << c.name;
        EXPECT_EQ(collection->IsFull(), c.full) << c.name;
    }
}

TEST(SmartCollectionSetUp, StartingValuesAgainstStartingSize) {
    Recording five({"a", "b", "c"});
    EXPECT_EQ(five.Capacity(), 5);
    EXPECT_EQ(five.Length(), 3);
    EXPECT_FALSE(five.IsFull());
    // Set-up clears first, then initialises with the values.
    EXPECT_EQ(five.calls, (std::vector<std::string>{"preclear", "init+3"}));

    // Not started full, the list defers its storage, so no init hook has run yet. Starting full,
    // as below, initialises at once.
    Recording lazy(4, false);
    EXPECT_EQ(lazy.ToArray(), nullptr);
    EXPECT_EQ(lazy.calls, (std::vector<std::string>{"preclear"}));
    Recording full(5, true);
    EXPECT_EQ(full.Length(), 5);
    EXPECT_EQ(full.calls, (std::vector<std::string>{"preclear", "init"}));
}

TEST(SmartCollectionGrowth, GrowsByExactlyOneSlotOnceFull) {
    List<int32_t> list(4);
    std::vector<int32_t> returned;
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < 6; ++i) {
        returned.push_back(list.Add(i * 10));
        capacities.push_back(Capacity(list));
    }
    EXPECT_EQ(returned, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // The first four adds use the starting slots; the fifth and sixth each enlarge the storage by
    // one.
    EXPECT_EQ(capacities, (std::vector<int32_t>{4, 4, 4, 4, 5, 6}));
    EXPECT_TRUE(list.IsFull());
    List<int32_t> fromValues(std::vector<int32_t>{1, 2, 3});
    EXPECT_EQ(fromValues.Add(4), 3);
    EXPECT_EQ(Capacity(fromValues), 4);
}

TEST(SmartCollectionGrowth, MakingRoomAtAnIndex) {
    // With a free slot the entries from index 1 move right inside the storage. The old b stays in
    // slot 1 until something is written there, and no extend hook runs.
    Recording roomy = Filled("abc", 4);
    roomy.MakeRoomAt(1);
    EXPECT_EQ(roomy.Storage(), "abbc");
    EXPECT_TRUE(roomy.calls.empty());

    // Without a free slot the storage grows, the gap holds a default value, and the extend hook
    // receives the index.
    Recording tight = Filled("abc", 3);
    tight.MakeRoomAt(1);
    EXPECT_EQ(tight.Storage(), "a_bc");
    EXPECT_EQ(tight.calls, (std::vector<std::string>{"extend 1"}));
    EXPECT_EQ(tight.Length(), 4);
}

TEST(SmartCollectionGrowth, RefusedGrowthOverwritesTheLastOrIndexedSlot) {
    Recording list = Filled("abc", 3);
    list.refuseGrowth = true;
    // Add falls back to the last slot and replaces c. Insert replaces slot 0 without moving
    // anything, so the length stays 3. Both still run the add hook.
    EXPECT_EQ(list.Add("x"), 2);
    list.Insert(0, "y");
    EXPECT_EQ(list.Storage(), "ybx");
    EXPECT_EQ(list.Length(), 3);
    EXPECT_TRUE(list.IsFull());
    EXPECT_EQ(list.calls, (std::vector<std::string>{"add 2e", "add 0i"}));
}

TEST(SmartCollectionGrowth, ExtendAfterRemovalShowsTheLeftover) {
    Recording list = Filled("abc", 3);
    // Removal shortens the list but leaves c in its slot, so extending into that slot shows it
    // again. The second Extend needs a new slot, which starts empty.
    list.RemoveLast();
    list.Extend();
    EXPECT_EQ(list.Item(2), "c");
    list.Extend();
    EXPECT_EQ(list.Item(3), "");
    EXPECT_EQ(list.Capacity(), 4);
}

TEST(SmartCollectionGrowth, ArrayHandedOutStaysValidAcrossGrowth) {
    List<int32_t> list(2);
    list.Add(1);
    list.Add(2);
    // The list and the holder share this array, so a write through it shows in the list. Growth
    // then gives the list another array, and the holder keeps the one with two entries.
    auto before = list.ToArray();
    (*before)[0] = 5;
    EXPECT_EQ(list.Item(0), 5);
    list.Add(3);
    EXPECT_EQ(before->size(), 2u);
    EXPECT_EQ((*before)[1], 2);
    EXPECT_EQ(list.ToArray()->size(), 3u);
}

TEST(SmartCollectionRemoval, RunsAndClears) {
    struct Case {
        const char* name;
        std::function<void(Recording&)> remove;
        std::string storage;
        int32_t length;
        std::vector<std::string> calls;
    };
    // Removal closes the gap from the right and leaves the tail as it was: taking b and c out of
    // abcde gives adede with length 3. A count past the end is cut, so 9 at index 3 becomes 2.
    // Removing as many entries as there are clears the list and drops the storage; the direct
    // contract then still reports its own hook.
    const Case cases[] = {
        {"run of 2 at 1", [](Recording& l) { l.RemoveAt(1, 2); }, "adede", 3, {"contract 1,2"}},
        {"run past the end is cut", [](Recording& l) { l.RemoveAt(3, 9); }, "abcde", 3, {"contract 3,2"}},
        {"count below 1", [](Recording& l) { l.RemoveAt(1, 0); }, "abcde", 5, {}},
        {"invalid index", [](Recording& l) { l.RemoveAt(5); }, "abcde", 5, {}},
        {"last 2", [](Recording& l) { l.RemoveLast(2); }, "abcde", 3, {"contract 3,2"}},
        {"last -1", [](Recording& l) { l.RemoveLast(-1); }, "abcde", 5, {}},
        {"first 2", [](Recording& l) { l.RemoveFirst(2); }, "cdede", 3, {"contract 0,2"}},
        {"first 5 clears", [](Recording& l) { l.RemoveFirst(5); }, "", 0, {"preclear+"}},
        {"last 9 clears", [](Recording& l) { l.RemoveLast(9); }, "", 0, {"preclear+"}},
        {"contract of all clears",
         [](Recording& l) { l.Contract(0, 5); },
         "",
         0,
         {"preclear+", "contract 0,5"}},
        {"remove value", [](Recording& l) { l.Remove("c"); }, "abdee", 4, {"contract 2,1"}},
    };
    for (const Case& c : cases) {
        Recording list = Filled("abcde", 5);
        c.remove(list);
        // After a clear there is no storage to read, so an empty text stands in for it.
        EXPECT_EQ(list.ToArray() ? list.Storage() : "", c.storage) << c.name;
        EXPECT_EQ(list.Length(), c.length) << c.name;
        EXPECT_EQ(list.calls, c.calls) << c.name;
    }
}

TEST(SmartCollectionRemoval, ClearedAndFilledAgainStartsFromDefaults) {
    // Grown past its starting size, cleared, then filled again: the kept
    // storage must read as a fresh one (starting size, default leftovers).
    Recording list = Filled("abcde", 2);
    list.Clear();
    list.Add("x");
    // The storage had grown to five slots; it is back at the starting size of two, with no b left
    // in the second.
    EXPECT_EQ(list.Storage(), "x_");
    EXPECT_EQ(list.Capacity(), 2);
    EXPECT_EQ(list.Item(1), "");
    list.Reset();
    (void)list.Item(0);
    // The read after Reset set the storage up again, and the x from before does not show through.
    EXPECT_EQ(list.Storage(), "__");

    // Storage handed out before the clear stays the holder's alone.
    List<int32_t> held(3);
    held.Add(7);
    held.Add(8);
    // While this handle is held, Clear must not recycle the array: the holder still sees 7, 8, 0
    // and the list fills a different one.
    auto before = held.ToArray();
    held.Clear();
    held.Add(1);
    EXPECT_NE(held.ToArray(), before);
    EXPECT_EQ(*before, (std::vector<int32_t>{7, 8, 0}));
    EXPECT_EQ(*held.ToArray(), (std::vector<int32_t>{1, 0, 0}));
}

TEST(SmartCollectionRemoval, RenewedListReadsAsANewOneInItsOwnStorage) {
    // Renewed with a starting size, a filled list is what List(size) makes,
    // and its storage is the one it filled before.
    List<int32_t> list(2);
    for (int32_t v : {4, 5, 6}) list.Add(v);
    // Keeps a plain address rather than the handle from ToArray, since a held handle would make
    // the list take other storage, as the test above shows.
    const int32_t* storage = list.ToArray()->data();
    // The list had grown to three slots, so a starting size of 3 fits the storage it already has.
    // None is shown until the next Add.
    list.Renew(3);
    EXPECT_EQ(list.ToArray(), nullptr);
    EXPECT_EQ(list.Length(), 0);
    list.Add(9);
    EXPECT_EQ(*list.ToArray(), (std::vector<int32_t>{9, 0, 0}));
    EXPECT_EQ(list.ToArray()->data(), storage);
    list.Renew(std::vector<int32_t>{1, 2});
    EXPECT_EQ(*list.ToArray(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list.ToArray()->data(), storage);

    // Room made ahead is the storage of the first set-up, which reads as
    // a fresh one.
    List<int32_t> ahead(2);
    ahead.ReserveSpare(8);
    ahead.Add(3);
    EXPECT_EQ(*ahead.ToArray(), (std::vector<int32_t>{3, 0}));
    // The spare room shows up as vector capacity alone; the list still reads as two slots.
    EXPECT_GE(ahead.ToArray()->capacity(), 8u);
}

TEST(SmartCollectionRemoval, LastOfAnEmptyInitialisedCollection) {
    Recording list = Filled("a", 2);
    // Removing the single entry without giving a count goes through contraction: the list is
    // cleared, then the contract hook reports slot 0.
    list.RemoveLast();
    EXPECT_EQ(list.calls, (std::vector<std::string>{"preclear+", "contract 0,1"}));
    list.calls.clear();
    list.RemoveLast();
    EXPECT_TRUE(list.calls.empty()) << "not initialised: no hook";

    // The read sets up storage without entries, so the last index is -1. RemoveLast passes that on
    // to the contract hook and drops the storage.
    Recording empty(2, false);
    (void)empty.Item(0);
    empty.calls.clear();
    empty.RemoveLast();
    EXPECT_EQ(empty.calls, (std::vector<std::string>{"preclear+", "contract -1,1"}));
    EXPECT_EQ(empty.ToArray(), nullptr);
}

TEST(SmartCollectionRemoval, RemoveConsequetiveTakesTheFirstRun) {
    List<std::string> list(std::vector<std::string>{"a", "b", "a", "a", "c"});
    // The first run is the lone a at index 0. The second call then finds the pair at 1 and 2 and
    // removes both.
    list.RemoveConsequetive("a");
    EXPECT_EQ(list.ToString(), "b, a, a, c");
    list.RemoveConsequetive("a");
    EXPECT_EQ(list.ToString(), "b, c");
}

TEST(SmartCollectionSearch, CountsRunsAndSets) {
    List<std::string> list(std::vector<std::string>{"b", "a", "a", "c", "a"});
    int32_t first = 0, total = 0;
    // Stops at the end of the first run, so it counts the two at index 1 and 2. Contains below
    // counts the one at index 4 too.
    EXPECT_TRUE(list.ContainsConsequetive("a", first, total));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(total, 2);
    EXPECT_TRUE(list.Contains("a", first, total));
    EXPECT_EQ(total, 3);
    // A value that is missing sets the index to -1 and the total to 0.
    EXPECT_EQ(list.TotalOf("z", first), 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(list.IndexOf("c"), 3);

    using V = std::vector<std::string>;
    EXPECT_TRUE(list.ContainsAll(V{"a", "c"}));
    EXPECT_FALSE(list.ContainsAll(V{"a", "d"}));
    EXPECT_TRUE(list.ContainsAny(V{"d", "c"}));
    EXPECT_TRUE(list.ContainsNotAny(V{"d", "e"}));
    // An empty set is not treated as contained, so ContainsAll answers false and ContainsNotAll
    // true.
    EXPECT_FALSE(list.ContainsAll(V{}));
    EXPECT_TRUE(list.ContainsNotAll(V{}));
    EXPECT_FALSE(list.ContainsIndex(-1));
    EXPECT_TRUE(list.ContainsIndex(list.LastIndex()));

    List<std::string> never;
    EXPECT_FALSE(never.ContainsIndex(0));
    EXPECT_EQ(never.IndexOf("a"), -1);
    EXPECT_EQ(never.ToArray(), nullptr) << "searches do not initialise";
}

TEST(SmartCollectionSearch, ElementEquality) {
    List<float> floats(std::vector<float>{1.0f, NAN, -0.0f});
    // NaN finds NaN here, unlike with the built-in comparison, and 0.0 still matches -0.0.
    EXPECT_EQ(floats.IndexOf(NAN), 1);
    EXPECT_EQ(floats.IndexOf(0.0f), 2);

    // An absent value is distinct from false. It prints as nothing but keeps its separators.
    List<std::optional<bool>> maybe(std::vector<std::optional<bool>>{true, std::nullopt, false});
    EXPECT_EQ(maybe.IndexOf(std::nullopt), 1);
    EXPECT_EQ(maybe.IndexOf(false), 2);
    EXPECT_EQ(maybe.ToString(), "True, , False");

    List<Fruit> fruit;
    fruit.AddNew(Fruit::Pear);
    // Already present, so the second Pear is not added.
    fruit.AddNew(Fruit::Pear);
    fruit.AddNew(Fruit::Plum);
    EXPECT_EQ(fruit.ToString(), "Pear, Plum");
}

TEST(SmartCollectionAccess, FirstAndLastOfNothingAreTheDefault) {
    List<int32_t> list;
    // The list has no entries, so both ends return the default value of the type.
    EXPECT_EQ(list.First(), 0);
    EXPECT_EQ(list.Last(), 0);
    list.Add(4);
    list.Add(6);
    EXPECT_EQ(list.First(), 4);
    EXPECT_EQ(list.Last(), 6);
}

TEST(SmartCollectionAccess, SetRunsChangeHooksAndFillWithRunsNone) {
    Recording list = Filled("abc", 3);
    // The change hooks run before and after the write, both with the new value.
    list.SetItem(1, "x");
    EXPECT_EQ(list.calls, (std::vector<std::string>{"prechange 1x", "change 1x"}));
    list.calls.clear();
    list.RemoveLast();
    // Fills the slot freed by RemoveLast as well, so the length returns to 3. The contraction is
    // the one hook recorded.
    list.FillWith("z");
    EXPECT_EQ(list.Storage(), "zzz");
    EXPECT_EQ(list.Length(), 3);
    EXPECT_TRUE(list.IsFull());
    EXPECT_EQ(list.calls, (std::vector<std::string>{"contract 2,1"}));
}

TEST_F(GateOpen, ErrorSentences) {
    List<int32_t> list(std::vector<int32_t>{1, 2, 3});
    // The upper bound in the sentence is the length, so in a range of 0 to 3 the last readable
    // index is 2.
    EXPECT_EQ(list.Item(5), 0);
    EXPECT_EQ(LastText(),
              "LIST: attempt to get value from List using the invalid index: 5 (outside of current index "
              "range 0 to 3 (3)");
    list.Insert(9, 42);
    EXPECT_EQ(LastText(),
              "LIST: attempt to insert new value of 42 into List using the invalid index: 9 (outside "
              "of current index range 0 to 3 (3)");
    list.Insert(3, 42);
    EXPECT_EQ(Errors("insert new value of 42"), 2) << "inserting at the length is invalid";
    EXPECT_EQ(list.Length(), 3);

    game::Debuger::EnableLog = false;
    list.SetItem(7, 42);
    EXPECT_EQ(LastText(),
              "LIST: attempt to set value of 42 for List using the invalid index: 7 (outside of current "
              "index range 0 to 3 (3).  Returning default int value of 0")
        << "bad writes log even with the gate closed";
    (void)list.Item(5);
    // The count is still 1, from the read at the top of the test; the read just above added
    // nothing.
    EXPECT_EQ(Errors("get value"), 1) << "bad reads are gated";
}

TEST_F(GateOpen, SetTextsOfEnumerationsAndOpaqueTypes) {
    List<Fruit> fruit(std::vector<Fruit>{Fruit::Pear});
    // Index 2 is past the single entry. The sentence names both the refused value and the default,
    // which is the zero member Apple.
    fruit.SetItem(2, Fruit::Plum);
    EXPECT_NE(LastText().find("set value of Plum for List"), std::string::npos) << LastText();
    EXPECT_NE(LastText().find("Returning default collections_test::Fruit value of Apple"), std::string::npos);

    Array<Opaque> opaque(2);
    // Opaque has no text form, so the sentence and ToString show its type name in place of a
    // value.
    opaque.SetItem(-1, Opaque{3});
    EXPECT_NE(LastText().find("ARAY: attempt to set value of collections_test::Opaque for Array"),
              std::string::npos)
        << LastText();
    EXPECT_EQ(opaque.ToString(), "collections_test::Opaque, collections_test::Opaque");
}

TEST_F(GateOpen, LazySetUpOnFirstRead) {
    List<int32_t> never;
    EXPECT_EQ(never.ToString(), "Null");
    // The read fails with one error but still sets the list up, which is why the text changes from
    // Null to Empty.
    EXPECT_EQ(never.Item(0), 0);
    EXPECT_EQ(Errors("invalid index: 0"), 1);
    EXPECT_EQ(never.ToString(), "Empty");

    Array<int32_t> cleared(3);
    // Clearing an array drops its storage, but the next read restores three default entries before
    // the index is checked, so index 2 is valid.
    cleared.Clear();
    EXPECT_EQ(cleared.ToString(), "Null");
    EXPECT_EQ(cleared.Item(2), 0);
    EXPECT_EQ(cleared.ToString(), "0, 0, 0");
    EXPECT_EQ(Errors(), 1) << "a full collection comes back full, no error";
}

namespace {
// Makes the sentence builder callable with an operation number that it has no case for.
class BadOperation : public List<int32_t> {
public:
    std::string Sentence() { return ErrorString(4, static_cast<Function>(9)); }
};
}  // namespace

TEST_F(GateOpen, UnhandledOperationStillBuildsASentence) {
    BadOperation list;
    // The place of the operation stays blank, which leaves two spaces after "to". The rest of the
    // sentence is built as usual, and a separate log entry names the number 9.
    EXPECT_EQ(list.Sentence(),
              "LIST: attempt to  List using the invalid index: 4 (outside of current index range 0 "
              "to 0 (0)");
    EXPECT_EQ(LastText(),
              "LIST: Internal logic error: recieved unhandled Operation case of 9 - please extend the "
              "switch statement in List.ErrorString to include a LIST-case");
}

TEST(SmartCollectionText, FloatsAndValueTypes) {
    List<float> floats(std::vector<float>{1.5f, 0.1f, 1234567.0f, 1.0f / 3.0f});
    // The format argument does not shorten or pad the numbers: 1.5 gains no second decimal, and a
    // third prints with seven digits.
    EXPECT_EQ(floats.ToString("0.00f"), "1.5, 0.1, 1234567, 0.3333333");
}

TEST(SmartCollectionText, EngineObjectsByIdentityAndName) {
    engine::test::TreeBuilder tree;
    auto ball = tree.Add("Ball");
    // Shares its name with the first object, so a comparison by name would find it in the list.
    auto other = tree.Add("Ball");
    List<engine::Ref<engine::GameObject>> objects;
    objects.Add(ball);
    // A null reference is stored as an entry of its own and prints as empty text after the
    // separator.
    objects.Add(nullptr);
    EXPECT_EQ(objects.IndexOf(other), -1);
    EXPECT_EQ(objects.IndexOf(ball), 0);
    EXPECT_EQ(objects.ToString(), "Ball, ");
}
