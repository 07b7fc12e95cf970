/*
 * Checks how text arriving from the phone is parsed, validated and turned into game actions.
 * Messages reach NativeUtils either through the platform queue, by way of Send, or by a direct
 * call to the static method. From there they grant items, raise events on the shared bus, go to
 * the lottery handlers or become analytics rows. Malformed text must change nothing, apart from a
 * level jump, which falls back to the home position. The last test covers the other direction,
 * with calls from the game to the SDK.
 */
#include "services/online/BridgeAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "OnlineFixture.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "persistence/EncodeConfig.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/MoveInfo.h"

using namespace game;
using engine::LogSeverity;
using SelectType = shared::LoginViewModule::SelectType;

namespace {

// The events of the level jump, with their payloads.
struct JumpEvents : EventObserver {
    using Payload = std::variant<std::monostate, int, std::string, SelectType, MoveInfo>;
    // Kept in the order of arrival, since the level jump test compares the order as well as the
    // contents.
    std::vector<std::pair<LocalMessageType, Payload>> events;
    // The constructor and the destructor both walk this one list, so each subscription has its
    // matching removal. A type added here also needs a case in HandleEvent unless its payload is a
    // string.
    static constexpr LocalMessageType kTypes[] = {
        LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
        LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, LocalMessageType::CC_REFRESH_OPENTABFORVIEWMODULE};
    JumpEvents() {
        for (auto type : kTypes) Bus().SubscribeEvent(type, this);
    }
    // The bus is a singleton that outlives this object, so without this step it would keep a
    // pointer to a destroyed observer.
    ~JumpEvents() override {
        for (auto type : kTypes) Bus().UnSubscribeEvent(type, this);
    }
    // The event id alone decides which payload type is read. The value is copied, so it can still
    // be compared after the event is gone.
    void HandleEvent(const EventObject& event) override {
        const auto type = static_cast<LocalMessageType>(event.m_eventId);
        switch (type) {
            case LocalMessageType::CC_REFRESH_LOGINKEY:
                events.emplace_back(type, *event.GetPayload<MoveInfo>());
                break;
            case LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE:
                events.emplace_back(type, *event.GetPayload<SelectType>());
                break;
            case LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY:
                events.emplace_back(type, *event.GetPayload<int>());
                break;
            default:
                // Of the subscribed types only CC_REFRESH_OPENTABFORVIEWMODULE gets here, and its
                // payload is the name of a view.
                events.emplace_back(type, *event.GetPayload<std::string>());
        }
    }
    static EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
};

class BridgeAnswersTest : public test::OnlineFixture {
protected:
    // The message is addressed to the NativeUtils object by name. The tests that use this call
    // NativeUtils::Instance() first, so that there is a receiver.
    void Send(const std::string& method, const std::string& text) {
        platform::Desktop::QueueMessage(std::string(NativeUtils::ObjectName), method, text, 0);
    }
};

}  // namespace

TEST_F(BridgeAnswersTest, PrizesAreGrantedOnlyForItemsOfTheTableInSaneCounts) {
    engine::test::LogCapture log;
    // The text is scene|item|count. Item 3 is the shield, and the count has to lie between 1 and
    // 9999, both included. Spaces around a number are accepted, as in "1| 3 |1", and so is a
    // negative scene.
    struct Case {
        const char* text;
        int granted;  // shields
    };
    const Case cases[] = {
        {"1|3|2", 2}, {"-1|3|5", 5}, {"x|3|2", 0},     {"1|3|two", 0},     {"1|3", 0},     {"1|77|2", 0},
        {"1|3|0", 0}, {"1|3|-4", 0}, {"1|3|10000", 0}, {"1|3|9999", 9999}, {"1| 3 |1", 1},
    };
    for (const Case& c : cases) {
        // Shields pile up from case to case, so each case measures the difference and not the
        // total.
        const int before = PropUtil::getPropCount(PropUtil::ID_SHIELD);
        NativeUtils::sendPrize(c.text);
        EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELD) - before, c.granted) << c.text;
    }
    EXPECT_TRUE(log.Contains("sendPrize --->Prize_Scence=1,Prize_ID=3Prize_Count=2"));
    // The three are "x|3|2", "1|3|two" and "1|3"; a missing part counts the same as a part that
    // isn't a number.
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not three numbers"), 3);
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not in the item table"), 1);
    // These are the counts 0, -4 and 10000. Item 77 fails the table check instead and is counted
    // above.
    EXPECT_EQ(log.Count(LogSeverity::Error, "is outside 1 to 9999"), 3);
}

TEST_F(BridgeAnswersTest, ThePhonesPrizesNeedAnOpenLotteryPage) {
    NativeUtils::Instance();
    const int before = PropUtil::getPropCount(PropUtil::ID_LEVITATE);
    // The same text is sent twice. The first is ignored because no lottery page has been opened;
    // the second counts after JumpToGp. A direct call to sendPrize, as in the test before, has no
    // such condition.
    Send("sendPrize", "2|16|3");
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_LEVITATE), before);
    TesselSDKScript::JumpToGp("https://lottery.example/ov/wheel_christmas.html", TesselSDKScript::JumpLottery,
                              0, 2);
    Send("sendPrize", "2|16|3");
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_LEVITATE), before + 3);
}

TEST_F(BridgeAnswersTest, LevelJumpsMoveTheStripOrOpenTheirScreen) {
    // Adding 100 tells the level number from its index: level 5 has to move the strip to 105, not
    // to 5.
    shared::LoginViewModule::answers.IndexByLevelNumberSource = [](int level) { return level + 100; };
    int lotteryOpened = 0;
    NativeUtils::OpenLotteryPageHandler = [&] { ++lotteryOpened; };
    using E = LocalMessageType;
    using Events = std::vector<std::pair<LocalMessageType, JumpEvents::Payload>>;
    const MoveInfo home(0);
    struct Case {
        std::string text;
        Events expected;
    };
    // Level 5 is in the list, so its key and the ListIn type are sent before the move; level 6
    // sends DefaultIn and no key. 999 opens the shop tab, and 998 raises no event because it goes
    // to the lottery handler. Parsing is strict here: even a leading space, as in " 5", sends the
    // strip home.
    const Case cases[] = {
        {"5",
         {{E::CC_LOGINVIEW_REFRESH_SELECTKEY, 0},
          {E::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn},
          {E::CC_REFRESH_LOGINKEY, MoveInfo(105, false, 0.3f)}}},
        {"6",
         {{E::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn},
          {E::CC_REFRESH_LOGINKEY, MoveInfo(106, false, 0.3f)}}},
        {"999", {{E::CC_REFRESH_OPENTABFORVIEWMODULE, std::string("ShoppingViewModule")}}},
        {"998", {}},
        // Not a level of the game: the strip goes home.
        {"77", {{E::CC_REFRESH_LOGINKEY, home}}},
        {"abc", {{E::CC_REFRESH_LOGINKEY, home}}},
        {" 5", {{E::CC_REFRESH_LOGINKEY, home}}},
        {"5;6", {{E::CC_REFRESH_LOGINKEY, home}}},
        {"", {{E::CC_REFRESH_LOGINKEY, home}}},
    };
    for (const Case& c : cases) {
        // A new observer for each case starts with an empty list and unsubscribes at the end of
        // the pass.
        JumpEvents events;
        NativeUtils::jumpToLevel(c.text);
        EXPECT_EQ(events.events, c.expected) << "\"" << c.text << "\"";
    }
    // Only "998" may call the handler, so the whole table adds up to one call.
    EXPECT_EQ(lotteryOpened, 1);
}

TEST_F(BridgeAnswersTest, NotificationLevelsAreCheckedAgainstTheLevelTable) {
    // 6 and 94 are levels of the table and are passed through. 7 is not, so it becomes -1 although
    // the phone did answer.
    for (auto [answer, taken] : {std::pair{6, 6}, std::pair{94, 94}, std::pair{7, -1}}) {
        platform::Desktop::SetAnswer("Publisher", "LoginFromNotificaiton", {.returns = int64_t{answer}});
        EXPECT_EQ(NativeUtils::LoginFromNotificaiton(), taken) << answer;
    }
}

TEST_F(BridgeAnswersTest, TheLotteryPageGetsTheCountsAndHandsItsDataOn) {
    NativeUtils::Instance();
    std::vector<std::string> handed;
    LotteryExchange::answers.PropNumberDataSource = [] {
        return std::string(R"({"propDatas":[{"id":3,"count":1}]})");
    };
    LotteryExchange::answers.AddPropNumberDataHandler = [&](std::string_view json) {
        handed.push_back("prizes " + std::string(json));
    };
    LotteryExchange::answers.LevelDataHandler = [&](std::string_view json) {
        handed.push_back("levels " + std::string(json));
    };
    TesselSDKScript::JumpToGp("https://lottery.example/ov/wheel_christmas.html", TesselSDKScript::JumpLottery,
                              0, 2);
    // Opening the page may make calls of its own. They are dropped here so that the list below
    // holds only the answer to getProps.
    platform::Desktop::ClearCalls();
    engine::test::LogCapture log;
    Send("getProps", "");
    Send("setAddPropNumberData", R"({"propDatas":[]})");
    Send("setLevelData", R"({"levels":[]})");
    // Just one call goes back to the phone. The other two messages end in the handlers, which get
    // the JSON text unchanged.
    EXPECT_EQ(Calls(),
              std::vector<std::string>{R"(Publisher.getProps("{"propDatas":[{"id":3,"count":1}]}"))"});
    EXPECT_EQ(handed, (std::vector<std::string>{R"(prizes {"propDatas":[]})", R"(levels {"levels":[]})"}));
    EXPECT_TRUE(log.Contains(R"(setAddPropNumberData---->{"propDatas":[]})"));
}

TEST_F(BridgeAnswersTest, ShareAnswersAreReportedWithTheWorld) {
    NativeUtils::Instance();
    shared::GameManager::SetWorldNum(12);
    struct Case {
        const char* text;
        const char* row;  // nullptr: nothing reported
    };
    // The text is scene|result. Result 1 becomes action=3, while 0 and 2 become action=4. Result 5
    // is still reported, but with an empty row. A scene such as "3&x=1" is refused, since as text
    // it would add a field of its own to the row.
    const Case cases[] = {
        {"7|1", "scenes=7&type1=12&area1=1&action=3"},
        {"7|0", "scenes=7&type1=12&area1=1&action=4"},
        {"3|2", "scenes=3&type1=12&area1=1&action=4"},
        {"3|5", ""},
        {"3&x=1|1", nullptr},
        {"-3|1", nullptr},
        {"nothing", nullptr},
    };
    engine::test::LogCapture log;
    for (const Case& c : cases) {
        platform::Desktop::ClearCalls();
        Send("SharePicture", c.text);
        TabrelUtils::Flush();  // share rows are not sent at once: they wait for the next batch
        const auto calls = Calls();
        // Null and "" differ here: null expects no call at all, "" expects a call with an empty
        // row.
        if (!c.row) {
            EXPECT_TRUE(calls.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(calls, std::vector<std::string>{"Analytics.reportTabrel(\"orvanta_games_sharedata\", \"" +
                                                  std::string(c.row) + "\", False)"})
            << c.text;
    }
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not scene|result"), 3);
    // The world number is shared state, so it is set back for the tests that follow.
    shared::GameManager::SetWorldNum(1);
}

TEST_F(BridgeAnswersTest, PremiumAndTheServerUserIdReachTheSdk) {
    platform::Desktop::SetAnswer("Publisher", "showOpenScreenAd", {.returns = true});
    EXPECT_TRUE(TesselSDKScript::ShowPlovinActivity(1, true));
    PropUtil::addProp(PropUtil::ID_INFINITE, 1);
    // The phone would still answer true. Owning the ID_INFINITE item is what makes the result
    // false.
    EXPECT_FALSE(TesselSDKScript::ShowPlovinActivity(1, true));

    platform::Desktop::ClearCalls();
    TesselSDKScript::SendLeaderboardID();
    EXPECT_TRUE(Calls().empty()) << "no user id stored";
    // Stored through EncodeConfig, so PlayerPrefs holds enciphered text while the SDK gets the
    // plain id.
    EncodeConfig::setConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_USER_NET_ID), "u-42");
    engine::test::LogCapture log;
    TesselSDKScript::SendLeaderboardID();
    EXPECT_EQ(Calls(), std::vector<std::string>{R"(Publisher.SendLeaderboardID("u-42"))"});
    EXPECT_FALSE(log.Contains("u-42")) << "the user id never reaches the log";
    EXPECT_NE(engine::PlayerPrefs::GetString("KEY_USER_NET_ID"), "u-42") << "it stays enciphered";
}
