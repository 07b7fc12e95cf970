/*
 * Checks frame animation that shows one of several scene elements at a time by moving the others
 * out of sight along x. The fixture builds the elements and turns their visibility into a string
 * such as "-o-", which the tests compare after each step. They go from stepping, blank frames and
 * saved frames to sequences collected by child name, sets of sequences and a single frame. An
 * element's position is the visible state, so elements must start out near their normal place.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "scene_helpers/FrameAnim.h"
#include "tests/support/LogGate.h"

using namespace game::FrameAnim;
using engine::Ref;
using engine::Transform;

namespace {
class FrameAnimTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;

    // Returns the new elements in index order, which is also the order of the characters in
    // Pattern. Tests that need two groups pass different parents.
    std::vector<Ref<Transform>> Frames(int count, const std::string& parent = "Root") {
        std::vector<Ref<Transform>> out;
        for (int i = 0; i < count; ++i)
            out.push_back(tree.Add(parent + "/f" + std::to_string(i))->transform());
        return out;
    }
    // A hidden element is not deactivated, just moved far to negative x, so the position is what
    // tells the two states apart.
    static bool Shown(const Ref<Transform>& t) { return t->localPosition().x > hideCheckDistance; }
    static std::string Pattern(const std::vector<Ref<Transform>>& frames) {
        std::string s;
        for (const auto& t : frames) s += Shown(t) ? 'o' : '-';
        return s;
    }
};
}  // namespace

TEST_F(FrameAnimTest, StepsWrapAndShowOneFrame) {
    auto frames = Frames(3);
    Sequence sequence(1, frames);
    EXPECT_EQ(Pattern(frames), "-o-");
    struct Step {
        int by;
        const char* after;
    } steps[] = {{1, "--o"}, {1, "o--"}, {-1, "--o"}, {-2, "o--"}, {2, "--o"}, {3, "--o"}};
    // Shifts wrap both ways over the three frames: from 2 a step of 1 gives 0, from 0 a step of -1
    // gives 2, and a shift by 3 is a full turn that stays put.
    for (const auto& s : steps) {
        sequence.Shift(s.by);
        EXPECT_EQ(Pattern(frames), s.after) << "by " << s.by;
    }
    sequence.ShowLast();
    EXPECT_TRUE(sequence.isLast());
    sequence.Hide();
    EXPECT_EQ(Pattern(frames), "---");
    // A hidden sequence is not at its last frame, although it was hidden there.
    EXPECT_FALSE(sequence.isLast());
    // Without save mode the frame is forgotten: Show begins again at 0, not at 2.
    sequence.Show();
    EXPECT_EQ(Pattern(frames), "o--");
}

TEST_F(FrameAnimTest, BlankFramesShowNothing) {
    auto frames = Frames(2);
    // The two blanks come after the two real frames and count in the length. Indices 2 and 3 show
    // nothing, and index 3 is the last before the wrap to 0.
    Sequence sequence(false, 2, frames);
    EXPECT_EQ(sequence.Length(), 4);
    sequence.Next();
    sequence.Next();
    EXPECT_EQ(Pattern(frames), "--");
    EXPECT_FALSE(sequence.CheckIfVisible());
    sequence.Next();
    EXPECT_TRUE(sequence.isLast());
    sequence.Next();
    EXPECT_EQ(Pattern(frames), "o-");
}

TEST_F(FrameAnimTest, SaveModeBringsBackTheRememberedFrame) {
    auto frames = Frames(3);
    Sequence sequence(frames);
    sequence.SetSaveHidden(true);
    sequence.Show(2);
    sequence.Hide();
    // The first Show after a Hide brings back the remembered frame 2 and ignores the 0 asked for.
    // The next call finds nothing hidden and obeys its argument.
    sequence.Show(0);
    EXPECT_EQ(Pattern(frames), "--o");
    EXPECT_EQ(sequence.GetCurrentIndex(), 2);
    sequence.Show(0);
    EXPECT_EQ(Pattern(frames), "o--");
}

TEST_F(FrameAnimTest, ErrorsLogAndChangeNothing) {
    auto frames = Frames(3);
    Sequence sequence(frames);
    test::OpenLog log;
    sequence.Show(5);
    EXPECT_EQ(Pattern(frames), "o--");
    EXPECT_TRUE(log.Contains(
        "Error OOR - recieved a 'Show(number)' with a value of 5 out the expected range of 0 to 2"));

    // Clear puts the frames back in sight and leaves the sequence without any, so the Hide that
    // follows has nothing to act on and logs an error.
    sequence.Clear();
    EXPECT_EQ(Pattern(frames), "ooo");
    sequence.Hide();
    EXPECT_TRUE(log.Contains("'Hide.Frame(Sequence/SequenceSet ParentClass)'"));

    // With three frames a start at 4 becomes 4 - 3 = 1.
    Sequence wrapped(4, frames);  // a start past the frames wraps, and says so
    EXPECT_EQ(Pattern(frames), "-o-");
    EXPECT_TRUE(log.Contains("'startAt' with a value of 4"));
}

TEST_F(FrameAnimTest, SequenceAutoOrdersByTheNumberAfterThePrefix) {
    auto parent = tree.Add("P");
    // The children are added out of order on purpose. The prefix matches in either case, and a
    // child without it is left out.
    for (const char* name : {"state2", "STATE0", "other", "state1"}) tree.Add(std::string("P/") + name);
    SequenceAuto sequence(parent->transform());
    std::vector<std::string> order;
    for (const auto& frame : sequence.entries()) order.push_back(frame.transform->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"STATE0", "state1", "state2"}));

    auto ties = tree.Add("Q");
    for (const char* name : {"state", "state-1", "stateX", "state1", "state3"})
        tree.Add(std::string("Q/") + name);
    SequenceAuto tied(ties->transform());
    order.clear();
    for (const auto& frame : tied.entries()) order.push_back(frame.transform->gameObject()->name);
    // Children without a number after the prefix come behind the numbered ones and keep their
    // order in the tree.
    EXPECT_EQ(order, (std::vector<std::string>{"state-1", "state1", "state3", "state", "stateX"}));
}

TEST_F(FrameAnimTest, SequenceAutoCollectedAgainIsTheNewSequenceOverItsParent) {
    // A tile's switch is collected afresh in place each time it is shown:
    // stepped, hidden and saved before, it must read as a new one.
    auto first = tree.Add("A");
    for (const char* name : {"state1", "state2", "state3"}) tree.Add(std::string("A/") + name);
    auto second = tree.Add("B");
    for (const char* name : {"state2", "other", "state1"}) tree.Add(std::string("B/") + name);
    SequenceAuto reused(first->transform());
    // Leaves the sequence at index 1, hidden and with save mode on. If any of that survived
    // Collect, the Show below would bring back index 1, the last of the two new frames, instead of
    // the first.
    reused.Next();
    reused.SetSaveHidden(true);
    reused.Hide();
    reused.Collect(second->transform());
    const SequenceAuto fresh(second->transform());
    std::vector<std::string> order;
    for (const auto& frame : reused.entries()) order.push_back(frame.transform->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"state1", "state2"}));
    EXPECT_EQ(reused.Length(), fresh.Length());
    EXPECT_EQ(reused.GetCurrentIndex(), 0);
    EXPECT_FALSE(reused.IsHidden());
    reused.Show();  // no saved frame comes back: the first is shown
    EXPECT_TRUE(reused.isFirst());
    reused.Next();
    EXPECT_TRUE(reused.isLast());
}

TEST_F(FrameAnimTest, SetSwitchesWholeSequences) {
    auto first = Frames(2, "A");
    auto second = Frames(2, "B");
    SequenceSet set(
        SequenceSet::SequenceList{std::make_shared<Sequence>(first), std::make_shared<Sequence>(second)});
    EXPECT_EQ(Pattern(first) + Pattern(second), "o---");
    // Next changes the whole sequence: the old one is hidden and the new one opens at its first
    // frame. NextFrame steps inside the current sequence, and the last-frame check and the frame
    // index refer to that one too.
    set.Next();
    EXPECT_EQ(Pattern(first) + Pattern(second), "--o-");
    set.NextFrame();
    EXPECT_EQ(Pattern(first) + Pattern(second), "---o");
    EXPECT_TRUE(set.CheckIfLastFrame());
    EXPECT_EQ(set.GetCurrentFrameIndex(), 1);
}

TEST_F(FrameAnimTest, FramesHideOnceAndMissingElementsDoNothing) {
    auto item = tree.Add("Item", {.position = {3, 0, 0}});
    Frame frame(true, item);
    EXPECT_FLOAT_EQ(item->transform()->localPosition().x, 3 - hideDistance);
    // Hiding subtracts hideDistance from x, so it must happen once: a second subtraction would
    // leave Toggle short of the original 3.
    frame.Hide();
    EXPECT_FLOAT_EQ(item->transform()->localPosition().x, 3 - hideDistance);
    frame.Toggle();
    EXPECT_FLOAT_EQ(item->transform()->localPosition().x, 3);

    auto frames = Frames(2);
    // The null reference keeps its slot. The first Next lands on it and shows nothing, the second
    // reaches the real frame behind it.
    frames.insert(frames.begin() + 1, Ref<Transform>());
    Sequence withGap(frames);
    withGap.Next();
    withGap.Next();
    EXPECT_TRUE(Shown(frames[2]));
    EXPECT_FALSE(Shown(frames[0]));
}
