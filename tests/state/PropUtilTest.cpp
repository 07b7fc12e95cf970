/*
 * Checks the item inventory of PropUtil: how counts are seeded, stored, read back and announced,
 * and which items follow rules of their own. Counts lie enciphered in the preference store under
 * the key names of the fixture's item table, beside a marker that says the row has been seeded.
 * The first getter or TryInitialize does the seeding, so a test that prepares older values has to
 * store them before it touches PropUtil. EventLog records each announcement as a pair of message
 * type and argument, which lets the tests compare order as well as content.
 */
#include "state/PropUtil.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "framework/DateTimeTool.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/PlayerPrefences.h"
#include "tests/state/StateFixture.h"
#include "tests/support/Hooks.h"

using namespace game;
using Type = LocalMessageType;

namespace {
class PropUtilTest : public test::StateFixture {
protected:
    test::HookReset hookReset;
    static int Id(Type type) { return static_cast<int>(type); }
    // The plain text under a count key, deciphered as the game reads it.
    static std::string StoredText(const std::string& key) {
        // An empty result becomes "?", which is not the text of a count, so a missing value fails
        // a comparison instead of passing for 0.
        return EncodeConfig::tryGetConfig(key).value_or("?");
    }
    static void BuyPremium() { PlayerProfiler::OnPremiumModePurchase(); }
};
}  // namespace

TEST_F(PropUtilTest, TheFirstUseSeedsEveryRowOnce) {
    // Lives, shields and levitates start from the older stored values, whose
    // defaults are the starting lives, 3 and 2; the others from the table.
    EXPECT_EQ(PropUtil::Get_Ball(), 15);
    // The item table gives shields and levitates 9 each and lives 5, so 3, 2 and 15 can only come
    // from the older values' defaults.
    EXPECT_EQ(PropUtil::Get_Shield(), 3);
    EXPECT_EQ(PropUtil::Get_Levitate(), 2);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 2);
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 0);  // a starting count below 0 is raised to 0
    EXPECT_EQ(PropUtil::Role_Fragment(), 4);
    EXPECT_EQ(PlayerPrefences::GetInt("prop_shield_seeded", -1), 1);
    // Premium has no stored count and no marker.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("prop_infinite"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("prop_infinite_seeded"));

    // A seeded row is never seeded again: a removed count reads as the fallback.
    PropUtil::ResetForTests();
    // The reset makes the next getter initialise again, while the seeded markers stay in the
    // store. The fallbacks belong to the getters: lives now read 10 instead of the seeded 15,
    // levitates 4 instead of 2 and keys 0 instead of 2. For shields both numbers happen to be 3.
    engine::PlayerPrefs::DeleteKey("prop_ball");
    engine::PlayerPrefs::DeleteKey("prop_shield");
    engine::PlayerPrefs::DeleteKey("prop_levitate");
    engine::PlayerPrefs::DeleteKey("prop_key");
    EXPECT_EQ(PropUtil::Get_Ball(), 10);
    EXPECT_EQ(PropUtil::Get_Shield(), 3);
    EXPECT_EQ(PropUtil::Get_Levitate(), 4);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
}

TEST_F(PropUtilTest, CountsOfAnOlderVersionCarryOver) {
    // Both values must be in place before the first getter, because that call seeds the rows and
    // sets their markers; a value stored later would not be picked up.
    StoreGuarded("LVS", 37);
    StoreGuarded("PROP_SHIELD", 6);
    EXPECT_EQ(PropUtil::Get_Ball(), 37);
    EXPECT_EQ(PropUtil::Get_Shield(), 6);
}

TEST_F(PropUtilTest, UnreadableCountsGiveTheFallbackAndAddPropCountsThemAsZero) {
    PropUtil::TryInitialize();
    for (const char* bad : {"garbage", "", "QUJD"}) {
        engine::PlayerPrefs::SetString("prop_ball", bad);
        engine::PlayerPrefs::SetString("prop_key", bad);
        EXPECT_EQ(PropUtil::Get_Ball(), 10) << bad;
        EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_KEY), 0) << bad;
    }
    // A plain number is no cipher text either.
    engine::PlayerPrefs::SetString("prop_ball", "99");
    EXPECT_EQ(PropUtil::Get_Ball(), 10);
    // Here the text deciphers correctly but is not a number, so it is the parsing that fails; the
    // result is the same fallback of 10.
    EncodeConfig::setConfig("prop_ball", "many");
    EXPECT_EQ(PropUtil::Get_Ball(), 10);

    // The key count still holds the last unreadable text of the loop, so the sum starts from 0 and
    // 0 + 2 is stored as "2".
    PropUtil::addProp(PropUtil::ID_KEY, 2);
    EXPECT_EQ(StoredText("prop_key"), "2");
    // Every key granted reports the attribution event, after the store.
    const auto& call = platform::Desktop::calls().back();
    EXPECT_EQ(call.method, "appsflyerTrackEvent");
    EXPECT_EQ(platform::Bridge::FormatArgs(call.args),
              "\"af_get_key\", \"{\n    \"af_event_type\": \"get_key\"\n}\"");

    // Ids without a row: reads give 0, grants change nothing.
    EXPECT_EQ(PropUtil::getPropCount(99), 0);
    PropUtil::addProp(99, 3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("99"));
}

TEST_F(PropUtilTest, SettersStoreAndAnnounceByTheirRules) {
    // Health changes are watched too, so that a setter raising the wrong message would show up in
    // the comparison below.
    EventLog log({Type::CC_PROP_REFRESH, Type::CC_HEALTH_CHANGE});
    PropUtil::Set_Shield(4);
    PropUtil::Set_Levitate(7);
    PropUtil::Set_YaoShi(1);
    PropUtil::SetUnlimited_Revive_24h(7);
    PropUtil::SetUnlimited_Ball_24h(3);
    // The five quiet setters raise nothing.
    PropUtil::SetSuper_Heart(2);
    PropUtil::SetRole_Fragment(8);
    const int refresh = Id(Type::CC_PROP_REFRESH);
    // The second number is the item id, in the order of the calls: shield 3, levitate 16, key 4,
    // then the timed items 9 and 10. The super heart and role fragment calls leave no entry.
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{
                              {refresh, 3}, {refresh, 16}, {refresh, 4}, {refresh, 9}, {refresh, 10}}));
    EXPECT_EQ(PropUtil::Get_Shield(), 4);
    // The setter was given 7 and raised its event, yet the count reads 0.
    EXPECT_EQ(PropUtil::Unlimited_Revive_24h(), 0);
    EXPECT_EQ(PropUtil::Super_Heart(), 2);
    EXPECT_EQ(PropUtil::Role_Fragment(), 8);
    // Counts are not clamped on write.
    PropUtil::Set_Shield(-2);
    EXPECT_EQ(PropUtil::Get_Shield(), -2);

    // The colour balls stop at the tower's cap.
    log.events.clear();
    PlayerDataModule player;
    // The fixture sets the cap to 5, so 9 is cut to 5, and the change is announced once under item
    // 15.
    player.SetTowerLevelBall(9);
    EXPECT_EQ(player.GetTowerLevelBall(), 5);
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{{refresh, 15}}));
}

TEST_F(PropUtilTest, HealthBelowOneStoresWhenItComesBack) {
    EventLog log({Type::CC_HEALTH_CHANGE});
    const auto restore = EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME;
    // 3 is not below 1, so no restore time is written and the read gives back its own default,
    // "none".
    PropUtil::Sethealth(3);
    EXPECT_EQ(PropUtil::health(), 3);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(restore, "none"), "none");
    // The clock has to stand still before health drops: the expected text is worked out from a
    // second reading of the time, which must equal the one taken inside Sethealth.
    engine::ClockControl::SetFixed(kNow);
    PropUtil::Sethealth(0);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(restore, "none"),
              DateTimeTool::DateTimeToString(DateTimeTool::NowTime() + TimeSpan::FromHours(1)));
    // Both calls announce a health change, the one that leaves health at 3 and the one that takes
    // it to 0.
    EXPECT_EQ(log.events.size(), 2u);
    engine::PlayerPrefs::SetString(PropUtil::healthKey, "garbage");
    EXPECT_EQ(PropUtil::health(), 0);
}

TEST_F(PropUtilTest, PremiumOwnsItsItemAndFreezesTheLives) {
    EventLog log({Type::CC_PROP_REFRESH, Type::CC_LIVE_PURCHASE});
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_INFINITE), 0);
    PropUtil::addProp(PropUtil::ID_INFINITE, 1);
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPermanentPremium());
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_INFINITE), 1);
    // The lives granted with it go through Set_Ball, which premium ignores.
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{{Id(Type::CC_LIVE_PURCHASE), -1}}));
    // Lives stay at the seeded 15: neither the grant that came with premium nor this 5 gets
    // through, and no refresh joins the one event logged before.
    PropUtil::Set_Ball(5);
    EXPECT_EQ(PropUtil::Get_Ball(), 15);
    EXPECT_EQ(log.events.size(), 1u);
}

TEST_F(PropUtilTest, TheDayOfLivesGivesOneLifeOnlyWhenOutOfLives) {
    EventLog log({Type::CC_PROP_REFRESH, Type::CC_LIVE_PERRECHARGE});
    const std::pair<int, int> recharge{Id(Type::CC_LIVE_PERRECHARGE), -1};
    PropUtil::Set_Ball(0);
    // Drops whatever setting the lives to 0 has logged, so that only the events of the grant are
    // compared.
    log.events.clear();
    // The 3 is not a number of lives: from 0 the count goes to 1. The refresh for item 1 is raised
    // before the recharge message.
    PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 3);
    EXPECT_EQ(PropUtil::Get_Ball(), 1);
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{{Id(Type::CC_PROP_REFRESH), 1}, recharge}));

    log.events.clear();
    PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 3);
    EXPECT_EQ(PropUtil::Get_Ball(), 1);
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{recharge}));
    EXPECT_EQ(PropUtil::Unlimited_Ball_24h(), 0);  // nothing stored

    BuyPremium();
    log.events.clear();
    // With premium owned the item has nothing left to give, so even the recharge message is not
    // raised.
    PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 3);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(PropUtilTest, RolesAreOwnedByTheirMarkerNotByACount) {
    std::vector<std::string> rows;
    // Each report becomes one line of text, and " forced" is added only when the last argument is
    // true, so the comparison below covers the flag as well.
    PropUtil::answers.ReportTabrelHandler = [&](std::string_view table, std::string_view info, bool force) {
        rows.push_back(std::string(table) + " " + std::string(info) + (force ? " forced" : ""));
    };
    EXPECT_FALSE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_BASKETBALL), 0);
    EventLog log({Type::CC_PROP_REFRESH});
    // Granting 5 of a role still reads as a count of 1, since the count only mirrors whether the
    // role is owned.
    PropUtil::addProp(PropUtil::ID_BASKETBALL, 5);
    EXPECT_TRUE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_BASKETBALL), 1);
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{{Id(Type::CC_PROP_REFRESH), 102}}));
    EXPECT_EQ(rows, std::vector<std::string>{
                        "orvanta_games_checkbuy scenes=1&action=10&orderid=0&remark=0&productid=102 forced"});

    // Any other stored text, a count included, is not owned.
    EncodeConfig::setConfig("prop_role_102", "1");
    EXPECT_FALSE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
    // A role without a row cannot be owned.
    PropUtil::AddBall(105);
    EXPECT_FALSE(PropUtil::HasBall(105));
}

TEST_F(PropUtilTest, ItemCountRecordsReadAndWriteTheirJson) {
    PropNumberData data;
    data.propDatas = {{3, 2}, {12, 50}};
    data.scene = 4;
    const std::string json = data.ToJson();
    // The whole text is compared, so the order of the fields and the absence of spaces are part of
    // what is fixed here.
    EXPECT_EQ(json, R"({"propDatas":[{"id":3,"count":2},{"id":12,"count":50}],"scene":4})");
    const auto back = PropNumberData::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->propDatas, data.propDatas);
    EXPECT_EQ(back->scene, 4);

    // Rejected in turn: empty text, an array at the top, no propDatas, an id given as a string and
    // a scene given as a string. One bad field refuses the whole record, even when the rest can be
    // read.
    for (const char* bad : {"", "[]", R"({"scene":1})", R"({"propDatas":[{"id":"3","count":1}]})",
                            R"({"propDatas":[], "scene":"x"})"})
        EXPECT_FALSE(PropNumberData::FromJson(bad)) << bad;
}

TEST_F(PropUtilTest, TheComponentSeedsWhenItIsEnabled) {
    engine::test::TreeBuilder tree;
    // No getter has run yet, so the marker is still absent and can only appear through adding the
    // component.
    EXPECT_FALSE(PlayerPrefences::HasKey("prop_key_seeded"));
    tree.Add<PropUtil>("Inventory");
    EXPECT_TRUE(PropUtil::m_Is_Init);
    EXPECT_EQ(PlayerPrefences::GetInt("prop_key_seeded", -1), 1);
}
