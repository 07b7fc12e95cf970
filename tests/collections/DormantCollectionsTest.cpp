/*
 * Pins down bounded lists, collections that track active and paused values, and collections that
 * carry a flag beside each entry, together with the indexer that maps several indices to one slot.
 * The tests mostly compare ToString output, so one string checks order, state and flags at once.
 * Tests on the GateOpen fixture also read the log, which gathers entries for a whole test, so a
 * count includes what earlier calls logged unless the log is cleared in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "collections/ActiveArrays.h"
#include "collections/FlaggedCollections.h"
#include "collections/MultiArrays.h"

using namespace game::ArrayUtils;
using collections_test::GateOpen;
using game::MathUtils::IntPair;
using game::MathUtils::IntTrio;
using V = std::vector<int32_t>;

TEST(DynarrayTest, BoundedListRefusesWithFalse) {
    Dynarray<int32_t> one(1);
    EXPECT_TRUE(one.Add(4));
    EXPECT_TRUE(one.IsFull());
    EXPECT_FALSE(one.Add(5));
    EXPECT_TRUE(one.Remove(4));
    EXPECT_TRUE(one.IsEmpty());
    EXPECT_FALSE(one.IsFull());

    // With no slot at all the first Add is already refused, and a list that never stored a value
    // prints as Null.
    Dynarray<int32_t> none(0);
    EXPECT_FALSE(none.Add(1)) << "no slot to write";
    EXPECT_EQ(none.ToString(), "Null");

    // Capacity 3 keeps the first three of the five starting values and drops 4 and 5.
    Dynarray<int32_t> capped(3, V{1, 2, 3, 4, 5});
    EXPECT_EQ(capped.ToString(), "1, 2, 3");
    Dynarray<int32_t> twins(V{4, 7, 4});
    // Remove takes one match: 4, 7, 4 becomes 7, 4, so the remaining 4 is found at index 1.
    // Starting at -2 shows that Contains writes the index.
    EXPECT_TRUE(twins.Remove(4));
    int32_t at = -2;
    EXPECT_TRUE(twins.Contains(4, at));
    EXPECT_EQ(at, 1);
    EXPECT_FALSE(twins.AddNew(7));
    // Two reads with no change in between give equal handles, while a removal gives a different
    // one. Comparing handles therefore tells a holder whether the content has changed.
    EXPECT_EQ(twins.GetStored(), twins.GetStored());
    auto before = twins.GetStored();
    twins.Remove(7);
    EXPECT_NE(twins.GetStored(), before);
    EXPECT_EQ(*twins.GetStored(), V{4});
}

TEST(DynarrayTest, TextSkipsEmptyEntries) {
    // An empty entry adds neither text nor a separator, so the result does not begin with a comma.
    Dynarray<std::string> texts(std::vector<std::string>{"", "x", "y"});
    EXPECT_EQ(texts.ToString(), "x, y");
}

TEST(ActiveArrayTest, CountMovesValuesBetweenStates) {
    // The values run from the second argument up to the first, here 1 to 5.
    ActiveCount count(5, 1);
    EXPECT_EQ(count.TotalInactive(), 5);
    EXPECT_TRUE(count.AllInactive());
    EXPECT_TRUE(count.NoneActive());
    EXPECT_EQ(count.ToString(), "Inactive: 1, 2, 3, 4, 5");
    EXPECT_TRUE(count.Activate(2));
    EXPECT_TRUE(count.Activate(4));
    // Activate returns false both for a value that is already active and for one that is not in
    // the collection.
    EXPECT_FALSE(count.Activate(2));
    EXPECT_FALSE(count.Activate(9));
    EXPECT_EQ(count.ToString(), "Active: 2, 4, Inactive: 1, 3, 5");
    // The long form adds a line with one state per slot, in slot order rather than grouped by
    // state.
    EXPECT_EQ(count.ToString(true), "Active: 2, 4, Inactive: 1, 3, 5\n  False, True, False, True, False");
    count.Reset();
    EXPECT_EQ(count.ToString(), "Inactive: 1, 2, 3, 4, 5") << "Reset refills the inactive list in slot order";

    // An end of 1 lies below the start of 5, so there are no values to track.
    ActiveCount backwards(1, 5);
    EXPECT_FALSE(backwards.IsValid());
    EXPECT_EQ(backwards.Length(), 0);
    EXPECT_FALSE(backwards.Activate(1));
    EXPECT_EQ(backwards.ToString(), "") << "configured with nothing: no text, not Null";

    ActiveArray<int32_t> twins(V{7, 7});
    EXPECT_TRUE(twins.Activate(7));
    EXPECT_FALSE(twins.Activate(7)) << "only the first equal slot is reachable by value";
}

TEST(ActiveArrayTest, PausedValuesStayOutOfTheStateLists) {
    ActiveAdvCount count(3, 1);
    // Pausing takes 2 out of the inactive list, which leaves 1 and 3 there.
    EXPECT_TRUE(count.Pause(2));
    EXPECT_EQ(count.TotalInactive(), 2);
    EXPECT_EQ(count.TotalPaused(), 1);
    EXPECT_EQ(count.ToString(), "Inactive: 1, 3, Paused: 2");
    EXPECT_TRUE(count.Activate(2));
    EXPECT_EQ(count.ToString(), "Inactive: 1, 3, Paused: 2") << "a paused value changes state only";
    // The activation made during the pause was kept, so 2 comes back as active and not as
    // inactive.
    EXPECT_TRUE(count.Unpause(2));
    EXPECT_EQ(count.ToString(), "Active: 2, Inactive: 1, 3");

    ActiveArrayAdv<int32_t> direct(V{4, 5, 6});
    EXPECT_TRUE(direct.Pause(6));
    EXPECT_EQ(direct.ToString(), "Inactive: 4, 5, Paused: 6");
}

TEST_F(GateOpen, MultiIndexerMapsAndValidates) {
    // The first index runs fastest, with bases 1 and 4: slot 11 is 3 + 2 * 4, hence indices 3, 2.
    MultiIndexer indexer(IntPair(4, 3));
    EXPECT_EQ(indexer.Dimension(), 2);
    EXPECT_EQ(indexer.Size(), 12);
    EXPECT_EQ(indexer.ToIndices(11), (V{3, 2}));
    EXPECT_EQ(indexer.ToIndices(-3), (V{0, 0}));
    // With bases 1 and 3, 7 is 1 + 2 * 3. The last index becomes 2 although its dimension has size
    // 2.
    EXPECT_EQ(MultiIndexer(V{3, 2}).ToIndices(7), (V{1, 2})) << "the excess stays in the last index";

    struct Case {
        V indices;
        bool ok;
        int32_t single;
        const char* text;
    };
    // One index is taken as the slot itself. A result that was computed but lies outside still
    // reaches the caller, as 0 + 3 * 4 = 12 does, while a wrong number of indices or a negative
    // index gives -1. A null text means that nothing may be logged.
    const Case cases[] = {
        {{5}, true, 5, nullptr},
        {{12},
         false,
         12,
         "ARUT: CTMC: Problem with received single index: 12,\n  which is outside the range of this array "
         "(whose "
         "indexes are 0 to 11)\n  dimensionBases: 1, 4"},
        {{1, 2, 3}, false, -1, "ARUT: CTMC: Received 3 indexes for a 2-dimensional array"},
        {{3, 2}, true, 11, nullptr},
        {{0, 3},
         false,
         12,
         "ARUT: CTMC: Problem converting indices: 0, 3 indexes to a 2-dimensional index: 12,\n  which is "
         "outside "
         "the range of this array (whose indexes are 0 to 11)\n  dimensionBases: 1, 4"},
        {{-1, 1}, false, -1, "ARUT: CTMC: Problem with received indices: -1, 1,\n  index -1 is outside"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // No case expects -9, so a call that left the output untouched would fail the comparison.
        int32_t single = -9;
        EXPECT_EQ(indexer.CanGetIndex(c.indices, single), c.ok) << IntArrayToString(c.indices);
        EXPECT_EQ(single, c.single) << IntArrayToString(c.indices);
        if (c.text)
            EXPECT_NE(LastText().find(c.text), std::string::npos) << LastText();
        else
            EXPECT_TRUE(log.entries().empty());
    }

    // No dimensions, a zero dimension and a product of 2^32, too large for int32_t, each log one
    // error and fall back to a single slot.
    for (const V& bad : {V{}, V{3, 0}, V{65536, 65536}}) {
        log.Clear();
        MultiIndexer fallback(bad);
        EXPECT_EQ(fallback.Size(), 1) << IntArrayToString(bad);
        EXPECT_EQ(Errors("ARUT:  MTIN: "), 1) << IntArrayToString(bad);
    }
    EXPECT_EQ(IntArrayToString(nullptr), "NULL");
    EXPECT_EQ(IntArrayToString(V{}), "EMPTY");
    EXPECT_EQ(CountOutArray(3, 1), (V{1, 2, 3}));
    EXPECT_EQ(CountOutArray(0, 1), std::nullopt);
}

TEST_F(GateOpen, ParallelValuesFollowTheEntries) {
    BooleanedList<std::string> list;
    list.Add("a", true);
    list.Add("b", false);
    list.Add("c", true);
    // The flags must move with their entries: d arrives with False, and c keeps its True on moving
    // from slot 2 to 3.
    list.Insert(1, "d");
    EXPECT_EQ(list.ToString(), "a : True, d : False, b : False, c : True");
    list.RemoveAt(0);
    EXPECT_EQ(list.ToString(), "d : False, b : False, c : True");
    list.Flag(1);
    list.SetItem(1, "e");
    EXPECT_FALSE(list.IsTrue(1)) << "a write resets the flag";
    EXPECT_FALSE(list.IsTrue(9));
    EXPECT_TRUE(list.IsFalse(9));
    // IsTrue and IsFalse each looked up index 9, and each lookup logs, hence two errors.
    EXPECT_EQ(Errors("SMCL: attempt to get value from Smart Collection using the invalid index: 9"), 2);
    list.Clear();
    EXPECT_EQ(list.ToString(), "Null");
    list.Add("z");
    EXPECT_EQ(list.ToString(), "z : False");

    BooleanedArray<int32_t> array(V{1, 2, 3, 4, 5});
    array.Flag(4);
    EXPECT_EQ(array.ToString(), "1 : False, 2 : False, 3 : False, 4 : False, 5 : True");
}

TEST_F(GateOpen, GridsAndTheirMarks) {
    MultiArray<int32_t> grid(V{3, 2});
    grid.SetItem(IntPair(1, 1), 7);
    // The pair 1, 1 in a grid 3 wide is slot 1 + 1 * 3 = 4.
    EXPECT_EQ(grid.Item(V{4}), 7);
    EXPECT_EQ(grid.ToString(), "0, 0, 0\n0, 7, 0");
    // A third dimension prints as blocks parted by an empty line.
    EXPECT_EQ(MultiArray<int32_t>(IntTrio(2, 2, 2)).ToString(), "0, 0\n0, 0\n\n0, 0\n0, 0");
    EXPECT_EQ(grid.Item(V{1, 1, 1}), 0);
    EXPECT_EQ(Errors("Received 3 indexes for a 2-dimensional array"), 1);

    BooleanedMultiArray<int32_t> flags(IntPair(2, 3));
    // Indices 1, 2 in a grid 2 wide give slot 1 + 2 * 2 = 5, read back by its single index below.
    flags.Flag(V{1, 2});
    EXPECT_TRUE(flags.IsTrue(5));
    EXPECT_FALSE(flags.IsTrue(V{1, 2, 0}));
    EXPECT_TRUE(flags.IsFalse(V{1, 2, 0}));

    TrinitiedMultiArray<int32_t> tri(IntPair(2, 2));
    // Special true is a state of its own here, so IsTrue answers false for it.
    tri.FlagSpecialTrue(0);
    EXPECT_TRUE(tri.IsSpecialTrue(0));
    EXPECT_FALSE(tri.IsTrue(0));
    tri.Flag(0);
    EXPECT_EQ(tri.ToString(), "0 : True, 0 : False\n0 : False, 0 : False") << "Flag clears special";

    QuadedMultiArray<int32_t> quad(IntPair(2, 2));
    // Here special and true or false are independent: slot 1 goes from special false to special
    // true and back without losing the special mark.
    quad.FlagSpecialFalse(IntPair(1, 0));
    quad.Flag(IntPair(1, 0));
    EXPECT_TRUE(quad.IsSpecialTrue(1)) << "Flag keeps special";
    quad.FlagAs(false, 1);
    EXPECT_TRUE(quad.IsSpecialFalse(1));
    // A normal false has no true in it, but a special false counts as having one. Special true,
    // set on slot 2 below, has no false.
    EXPECT_FALSE(quad.HasTrue(0));
    EXPECT_TRUE(quad.HasTrue(1));
    quad.FlagSpecialTrue(2);
    EXPECT_FALSE(quad.HasFalse(2));
    quad.SetItem(IntPair(0, 1), 9);
    EXPECT_TRUE(quad.IsNormalFalse(2)) << "a write resets the mark";

    // Clearing first makes the final count cover just these three reads. Indices that do not fit
    // get a different answer per class: IsFalse is false for the three-state grid and true for the
    // four-state one.
    log.Clear();
    EXPECT_FALSE(tri.IsFalse(V{0, 0, 0}));
    EXPECT_TRUE(quad.IsFalse(V{0, 0, 0}));
    EXPECT_TRUE(quad.IsNotSpecialTrue(V{0, 0, 0}));
    EXPECT_EQ(Errors("Received 3 indexes"), 3);
}
