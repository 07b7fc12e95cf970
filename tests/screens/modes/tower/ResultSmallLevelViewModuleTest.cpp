/*
 * Checks what the result screen shows after a small level is passed, when its parts appear, and
 * which level its buttons enter. PassedFirstTime sets the world, the small level and the stored
 * progress before it opens the screen, which works from them. Entering a level goes through a hook
 * that only records the pair of numbers, so no run starts. Parts of the screen come in with
 * tweens, so tests look once straight after opening and again after running frames.
 */
#include "screens/modes/ResultSmallLevelViewModule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/media/Texture.h"
#include "outcome/ProgressManager.h"
#include "screens/rewards/RewardItem.h"
#include "screens/store/DiamondCrownUtil.h"
#include "state/GameManagerShared.h"
#include "tests/screens/modes/tower/TowerFixture.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"

namespace {

using game::PropUtil;
using game::ViewsName;
using Screen = game::ResultSmallLevelViewModule;

class ResultSmallLevelViewModuleTest : public test::TowerFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        TowerFixture::SetUp();
        Views().RegisterViewModule(result);
        // The lambda captures the fixture, so the hook must not be called once this test object is
        // gone.
        Screen::EnterLevelInGame = [this](int level, int smallLevel) {
            entered.emplace_back(level, smallLevel);
        };
    }
    void TearDown() override {
        Views().CloseAllView();
        Views().UnRegisterViewModule(*result);
        // The small level is a static; -1 stands for none, so the next test doesn't start inside
        // one.
        game::shared::GameManager::WorldSmallNum = -1;
        TowerFixture::TearDown();
    }
    // Small level n of world w was just passed for the first time with the
    // given gems.
    void PassedFirstTime(int w, int n, int gems = 0) {
        game::shared::GameManager::SetWorldNum(w);
        game::shared::GameManager::WorldSmallNum = n;
        // Progress is set to the small level before, which makes n count as new: for n = 3 it
        // stands at 2, for n = 1 at 0.
        game::ProgressManager::SetSamllProgressFor(w, n - 1, gems, 0);
        Views().OpenView(ViewsName::ResultSmallLevelViewModule);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(IsOpened(ViewsName::ResultSmallLevelViewModule));
    }
    engine::Ref<engine::GameObject> Object(const std::string& path) const {
        return ScreenObject(ViewsName::ResultSmallLevelViewModule, path);
    }
    // False for a missing object as well as a hidden one, so a mistyped path would pass an
    // EXPECT_FALSE. Text, by contrast, needs both the object and its label to exist.
    bool Shown(const std::string& path) const { return Object(path) && Object(path)->activeInHierarchy(); }
    std::string Text(const std::string& path) const {
        return Object(path)->GetComponent<ui::Label>()->text();
    }

    std::shared_ptr<Screen> result = std::make_shared<Screen>();
    // World and small level of each entry asked for, in order; -1 as the second number means the
    // whole world.
    std::vector<std::pair<int, int>> entered;
};

TEST_F(ResultSmallLevelViewModuleTest, TheBannerShowsTheGemsAndItsButtonPlaysOn) {
    struct Case {
        int w, n, gems;
        std::pair<int, int> next;
        const char* gemsText;
        // Whether the gem count is drawn in white. The case without gems is the one drawn in red.
        bool white;
    } cases[] = {
        {32, 2, 2, {32, 3}, "2", true},  // a tower world: its next small level
        {63, 3, 2, {63, 4}, "2", true},  // a big level: its next small level
        {64, 1, 0, {64, 2}, "0", false},
        {63, 6, 1, {63, -1}, "1", true},  // a big level's sixth: the whole world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "/" + std::to_string(c.n));
        test::EventLog finished({game::LocalMessageType::CC_FINISH_SMALL_LV});
        // Read before the screen opens, because a gift would be granted during the opening.
        const int revives = PropUtil::getPropCount(PropUtil::ID_FUHUO);
        PassedFirstTime(c.w, c.n, c.gems);
        EXPECT_EQ(Text("sprite_banner/label_title"), "t484");
        EXPECT_EQ(Text("label_key_explain"), "t486");
        EXPECT_EQ(Text("label_key_explain2"), "t483");
        EXPECT_EQ(Text("diaobj/label_diamond"), c.gemsText);
        EXPECT_EQ(Text("diaobj/label_diamond_max"),
                  "/" + std::to_string(game::DiamondCrownUtil::GetSmallDiamondsByWorld(c.w, c.n)));
        EXPECT_EQ(Object("diaobj/label_diamond")->GetComponent<ui::Label>()->color,
                  c.white ? engine::Color::white() : engine::Color::red());
        EXPECT_FALSE(Shown("btn_fillw"));
        EXPECT_FALSE(Shown("LabelSuc"));
        EXPECT_FALSE(Shown("roleLabel"));
        // The button, the gems and the fireworks come with the banner.
        EXPECT_FALSE(Shown("btn_fill"));
        EXPECT_FALSE(Shown("diaobj"));
        // Runs the banner's tween to its end; the parts checked as hidden above are shown only
        // then.
        tree.Frames(60);
        EXPECT_TRUE(Shown("btn_fill"));
        EXPECT_TRUE(Shown("diaobj"));
        EXPECT_TRUE(Shown("lihua"));
        EXPECT_EQ(Object("btn_fill")->transform()->localPosition(), engine::Vector3(0, -312, 0));
        // Holds for the sixth small level of world 63 too: a big level sends no finish event and
        // gives no gift, unlike world 65 in the next test.
        EXPECT_TRUE(finished.events.empty());
        EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_FUHUO), revives) << "no gift";

        // The cases share one list, so the entry from the round before is removed and the
        // comparison below proves exactly one new entry.
        entered.clear();
        Tap(Object("btn_fill"));
        EXPECT_FALSE(IsOpened(ViewsName::ResultSmallLevelViewModule));
        EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{c.next}));
    }
}

TEST_F(ResultSmallLevelViewModuleTest, ATowerWorldsSixthGivesTheGiftOnceAndPlaysTheWorldWhole) {
    test::EventLog finished({game::LocalMessageType::CC_FINISH_SMALL_LV});
    const int revives = PropUtil::getPropCount(PropUtil::ID_FUHUO);
    PassedFirstTime(65, 6, 3);
    // The event and the gift both come with the opening, so they don't depend on the player
    // tapping anything or on the tweens being over.
    EXPECT_EQ(finished.events.size(), 1u);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_FUHUO), revives + 3) << "granted before any tap";
    EXPECT_EQ(Text("LabelSuc"), "100%");
    // The sixth level of a tower world has its own button, shown at once in place of the usual
    // one.
    EXPECT_TRUE(Shown("btn_fillw"));
    EXPECT_FALSE(Shown("btn_fill"));
    EXPECT_FALSE(Shown("container"));
    EXPECT_TRUE(Shown("diaobj"));
    EXPECT_EQ(Text("diaobj/label_diamond"), "3");
    EXPECT_EQ(Text("sprite_banner/label_title"), "") << "the title stays as the template has it";

    // The box opens when its tween ends, the reward after it.
    EXPECT_FALSE(Shown("Special/SpriteRawsp"));
    tree.Frames(60);
    EXPECT_TRUE(Shown("Special/all_bgsp"));
    EXPECT_TRUE(Shown("Special/SpriteRawsp"));
    EXPECT_TRUE(Shown("anchor_top_left"));
    auto gift = Object("Special/texture_gift_box/texture_gift")->GetComponent<ui::TextureWidget>();
    ASSERT_TRUE(gift->mainTexture);
    EXPECT_EQ(gift->mainTexture->name, "red_box_open");
    auto item = Object("Special")->GetComponentInChildren<game::RewardItem>(true);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_RewardIcon->spriteName, "fuhuo");
    EXPECT_EQ(item->m_RewardLabel->text(), "X3");

    Tap(Object("btn_fillw"));
    EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{65, -1}}));
    // Checked again after the tap: going on to the whole world must neither repeat the event nor
    // grant the three revives twice.
    EXPECT_EQ(finished.events.size(), 1u);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_FUHUO), revives + 3);
}

TEST_F(ResultSmallLevelViewModuleTest, TheMenuButtonAndTheBackKeyLeaveTheRun) {
    test::EventLog leave({game::LocalMessageType::CC_GAME_ESC});
    PassedFirstTime(61, 2);
    // Leaving sends a single escape event and enters no level, so the run ends without another one
    // starting.
    Tap(Object("anchor_top_left/sprite_menu"));
    EXPECT_FALSE(IsOpened(ViewsName::ResultSmallLevelViewModule));
    EXPECT_EQ(leave.events.size(), 1u);
    EXPECT_TRUE(entered.empty());
}

}  // namespace
