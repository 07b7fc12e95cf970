// The menu's back key. The rows are tried in table order, not in the screens'
// z order: a dialog opened over a screen of an earlier row does not take the
// key from it.

#include <functional>
#include <string>
#include <vector>

#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "launcher/MenuController.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/NativeUtils.h"
#include "state/LoginViewModuleShared.h"
#include "state/LogoViewShared.h"
#include "state/MoveInfo.h"

namespace game {

namespace {
// The payload keeps the type of the argument passed, and receivers ask for it by type through
// GetPayload, so changing an argument's type here changes what they find.
void Raise(LocalMessageType id, auto payload) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(id, payload));
}
void HomeTab() {
    Raise(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::Home);
}
void CloseIPActivityView() {
    if (MenuController::answers.CloseIPActivityViewHandler)
        MenuController::answers.CloseIPActivityViewHandler();
}

// Nothing still uses up the key press; it leaves the screen open. Own needs a function in its row,
// as calling an empty std::function throws. HomeTab is carried out only by the loop over the
// second table.
enum class Act { Nothing, Close, HomeTab, Own };
struct Row {
    // Refers to the name without copying it, so a row needs a lasting std::string such as the
    // ViewsName members. A string literal would make a temporary that is gone before the row is
    // read.
    const std::string& screen;
    Act act;
    std::function<void()> own = {};
};

// The quit request of the last row.
void Quit() {
    Debuger::Log("---------------------->Game Quit!!!");
    // The native side chooses: if it wants an exit dialog it is told to show one, otherwise it is
    // told that the game exits.
    if (NativeUtils::Call_bool("isShouldShowExitDialog")) {
        Debuger::Log("弹出退出框");
        NativeUtils::Call("showExitDialog");
    } else {
        NativeUtils::Call("onGameExit");
    }
    CloseIPActivityView();
}
}  // namespace

// Handles one press by going down a fixed order and returning at the first match: the first table,
// the one-button dialog, the second table, the m_isOpListen gate, the strip's position, the level
// screens and last the quit request. With DialogViewModule and SettingsViewModule both open, the
// first press closes the dialog and the next raises the home tab.
void MenuController::OnBackKey() {
    using V = ViewsName;
    const std::vector<Row> rows = {
        {V::DownLoadViewModule, Act::Nothing},
        {V::UpdateTipsViewModule, Act::Close},
        {V::ExperienceRuleViewModule, Act::Close},
        {V::AccumulateUnlockViewModule, Act::Close},
        {V::QuennardSaleViewModule, Act::Close},
        {V::FillHealthViewModule, Act::Close},
        {V::AddBallTimeViewModule, Act::Close},
        {V::BuyColorBallViewModule, Act::Close},
        {V::DailyRewardViewModule, Act::Close},
        {V::SmallLevelViewModule, Act::Own,
         [] {
             // With the plovin form of the screen, closing it by the back key is also recorded in
             // the stored configuration.
             if (answers.SmallLevelIsPlovinSource && answers.SmallLevelIsPlovinSource())
                 EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_IS_CLOSE_SMALL_LEVEL, "1");
             Views().CloseView(V::SmallLevelViewModule);
         }},
        {V::SmallLevelTowerViewModule, Act::Close},
        {V::WeekTipViewModule, Act::Close},
        {V::WeekCompetitionViewModule, Act::Close},
        {V::ClimbingTowerFourViewModule, Act::Close},
        {V::LocalPlovinViewModule, Act::Close},
        {V::LevelRewardViewModule, Act::Close},
        {V::ClimbingTowerViewModule, Act::Own,
         [] {
             // An installed handler takes over the closing entirely; the plain close is only the
             // fallback.
             if (answers.ClimbingTowerCloseHandler)
                 answers.ClimbingTowerCloseHandler();
             else
                 Views().CloseView(V::ClimbingTowerViewModule);
         }},
        {V::RewardLevelGuideViewModule, Act::Close},
        {V::TopViewModule, Act::Nothing},
    };
    for (const Row& row : rows) {
        // The first open screen ends the search whatever its act. While DownLoadViewModule is open
        // the key therefore does nothing at all, and an open TopViewModule keeps it from
        // everything after this table.
        if (!Views().IsOpened(row.screen)) continue;
        if (row.act == Act::Close) Views().CloseView(row.screen);
        if (row.act == Act::Own) row.own();
        return;
    }
    // Row 20: the one-button dialog, unless the menu's cheat entry holds it.
    if (Views().IsOpened(V::DialogYesViewModule) && !(LoginIsCheatSource && LoginIsCheatSource())) {
        // With no LoginIsCheatSource set the dialog closes. When the source answers true the
        // dialog stays open and the key passes on to the second table.
        Views().CloseView(V::DialogYesViewModule);
        return;
    }
    // A row can only test that its screen is open, so the dialog's extra condition stands between
    // the two tables.
    const std::vector<Row> more = {
        {V::DialogViewModule, Act::Close},
        {V::BuyDiamondViewModule, Act::Close},
        {V::GetPlayBookViewModule, Act::Close},
        {V::BuyDiamondSuccessViewModule, Act::Close},
        {V::GetRoleDialogViewModule, Act::Close},
        {V::ReceiveCollectionRewardViewModule, Act::Close},
        {V::PresentGiftViewModule, Act::Close},
        {V::DialogAllScreenTipsViewModule, Act::Close},
        {V::ProcessViewModule, Act::Nothing},
        {V::RoleFragCollectViewModule, Act::Close},
        {V::ShoppingViewModule, Act::Own,
         [] {
             // When the shop is open as a tab, the key asks for the home tab instead of closing
             // the view.
             if (answers.ShoppingIsTabOpenSource && answers.ShoppingIsTabOpenSource())
                 HomeTab();
             else
                 Views().CloseView(V::ShoppingViewModule);
         }},
        {V::UnlockViewModule, Act::Close},
        {V::RedeemViewModule, Act::Close},
        {V::ResumeProgressViewModule, Act::Close},
        {V::LevelInformationFlowViewModule, Act::Close},
        {V::DialogChoiceCountryViewModule, Act::Close},
        {V::DialogChangeNameViewModule, Act::Close},
        {V::RecommendLevelViewModule, Act::Close},
        {V::LeaderboardViewModule, Act::HomeTab},
        {V::ReceiveRewardViewModule, Act::Close},
        {V::RewardViewModule, Act::Close},
        {V::SingleLeaderboardViewModule, Act::Close},
        {V::SelectLanguageViewModule, Act::Close},
        {V::SettingsViewModule, Act::HomeTab},
        // The other pop-ups that stand over the menu: the last start-up
        // pop-up (the partner shop) and the present reveal the reward
        // screens open. Each closes before the strip moves or the game's
        // exit is offered.
        {V::KelvattViewModule, Act::Close},
        {V::RedeemPresentViewModule, Act::Close},
    };
    for (const Row& row : more) {
        if (!Views().IsOpened(row.screen)) continue;
        if (row.act == Act::Close) Views().CloseView(row.screen);
        if (row.act == Act::HomeTab) HomeTab();
        if (row.act == Act::Own) row.own();
        return;
    }
    // Event 17 can clear this flag. The screens in the tables still take the key then, but the
    // strip does not move and the quit request is not reached.
    if (!m_isOpListen) {
        CloseIPActivityView();
        return;
    }
    const int key = answers.LoginCurrentKeySource ? answers.LoginCurrentKeySource() : 0;
    if (key > 0) {
        // DefaultIn moves the strip by event. In any other select type the key goes to
        // SelectViewCloseHandler, and with none installed the press is used up without effect.
        if (shared::LoginViewModule::GetSelectType() == shared::LoginViewModule::SelectType::DefaultIn) {
            Raise(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, true, 0.5f, true));
            CloseIPActivityView();
        } else if (answers.SelectViewCloseHandler) {
            answers.SelectViewCloseHandler();
        }
        return;
    }
    // Left of the home page the strip is moved right, with a duration of 0.5.
    if (key < 0) {
        if (answers.LoginMoveToRightHandler) answers.LoginMoveToRightHandler(0.5f);
        CloseIPActivityView();
        return;
    }
    // Reached only with the strip at key 0, the home page, so these two screens give way to the
    // home tab before quitting is offered.
    if (Views().IsOpened(V::LevelListViewModule) || Views().IsOpened(V::LevelSetViewModule)) {
        HomeTab();
        return;
    }
    Quit();
}

}  // namespace game
