/*
 * Connects the leaderboard client and the lottery exchange to the reward screens and data. The
 * client gets an adapter object that forwards each call to the global or the single-level board,
 * and the exchange gets a table of functions that pass lottery data as JSON text. Neither side
 * keeps a pointer to a screen or module: each call looks it up again. A call that finds nothing
 * does nothing or gives a fallback answer.
 */
#include "screens/rewards/InstallRewardExchanges.h"

#include <memory>
#include <string>
#include <string_view>

#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/LeaderboardViewModule.h"
#include "screens/rewards/LotteryDataModule.h"
#include "screens/rewards/SingleLeaderboardViewModule.h"
#include "services/bridge/LotteryExchange.h"
#include "services/online/LeaderboardDataManager.h"
#include "state/LogoViewShared.h"

namespace game {

namespace {
// Callers test the result for null, as the module may not be registered.
LotteryDataModule* Lottery() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LotteryDataModule>(
        DataNames::LotteryDataModule);
}

// The board screens as the leaderboard client reaches them: the registered
// screens, whether open or not (the client asks what is open itself).
class LeaderboardViews : public ILeaderboardView {
public:
    void LeaderboardAddItem(const Rows& lists) override {
        if (auto* view = Global()) view->addItem(lists);
    }
    bool LeaderboardHasMyItem() override {
        auto* view = Global();
        // A registered screen is not enough: the answer is true only once the board also holds the
        // player's own row.
        return view && view->m_MyItem;
    }
    void LeaderboardMyItemChangeUserName(const std::string& country, const std::string& name,
                                         bool isMy) override {
        // Two tests in one: the screen has to exist and its own row has to be there. Otherwise the
        // new name is dropped here.
        if (auto* view = Global(); view && view->m_MyItem)
            view->m_MyItem->ChangeUserName(country, name, isMy);
    }
    void OpenHomeTab() override {
        // This one goes out as an event instead of through a screen pointer, so the adapter need
        // not know who shows the tabs.
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::Home));
    }
    void SingleAddItem(const SingleRows& lists) override {
        if (auto* view = Single()) view->addItem(lists);
    }
    void SingleSetMyRanking(const std::string& ranking) override {
        if (auto* view = Single()) view->SetMyRanking(ranking);
    }
    void SingleChangeMyData(const std::string& countryCode, const std::string& name) override {
        if (auto* view = Single()) view->ChangeMyData(countryCode, name);
    }
    // The same rule as on the global board, asked of the single board's own row; the two boards
    // hold separate rows.
    bool SingleHasMyItem() override {
        auto* view = Single();
        return view && view->m_MyItem;
    }
    void SingleMyItemChangeUserName(const std::string& country, const std::string& name, bool isMy) override {
        if (auto* view = Single(); view && view->m_MyItem)
            view->m_MyItem->ChangeUserName(country, name, isMy);
    }

private:
    // Looked up per call, so the adapter has no state and cannot hold on to a screen that has been
    // replaced.
    static LeaderboardViewModule* Global() {
        return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LeaderboardViewModule>(
            ViewsName::LeaderboardViewModule);
    }
    static SingleLeaderboardViewModule* Single() {
        return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<SingleLeaderboardViewModule>(
            ViewsName::SingleLeaderboardViewModule);
    }
};
}  // namespace

void InstallRewardExchanges() {
    // The static member shares ownership, so the adapter lives as long as it stays set there.
    // Because it has no state, installing twice merely swaps in an equal one.
    LeaderboardDataManager::LeaderboardView = std::make_shared<LeaderboardViews>();
    // Conversion happens at this border: the exchange sees only text, and the lottery module sees
    // only its own data types. A change to those types therefore has to be matched in the module's
    // JSON functions, not here.
    LotteryExchange::answers = {
        .UploadDataSource = [](int showType) -> std::string {
            // showType is passed on as it came; the module decides what it selects.
            auto* lottery = Lottery();
            return lottery
                       ? LotteryDataModule::LotteryUploadDataToJson(lottery->GetLotteryUploadData(showType))
                       : "";
        },
        .PropNumberDataSource = []() -> std::string {
            auto* lottery = Lottery();
            return lottery ? LotteryDataModule::PropNumberDataToJson(lottery->GetPropNumberData()) : "";
        },
        .AddPropNumberDataHandler =
            [](std::string_view json) {
                // The text is parsed only if there is a module to take the result, so without one
                // even malformed JSON goes unnoticed.
                if (auto* lottery = Lottery())
                    lottery->SetAddPropNumberData(LotteryDataModule::JsonToPropNumberData(json));
            },
        .LevelDataHandler =
            [](std::string_view json) {
                // Level data takes the same path as the prop numbers, with its own parser and
                // setter.
                if (auto* lottery = Lottery())
                    lottery->SetLevelData(LotteryDataModule::JsonToLevelData(json));
            },
    };
}

}  // namespace game
