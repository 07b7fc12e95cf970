// The lottery page's records: what the page is opened with and asks for,
// and what it sends back, through the bridge as the page sends it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "services/bridge/NativeUtils.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/online/Install.h"
#include "state/UnlockDataModuleShared.h"
#include "state/WorldNode.h"
#include "tests/screens/rewards/boards/BoardsFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::LotteryDataModule;
using Lock = game::shared::UnlockDataModule::eLockState;

// Gives the menu three levels and keeps their lock states in a map that stands behind the unlock
// module, so a test can see which states the page's messages changed.
class LotteryDataModuleTest : public boards_test::BoardsFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        BoardsFixture::SetUp();
        game::InstallServicesOnline();
        // The order 7, 55, 40 is deliberately not numeric: the upload has to follow the menu,
        // whereas the locks map would sort the same levels as 7, 40, 55.
        for (int level : {7, 55, 40}) {
            auto node = std::make_shared<game::WorldNode>();
            node->m_levelNumber = level;
            pool->m_worlds.push_back(node);
        }
        locks = {{7, Lock::UNLOCK}, {55, Lock::LOCK}, {40, Lock::TICKETS_BUY}};
        // The handlers capture this fixture and must not be called once it is gone. at() throws
        // for a level outside the map, so a query for an unexpected level fails loudly instead of
        // adding an entry.
        game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int level) {
            return locks.at(level);
        };
        // Unknown levels are dropped here, so the map keeps its three entries and can be compared
        // as a whole.
        game::shared::UnlockDataModule::answers.SetLockStateHandler = [this](int level, Lock state) {
            if (locks.contains(level)) locks[level] = state;
        };
    }
    void TearDown() override { BoardsFixture::TearDown(); }
    // The page's answer as the phone's side delivers it.
    static void Page(const std::string& method, const std::string& text) {
        // Goes through the bridge object by method name, so the registered receiver is exercised
        // together with the parsing.
        game::NativeUtils::Instance()->gameObject()->SendMessage(method, text);
    }

    std::map<int, Lock> locks;
};

TEST_F(LotteryDataModuleTest, ThePageOpensWithEveryItemAndEveryMenuLevelInOrder) {
    game::PropUtil::addProp(3, 2);
    // Counts are read from the inventory at this point, so the expected text does not depend on
    // what the base fixture hands out at the start.
    auto count = [](int id) { return std::to_string(game::PropUtil::getPropCount(id)); };
    // The last argument returns as showType 4 in the upload. Lock states travel as numbers: UNLOCK
    // is 2, LOCK is 1 and TICKETS_BUY is 11.
    game::TesselSDKScript::JumpToGp("https://lottery.example/wheel", game::TesselSDKScript::JumpLottery, 0,
                                    4);
    const auto calls = CallsOf("Publisher");
    ASSERT_FALSE(calls.empty());
    // Items in table order, the ones at 0 too; levels in the menu's order.
    const std::string upload =
        "{\"propNumberData\":{\"propDatas\":[{\"id\":1,\"count\":" + count(1) +
        "},{\"id\":2,\"count\":0},"
        "{\"id\":3,\"count\":" +
        count(3) + "},{\"id\":16,\"count\":" + count(16) +
        "},{\"id\":5,\"count\":0},{\"id\":6,\"count\":0},{\"id\":106,\"count\":0},"
        "{\"id\":111,\"count\":0},{\"id\":1014,\"count\":0}],\"scene\":0},\"levelData\":{\"levelDatas\":["
        "{\"levelNumber\":7,\"lockedState\":2},{\"levelNumber\":55,\"lockedState\":1},"
        "{\"levelNumber\":40,\"lockedState\":11}],\"scene\":0},\"showType\":4}";
    EXPECT_EQ(calls.back(), "jumpToLottery(\"https://lottery.example/wheel\", \"" + upload + "\")");
    // Parsing the upload and writing it again must give the same text, which covers field order
    // and number format as well as the values.
    const auto back = LotteryDataModule::JsonToLotteryUploadData(upload);
    ASSERT_TRUE(back);
    EXPECT_EQ(LotteryDataModule::LotteryUploadDataToJson(*back), upload)
        << "the records read back as written";

    Page("getProps", "");
    EXPECT_EQ(CallsOf("Publisher").back(),
              "getProps(\"" + LotteryDataModule::PropNumberDataToJson(back->propNumberData) + "\")");
}

TEST_F(LotteryDataModuleTest, WonItemsAndLockStatesAreAppliedInOrder) {
    // Created before the message is sent, so that it records the refresh events the message
    // raises.
    test::EventLog raised({game::LocalMessageType::CC_PROP_REFRESH});
    // The player may own shields already, so the grant of 4 is checked as a difference.
    const int shields = game::PropUtil::getPropCount(3);
    game::LotteryExchange::Open();
    Page("setAddPropNumberData",
         "{\"propDatas\":[{\"id\":5,\"count\":2},{\"id\":3,\"count\":4}],\"scene\":7}");
    EXPECT_EQ(game::PropUtil::getPropCount(5), 2);
    EXPECT_EQ(game::PropUtil::getPropCount(3), shields + 4);
    // One event per item, in the order of the message (5, then 3), not by id.
    EXPECT_EQ(raised.events, (std::vector{Raised(game::LocalMessageType::CC_PROP_REFRESH, 5),
                                          Raised(game::LocalMessageType::CC_PROP_REFRESH, 3)}));

    // A level without a place in the lock states, and a value that is no
    // lock state, change nothing; the others apply.
    Page("setLevelData",
         "{\"levelDatas\":[{\"levelNumber\":55,\"lockedState\":2},{\"levelNumber\":99,\"lockedState\":2},"
         "{\"levelNumber\":40,\"lockedState\":14}],\"scene\":0}");
    // Level 55 goes from LOCK to UNLOCK by the value 2. Level 7 was not in the message and stays
    // as it was.
    EXPECT_EQ(locks, (std::map<int, Lock>{{7, Lock::UNLOCK}, {55, Lock::UNLOCK}, {40, Lock::TICKETS_BUY}}));
}

TEST_F(LotteryDataModuleTest, ATextThatIsNoRecordAppliesNothing) {
    game::LotteryExchange::Open();
    test::OpenLog log;
    // The bad texts are a count that is a string, an array instead of an object, a cut-off text,
    // and 4294967297, which is 2^32 + 1 and would turn into 1 if narrowed to 32 bits. The first
    // has a good element ahead of the bad one, so granting while reading would show up in item 5.
    for (const char* text :
         {"{\"propDatas\":[{\"id\":5,\"count\":2},{\"id\":3,\"count\":\"x\"}]}", "[1,2]",
          "{\"propDatas\":[{\"id\":5,\"count\":2}", "{\"propDatas\":[{\"id\":5,\"count\":4294967297}]}"})
        Page("setAddPropNumberData", text);
    EXPECT_EQ(game::PropUtil::getPropCount(5), 0) << "no element of a bad message is granted";
    EXPECT_EQ(log.Errors("JsonToPropNumberData--->"), 4);
    // An object stands where the list belongs. The error repeats the whole text, so the log shows
    // what was received.
    Page("setLevelData", "{\"levelDatas\":{}}");
    EXPECT_EQ(log.Errors("LevelData--->{\"levelDatas\":{}}"), 1);
    EXPECT_EQ(locks.at(55), Lock::LOCK);
    // An empty text is no record and no error.
    Page("setLevelData", "");
    // The one match is the error from the message before; the empty text added none.
    EXPECT_EQ(log.Errors("LevelData--->"), 1);
}

}  // namespace
