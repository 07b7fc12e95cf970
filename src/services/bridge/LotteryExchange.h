#pragma once
// The lottery web page's exchange with the game. The page runs on the phone's
// side and answers through the bridge object: it asks for the player's item
// counts and hands back prizes and level data. Those answers are taken only
// while an exchange is open: for ten minutes from the moment the game opens
// the page ("jumpToLottery"), so a stray or late answer grants nothing. The
// phone's side reports no closing of the page; its last answers may arrive
// only as the game resumes, so resuming does not end the exchange.
//
// The page's data belong to the lottery data module, which answers through
// the sources and handlers below once it is installed; without it the page
// gets empty data and its answers are logged and dropped.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class LotteryExchange {
public:
    static constexpr int64_t kMaxOpenMilliseconds = 10 * 60 * 1000;

    // Starts an exchange now (a later Open starts it again).
    static void Open();
    // Open, and opened less than ten minutes ago by the wall clock (which
    // runs on while the game is paused behind the page).
    static bool IsOpen();
    // Ends any exchange (tests).
    static void ResetForTests() { m_open = false; }

    // Set all at once by InstallRewardExchanges() (screens/rewards/InstallRewardExchanges.h); until then each
    // is empty and its wrapper gives the default its comment names.
    struct Answers {
        // LotteryDataModule.LotteryUploadDataToJson(GetLotteryUploadData(showType)):
        // the JSON the page is opened with.
        std::function<std::string(int showType)> UploadDataSource;
        // LotteryDataModule.PropNumberDataToJson(GetPropNumberData()): the item
        // counts the page asks for.
        std::function<std::string()> PropNumberDataSource;
        // LotteryDataModule.SetAddPropNumberData(JsonToPropNumberData(json)): the
        // prizes the page hands back, each granted through NativeUtils::sendPrize.
        std::function<void(std::string_view json)> AddPropNumberDataHandler;
        // LotteryDataModule.SetLevelData(JsonToLevelData(json)).
        std::function<void(std::string_view json)> LevelDataHandler;
    };
    static inline Answers answers;

private:
    static inline bool m_open = false;
    static inline int64_t m_openedAtMs = 0;
};

}  // namespace game
