/*
 * Drives the debug panel as a developer would: tests open it from its template, set toggles and
 * inputs, apply, and read the results back from DebugConfig, PlayerPrefs, the time scale and the
 * level progress. Item gifts leave as text through the bridge's prize handler, which SetUp
 * replaces with a recorder. A test that wants the inventory itself to change must install the
 * online services before it applies.
 */
#include "devtools/DebugView.h"

#include <gtest/gtest.h>

#include <map>

#include "DebugToolsFixture.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/EncodeConfig.h"
#include "services/online/Install.h"
#include "tests/support/LogGate.h"

namespace {

using game::DebugConfig;
using game::DebugView;

class DebugViewTest : public test::DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        // Set after the base SetUp, whose Reset runs NativeUtils::ResetForTests and could drop an
        // earlier handler. The lambda holds this fixture, so it is of use only while the test
        // runs.
        game::NativeUtils::answers.sendPrizeHandler = [this](std::string_view text) {
            prizes.emplace_back(text);
        };
    }

    // A panel from the shipped template, started.
    engine::Ref<DebugView> OpenPanel() {
        auto panel = DebugView::Open(uiRoot->transform());
        EXPECT_TRUE(panel);
        tree.Frame();
        return panel;
    }
    static void Set(const engine::Ref<ui::Toggle>& toggle, bool on) { toggle->SetValue(on); }
    static void Type(const engine::Ref<ui::Input>& input, std::string_view text) { input->SetValue(text); }

    // Level 55 is the fixture's reward level. The default "none" tells a record that was never
    // stored from one that holds zeros.
    static std::string PassRecord() {
        return game::EncodeConfig::getConfig(game::ProgressPassStreak::Key(55), "none");
    }

    std::vector<std::string> prizes;
};

TEST_F(DebugViewTest, StartsShowingTheSwitchesWithEmptyNumberInputs) {
    // Set before the panel opens, since the toggles take their first state from DebugConfig.
    DebugConfig::SetNotDeath(true);
    DebugConfig::SetDisableSupersonic(true);
    DebugConfig::RoleDebug = true;
    auto panel = OpenPanel();
    EXPECT_TRUE(panel->NotDeath->value());
    EXPECT_TRUE(panel->DisableSupersonic->value());
    EXPECT_TRUE(panel->ChangeRole->value());
    EXPECT_FALSE(panel->DebugLog->value());
    EXPECT_FALSE(panel->DisableNeitui->value());
    EXPECT_FALSE(panel->AddProp->value());
    EXPECT_FALSE(panel->ChangeLevelData->value());
    for (const auto& input : {panel->ID, panel->Num, panel->DebugSpeed}) EXPECT_EQ(input->value(), "");
    EXPECT_EQ(panel->ID->validation, ui::Validation::Integer);
    EXPECT_EQ(panel->Num->validation, ui::Validation::Integer);
    EXPECT_EQ(panel->DebugSpeed->validation, ui::Validation::Float);
}

TEST_F(DebugViewTest, ApplyWritesEverySwitchAndAnEmptySpeedIsTheNormalOne) {
    auto panel = OpenPanel();
    for (const auto& toggle :
         {panel->DebugLog, panel->NotDeath, panel->LevelUnlock, panel->DebugDeath100,
          panel->DisableInterstitial, panel->DisableNeitui, panel->DisableSupersonic, panel->ChangeRole})
        Set(toggle, true);
    // A scale that is neither 1 nor the normal 1.25 proves that the empty speed input sets the
    // scale and does not just leave it alone.
    engine::Time::setScale(3);
    panel->OnClickApply();
    EXPECT_TRUE(DebugConfig::DebugLog());
    EXPECT_TRUE(game::Debuger::EnableLog);
    EXPECT_TRUE(DebugConfig::NotDeath());
    EXPECT_TRUE(game::shared::GameManager::Not_Death);
    EXPECT_TRUE(DebugConfig::LevelUnlock());
    EXPECT_TRUE(DebugConfig::DebugDeath100());
    EXPECT_TRUE(DebugConfig::DisableInterstitial());
    EXPECT_TRUE(DebugConfig::RoleDebug);
    // The stored two survive a restart.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("debug_disable_neitui"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("debug_disable_supersonic"), 1);
    EXPECT_FALSE(DebugConfig::DebugTimeScale());
    EXPECT_EQ(engine::Time::scale(), 1.25f);
    EXPECT_TRUE(prizes.empty());

    Set(panel->NotDeath, false);
    Set(panel->DisableNeitui, false);
    // A filled speed input turns DebugTimeScale on, and its number becomes the scale as it stands:
    // 0.5, not 0.5 times 1.25.
    Type(panel->DebugSpeed, "0.5");
    panel->OnClickApply();
    EXPECT_FALSE(game::shared::GameManager::Not_Death);
    EXPECT_FALSE(DebugConfig::DisableNeitui());
    EXPECT_TRUE(DebugConfig::DebugTimeScale());
    EXPECT_EQ(engine::Time::scale(), 0.5f);
    // Applying DebugLog turned this process-wide flag on, so it is switched off for the tests that
    // follow.
    game::Debuger::EnableLog = false;
}

TEST_F(DebugViewTest, TheNumberInputsGiveAnItemOrEditTheRewardLevel) {
    auto panel = OpenPanel();
    Type(panel->ID, "5");
    Type(panel->Num, "3");
    panel->OnClickApply();
    // The two inputs end up as the last two fields: item 5, three of it.
    EXPECT_EQ(prizes, std::vector<std::string>{"-1|5|3"});

    // With this toggle on, the same inputs are read as a key and a value for the reward level, so
    // no further gift goes out and the recorder still holds one entry at the end.
    Set(panel->ChangeLevelData, true);
    struct Case {
        const char* key;
        const char* num;
    };
    // Key 1 writes the crowns, 2 the gems and 3 the progress. They are read back under 54, one
    // below the level's id 55, while the pass record's key takes 55 itself.
    for (const Case c : {Case{"1", "2"}, Case{"2", "40"}, Case{"3", "70"}}) {
        Type(panel->ID, c.key);
        Type(panel->Num, c.num);
        panel->OnClickApply();
    }
    EXPECT_EQ(game::ProgressManager::GetCrowns(54), 2);
    EXPECT_EQ(game::ProgressManager::GetGems(54), 40);
    EXPECT_EQ(game::ProgressManager::GetProgress(54), 70);
    EXPECT_EQ(prizes.size(), 1u);

    // Key 4: the pass record's third field.
    game::EncodeConfig::setConfig(game::ProgressPassStreak::Key(55), "3,7,1");
    Type(panel->ID, "4");
    Type(panel->Num, "9");
    panel->OnClickApply();
    // Only the third field changes; 3 and 7 are carried over from the stored record.
    EXPECT_EQ(PassRecord(), "3,7,9");
    // Key 7 is none of the four edits, so the record must stay as it is.
    Type(panel->ID, "7");
    Type(panel->Num, "1");
    panel->OnClickApply();
    EXPECT_EQ(PassRecord(), "3,7,9");
}

TEST_F(DebugViewTest, AShortPassRecordIsMadeUpToThreeFields) {
    test::OpenLog log;
    // Called without the panel. Nothing is stored yet, so the first two fields are filled with 0.
    EXPECT_TRUE(DebugConfig::ApplyLevelData("4", "6"));
    EXPECT_EQ(PassRecord(), "0,0,6");
    // A stored record of one field keeps its 2 and gets 0 for the second. The two calls together
    // log the error once.
    game::EncodeConfig::setConfig(game::ProgressPassStreak::Key(55), "2");
    EXPECT_TRUE(DebugConfig::ApplyLevelData("4", "6"));
    EXPECT_EQ(PassRecord(), "2,0,6");
    EXPECT_EQ(log.Errors("fewer than three fields"), 1);
}

TEST_F(DebugViewTest, AddPropGivesAThousandOfEveryItem) {
    // The bridge's real prize answer, which adds to the inventory.
    game::InstallServicesOnline();
    auto panel = OpenPanel();
    Set(panel->AddProp, true);
    Type(panel->ID, "5");
    Type(panel->Num, "3");
    // Counts are compared with those from before the apply, so the starting amounts do not matter.
    std::map<int, int> before;
    for (int id : {1, 3, 5}) before[id] = game::PropUtil::getPropCount(id);
    panel->OnClickApply();
    EXPECT_EQ(game::PropUtil::getPropCount(1), before[1] + 1000);
    EXPECT_EQ(game::PropUtil::getPropCount(3), before[3] + 1000);
    // The item edit comes after, through the bridge's prize answer.
    EXPECT_EQ(game::PropUtil::getPropCount(5), before[5] + 1000 + 3);
}

TEST_F(DebugViewTest, ATextThatIsNoNumberStopsTheApplyAtItsStep) {
    auto panel = OpenPanel();
    engine::Time::setScale(2);
    Set(panel->NotDeath, true);
    Set(panel->ChangeLevelData, true);
    Type(panel->ID, "2");
    // A lone minus begins a negative number but is none itself, so the level edit fails and the
    // apply ends there.
    Type(panel->Num, "-");
    Type(panel->DebugSpeed, "1.5");
    panel->OnClickApply();
    // The switches before the failing step stay applied; the speed is never read.
    EXPECT_TRUE(DebugConfig::NotDeath());
    EXPECT_FALSE(DebugConfig::DebugTimeScale());
    EXPECT_EQ(engine::Time::scale(), 2.0f);

    // A speed that is no number leaves the time scale as it was, the debug
    // speed switch already on.
    Type(panel->Num, "");
    // With Num now empty the level edit no longer stops the apply, which gets as far as the speed.
    Type(panel->DebugSpeed, ".");
    panel->OnClickApply();
    EXPECT_TRUE(DebugConfig::DebugTimeScale());
    EXPECT_EQ(engine::Time::scale(), 2.0f);
}

TEST_F(DebugViewTest, CloseDestroysThePanelAndKeepsTheSwitches) {
    auto panel = OpenPanel();
    Set(panel->ChangeRole, true);
    panel->OnClickApply();
    // Taken before the close, because the panel component goes with its object. A Ref to a
    // destroyed object tests false.
    auto root = panel->_debugView;
    panel->OnClickClose();
    EXPECT_FALSE(root);
    EXPECT_FALSE(engine::GameObject::Find("DebugConfig(Clone)"));
    EXPECT_TRUE(DebugConfig::RoleDebug);
}

TEST_F(DebugViewTest, TheButtonsRunApplyAndClose) {
    auto panel = OpenPanel();
    Set(panel->LevelUnlock, true);
    // Goes through the button's own event, so this fails if the button is not bound to the method,
    // which the direct calls in the other tests would not notice.
    panel->Apply->onClick.Execute();
    EXPECT_TRUE(DebugConfig::LevelUnlock());
    panel->Close->onClick.Execute();
    EXPECT_FALSE(engine::GameObject::Find("DebugConfig(Clone)"));
}

}  // namespace
