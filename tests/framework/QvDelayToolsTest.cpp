/*
 * Tests delayed actions and per-frame callbacks, both driven by stepping the frames of a
 * TreeBuilder by hand. Runs notes the game time at which an action fires, so a delay is checked by
 * comparing times instead of by waiting.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "framework/QvDelayTools.h"

using namespace game;
using engine::test::TreeBuilder;

namespace {
// Records the scaled game time at which each action ran.
struct Runs {
    std::vector<float> at;
    // The action keeps a pointer to this object, which therefore has to outlive the pending
    // delays.
    std::function<void()> Mark() {
        return [this] { at.push_back(engine::Time::time()); };
    }
};
}  // namespace

TEST(QvDelayToolsTest, DelaysRunInScaledGameTime) {
    TreeBuilder tree;
    QvDelayTools::ResetForTests();
    auto tools = QvDelayTools::Instance();
    ASSERT_TRUE(tools);
    Runs runs;
    tools->delayTime(0, runs.Mark());
    EXPECT_TRUE(runs.at.empty());  // never during the call
    tools->delayTime(std::vector<DelayAction>{{1, runs.Mark()}, {2, runs.Mark()}, {0.5f, runs.Mark()}});
    tools->delayTime(std::vector<DelayAction>{});
    tools->delayTime(1, {});
    // Sixteen steps of 0.25 make 4 seconds. The zero delay fires in the first frame, at 0.25. The
    // list runs one after another, at 1, 1 + 2 = 3 and 3 + 0.5 = 3.5. The empty list and the empty
    // action leave no entry.
    tree.Frames(16, 0.25);
    EXPECT_EQ(runs.at, (std::vector<float>{0.25f, 1, 3, 3.5f}));

    // At time scale 1.25 one second passes in 0.8 s of real time.
    runs.at.clear();
    engine::Time::setScale(1.25f);
    DefaultSystemOfVectorOfLong<DelayAction> sequence;
    sequence.putData(std::make_shared<DelayAction>(1.0f, runs.Mark()));
    tools->delayTime(sequence);
    // Three frames give 3 * 0.2 * 1.25 = 0.75 game seconds; the fourth reaches 1.
    tree.Frames(3, 0.2);
    EXPECT_TRUE(runs.at.empty());
    tree.Frame(0.2);
    EXPECT_EQ(runs.at.size(), 1u);

    // Destroying the component ends what is pending.
    tools->delayTime(DelayAction(1, runs.Mark()));
    engine::Destroy(tools->gameObject());
    tree.Frames(8, 0.2);
    EXPECT_EQ(runs.at.size(), 1u);
}

TEST(QvDelayToolsTest, UpdateDelegateIsAddedOnceAndCallsWhatIsSet) {
    TreeBuilder tree;
    auto list = tree.Add("LevelList");
    auto first = UpdateDelegate::Get(list);
    EXPECT_EQ(UpdateDelegate::Get(list), first);
    EXPECT_EQ(list->GetComponents<UpdateDelegate>().size(), 1u);
    EXPECT_FALSE(UpdateDelegate::Get({}));

    std::vector<std::string> calls;
    tree.Frame();  // nothing set: nothing happens
    // Set in reverse order, yet update runs before late within a frame.
    first->m_onLateUpdate = [&] { calls.push_back("late"); };
    first->m_onUpdate = [&] { calls.push_back("update"); };
    tree.Frame();
    first->m_onUpdate = nullptr;
    tree.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late", "late"}));
}
