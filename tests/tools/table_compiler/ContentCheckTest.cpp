// The shipped config tables read together, as the game reads them: every
// table a screen reads has rows, every id a row names resolves (items, gifts,
// products, worlds, texts in English and Chinese), and the level table's gem
// and crown totals are what the worlds' layouts hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "LayoutSource.h"
#include "WorldTotals.h"
#include "config/ConfigTables.h"
#include "config/LanguageType.h"
#include "engine/assets/Resources.h"
#include "numeric/EnumUtils.h"
#include "numeric/ParseUtils.h"
#include "repository/ResourcesManager.h"

using namespace game;

namespace {

constexpr int kContentWorlds[] = {CONTENT_WORLDS};
constexpr int kPlainBall = 1;

// Tables that stay empty, and why.
const std::set<std::string> kEmptyTables = {};

// The products the screens buy or price by a fixed id.
constexpr struct {
    int id;
    const char* buyer;
} kBoughtProducts[] = {
    {6, "tower health refill"},
    {10, "revive pack"},
    {14, "premium, unlimited lives"},
    {17, "super heart"},
    {18, "24-hour play package"},
    {23, "unlimited colour balls"},
    {101, "role (the default)"},
    {102, "role Basketball"},
    {103, "role MummyBall"},
    {104, "role EyeBall"},
    {105, "role MechanicsBall"},
    {106, "role SnowBall"},
    {107, "role SoundBall"},
    {1013, "collection gift"},
    {1014, "role fragments 40"},
    {1015, "role fragments 80"},
    {1016, "role fragments 120"},
    {1017, "role fragments 40, sale"},
    {1018, "role fragments 80, sale"},
    {1019, "role fragments 120, sale"},
    {1020, "role page purchase 2"},
    {1021, "role page purchase 3"},
    {1022, "role page purchase 3, sale"},
    {1023, "trial world's level fragments 10"},
    {1024, "trial world's level fragments 30"},
    {2001, "tie-in activity"},
    {2002, "tickets-used-up screen, level 48"},
    {2003, "accumulated plays"},
    {2004, "home page card, level 50"},
    {2006, "video-buy unlock"},
    {2009, "tie-in bundle sale"},
};

// Product rows that no screen buys by a fixed id, and why they stay.
constexpr struct {
    int id;
    const char* why;
} kUnsoldProducts[] = {
    {108, "the float ball's own product: the role page opens it by fragments"},
};

// The worlds the unlock screen sells for diamonds, and its goods for each.
constexpr std::pair<int, int> kDiamondWorlds[] = {{11, 5},  {12, 4},  {15, 11}, {30, 6}, {31, 3},  {34, 10},
                                                  {35, 9},  {52, 2},  {53, 1},  {55, 8}, {56, 12}, {75, 20},
                                                  {77, 21}, {78, 22}, {81, 23}, {82, 24}};
// The level sets' worlds (the set's own road gives each a free entry) and
// the goods that open the rest of a set at once.
constexpr int kLevelSetWorlds[] = {56, 55, 35, 34, 82, 81, 15, 53, 31, 78, 12, 77, 52, 11, 30};
constexpr int kWholeSetGoods[] = {7, 13};
// The tie-in set's goods, one per candidate tie-in world (20 also opens the
// four-world tower's world).
constexpr int kTieInSetGoods[] = {14, 15, 16, 17, 18, 19, 20};
// The worlds that some offer opens by a fixed number: the accumulated
// plays' (after six runs a day, or product 2003), the video-or-buy worlds
// (products 2004 and 2006).
constexpr int kAccumulatedPlaysWorld = 49, kAccumulatedPlaysProduct = 2003;
constexpr std::pair<int, int> kVideoOrBuyWorlds[] = {{50, 2004}, {60, 2006}};

class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's own folders: resources/, then the build's generated content.
        engine::Resources::SetRoots({ROLLING_RESOURCES_DIR, ROLLING_GENERATED_RESOURCES_DIR});
        ForgetTables();
    }
    void TearDown() override { ForgetTables(); }
    static void ForgetTables() {
#define CONTENT_FORGET_TABLE(Row, file) ResourcesManager::Unload({"Base/ExcelData/" file});
        CONFIG_TABLES(CONTENT_FORGET_TABLE)
#undef CONTENT_FORGET_TABLE
        engine::Resources::UnloadUnusedAssets();
    }

    static bool IsWorld(int world) {
        return std::ranges::find(kContentWorlds, world) != std::end(kContentWorlds);
    }

    // The text's shown (simplified Chinese) and English forms are both there.
    void ExpectText(int id, const std::string& namer) {
        const auto* row = texts.GetElementById(id);
        ASSERT_NE(row, nullptr) << namer << " names text " << id << ", which has no row";
        EXPECT_FALSE(std::string(row->chinesesimplified).empty())
            << namer << ": text " << id << " in Chinese";
        EXPECT_FALSE(std::string(row->english).empty()) << namer << ": text " << id << " in English";
    }
    void ExpectItem(int id, const std::string& namer) {
        EXPECT_NE(items.GetElementById(id), nullptr) << namer << " names item " << id << ", which has no row";
    }
    void ExpectWorld(int world, const std::string& namer) {
        EXPECT_TRUE(IsWorld(world)) << namer << " names world " << world << ", which the build does not make";
    }

    Language_languagetableModel texts;
    Prop_propModel items;
};

}  // namespace

TEST_F(ContentCheckTest, EveryTableTheScreensReadHasRows) {
    std::vector<std::string> empty;
#define CONTENT_COUNT_ROWS(Row, file) \
    if (Row##Model().GetAllElements().empty() && !kEmptyTables.contains(#Row)) empty.push_back(#Row);
    CONFIG_TABLES(CONTENT_COUNT_ROWS)
#undef CONTENT_COUNT_ROWS
    EXPECT_TRUE(empty.empty()) << "empty: " << testing::PrintToString(empty);
}

TEST_F(ContentCheckTest, TheLevelTableHasARowPerWorldWithTheTotalsOfItsLayout) {
    Levels_levelTableModel levels;
    EXPECT_EQ(levels.GetAllElements().size(), std::size(kContentWorlds));
    for (const int world : kContentWorlds) {
        std::ifstream in("tools/layout_author/worlds/World" + std::to_string(world) + ".layout");
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> problems;
        const auto layout = tools::layout::ReadLayout(text.str(), "World" + std::to_string(world), problems);
        ASSERT_TRUE(layout) << testing::PrintToString(problems);
        const auto totals = tools::layout::CountTotals(*layout);
        const auto* row = levels.GetElementById(world);
        ASSERT_NE(row, nullptr) << "world " << world;
        EXPECT_EQ(row->diamonds, totals.gems) << "world " << world;
        EXPECT_EQ(row->crowns, totals.crowns) << "world " << world;
        EXPECT_GT(row->diamonds, 0) << "world " << world;
    }
}

TEST_F(ContentCheckTest, EveryWorldATableNamesIsMadeAndEveryCardNamesItsText) {
    const Levels_LevelAttributeModel cards;
    const Levels_LevelListModel groups;
    const Levels_LevelUnlimitedModel unlimited;
    const Activity_rewardModel towerRewards;
    const Levels_LevelExperienceModel trials;
    const Prop_productModel products;
    const Prop_unlockModel unlockRules;
    const Balls_ballsTableModel roles;
    for (const auto& card : cards.GetAllElements()) {
        ExpectWorld(card.level, "card " + std::to_string(card.id));
        ExpectText(card.LanguageID, "world " + std::to_string(card.level) + "'s card");
    }
    for (const auto& group : groups.GetAllElements()) {
        std::stringstream numbers{std::string(group.levelNumber)};
        for (std::string number; std::getline(numbers, number, '-');)
            ExpectWorld(std::stoi(number), "level list group " + std::to_string(group.id));
    }
    for (const auto& row : unlimited.GetAllElements()) ExpectWorld(row.levelNumber, "unlimited offer");
    for (const auto& row : towerRewards.GetAllElements())
        ExpectWorld(row.level, "tower reward " + std::to_string(row.id));
    for (const auto& row : trials.GetAllElements()) ExpectWorld(row.level, "trial " + std::to_string(row.id));
    for (const auto& row : unlockRules.GetAllElements()) {
        const std::string namer = "unlock rule " + std::to_string(row.id);
        ExpectWorld(row.id, namer);
        if (row.unlock_type == 1 || row.unlock_type == 3) ExpectWorld(row.unlock_level, namer);
        if (row.unlock_prop != -1) {
            EXPECT_NE(products.GetElementById(row.unlock_prop), nullptr) << namer;
        }
        EXPECT_FALSE(std::string(row.name).empty()) << namer << " keeps its state under no name";
    }
    for (const auto& role : roles.GetAllElements()) {
        const std::string namer = "role " + std::to_string(role.id);
        // The plain ball is every player's: no item stands for it.
        if (role.id != kPlainBall) ExpectItem(role.prop_id, namer);
        if (std::string(role.level_num) == "-1") continue;
        std::stringstream numbers{std::string(role.level_num)};
        for (std::string number; std::getline(numbers, number, ',');) ExpectWorld(std::stoi(number), namer);
    }
}

// Every lock row names a world the build makes and opens it a way a player
// can meet, without paying too: by an earlier world's progress, keys or a
// video, the day's plays or the level sets' own road; the first
// worlds have no lock.
TEST_F(ContentCheckTest, EveryLockRowOpensItsWorldAWayAPlayerMeets) {
    const Prop_unlockModel locks;
    const Prop_productModel products;
    const Prop_tokensproductModel goods;
    const Levels_LevelExperienceModel trials;
    const auto diamondGoodsOf = [](int world) -> std::optional<int> {
        for (const auto& [w, g] : kDiamondWorlds)
            if (w == world) return g;
        return std::nullopt;
    };
    EXPECT_EQ(locks.GetElementById(1), nullptr) << "world 1 is every player's first";
    EXPECT_EQ(locks.GetElementById(2), nullptr) << "world 2 is open from the first start";
    std::set<std::string> names;
    std::set<int> types;
    for (const auto& row : locks.GetAllElements()) {
        const std::string namer = "lock row of world " + std::to_string(row.id);
        ExpectWorld(row.id, namer);
        EXPECT_TRUE(ParseUtils::ListsWholeNumber(row.level, row.id)) << namer << " lists " << row.level;
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << namer << ": its state's name twice";
        types.insert(row.unlock_type);
        switch (row.unlock_type) {
            case 1:
            case 3:
                // An earlier world's progress: the chain ends on an open world.
                EXPECT_TRUE(row.unlock_level >= 1 && row.unlock_level < row.id) << namer;
                ExpectWorld(row.unlock_level, namer);
                EXPECT_TRUE(row.unlock_process >= 1 && row.unlock_process <= 100) << namer;
                // After the reward window the world locks again, for keys or a video.
                if (row.unlock_type == 1) {
                    EXPECT_GT(row.key, 0) << namer;
                }
                break;
            case 2:
                EXPECT_GT(row.key, 0) << namer << " asks for keys but names none";
                break;
            case 4: {
                // Tickets play it; its purchase grants the item whose count
                // change opens it for good.
                const auto& all = trials.GetAllElements();
                const auto trial =
                    std::ranges::find_if(all, [&](const auto& trial) { return trial.level == row.id; });
                ASSERT_NE(trial, all.end()) << namer << " plays by tickets but has no trial row";
                const auto* product = products.GetElementById(row.unlock_prop);
                ASSERT_NE(product, nullptr) << namer << " sells no product";
                EXPECT_EQ(trial->product_id, row.unlock_prop)
                    << namer << ": the trial prices another product";
                EXPECT_EQ(product->prop_id, trial->prop_id) << namer << ": its purchase opens nothing";
                EXPECT_TRUE(trial->experience_progress > 0 && trial->experience_progress <= 1) << namer;
                break;
            }
            case 5:
                EXPECT_EQ(row.id, kAccumulatedPlaysWorld)
                    << namer << ": the accumulated plays open world 49 only";
                EXPECT_NE(products.GetElementById(kAccumulatedPlaysProduct), nullptr) << namer;
                break;
            case 6: {
                const auto sold =
                    std::ranges::find_if(kVideoOrBuyWorlds, [&](auto w) { return w.first == row.id; });
                ASSERT_NE(sold, std::end(kVideoOrBuyWorlds))
                    << namer << ": its purchase would open another world";
                EXPECT_NE(products.GetElementById(sold->second), nullptr) << namer;
                break;
            }
            case 7:
            case 8: {
                const auto sold = diamondGoodsOf(row.id);
                ASSERT_TRUE(sold) << namer << ": the unlock screen sells it for no diamonds";
                const auto* good = goods.GetElementById(*sold);
                ASSERT_NE(good, nullptr) << namer << ": goods " << *sold << " have no row";
                EXPECT_GT(good->count, 0) << namer;
                // Diamonds only: the level sets' road opens it for free. (The
                // tower's world is no exception: the four-world tower that
                // would grant it an entry never runs, so its video must.)
                if (row.unlock_type == 8) {
                    EXPECT_TRUE(std::ranges::find(kLevelSetWorlds, row.id) != std::end(kLevelSetWorlds))
                        << namer << " opens for diamonds alone";
                }
                break;
            }
            default:
                ADD_FAILURE() << namer << " has unlock type " << row.unlock_type << ", which nothing opens";
        }
    }
    // A progress chain ends on a world a player opens without paying: an
    // open one, or one of keys or a video, the day's plays or the level
    // sets' road; never on a tie-in world, which tickets only try.
    for (const auto& row : locks.GetAllElements()) {
        if (row.unlock_type != 1) continue;
        std::set<int> seen{row.id};
        const Prop_unlock* link = &row;
        while (link && link->unlock_type == 1) {
            const int before = link->unlock_level;
            ASSERT_TRUE(seen.insert(before).second) << "world " << row.id << "'s progress chain loops";
            link = locks.GetElementById(before);
        }
        if (link) {
            EXPECT_NE(link->unlock_type, 4) << "world " << row.id << " waits on the progress of world "
                                            << link->id << ", which only a purchase opens for good";
        }
    }
    // The worlds a screen sells for diamonds lock, or the screen never shows.
    for (const int world : kLevelSetWorlds) {
        const auto* row = locks.GetElementById(world);
        ASSERT_NE(row, nullptr) << "level set world " << world << " has no lock: its diamonds never show";
        EXPECT_TRUE(row->unlock_type == 7 || row->unlock_type == 8) << "level set world " << world;
    }
    for (const int type : {1, 2, 4, 5, 6, 7, 8})
        EXPECT_TRUE(types.contains(type)) << "no world unlocks by type " << type;
}

// Every diamond good a screen sells has its row and price.
TEST_F(ContentCheckTest, EveryDiamondGoodSoldHasAPrice) {
    const Prop_tokensproductModel goods;
    std::vector<int> sold(std::begin(kWholeSetGoods), std::end(kWholeSetGoods));
    sold.insert(sold.end(), std::begin(kTieInSetGoods), std::end(kTieInSetGoods));
    for (const auto& [world, good] : kDiamondWorlds) sold.push_back(good);
    for (const int good : sold) {
        const auto* row = goods.GetElementById(good);
        ASSERT_NE(row, nullptr) << "goods " << good;
        EXPECT_GT(row->count, 0) << "goods " << good;
    }
}

// The other way round: every product row and every diamond good is one a
// screen shows, so that no price sits in a table unseen.
TEST_F(ContentCheckTest, EveryProductAndDiamondGoodIsOneAScreenShows) {
    const Prop_productModel products;
    for (const auto& product : products.GetAllElements()) {
        const bool pack = product.gift_id == -1 && product.prop_id == 12;
        const bool bought = std::ranges::any_of(kBoughtProducts, [&](auto b) { return b.id == product.id; });
        const bool kept = std::ranges::any_of(kUnsoldProducts, [&](auto u) { return u.id == product.id; });
        EXPECT_TRUE(pack || bought || kept)
            << "product " << product.id << " (" << product.name << ") is shown by no screen";
    }
    const Prop_tokensproductModel goods;
    std::set<int> sold(std::begin(kWholeSetGoods), std::end(kWholeSetGoods));
    sold.insert(std::begin(kTieInSetGoods), std::end(kTieInSetGoods));
    for (const auto& [world, good] : kDiamondWorlds) sold.insert(good);
    for (const auto& good : goods.GetAllElements())
        EXPECT_TRUE(sold.contains(good.id)) << "goods " << good.id << " are sold by no screen";
}

TEST_F(ContentCheckTest, EveryProductGrantsItemsOfTheItemTable) {
    Prop_productModel products;
    Prop_giftModel gifts;
    std::set<std::string> storeIds;
    for (const auto& product : products.GetAllElements()) {
        const std::string namer = "product " + std::to_string(product.id);
        EXPECT_TRUE(storeIds.insert(std::string(product.product_id_android)).second)
            << namer << ": its store id twice";
        EXPECT_FALSE(std::string(product.default_price).empty()) << namer << " has no price";
        if (product.gift_id == -1) {
            ExpectItem(product.prop_id, namer);
            EXPECT_GT(product.count, 0) << namer;
            continue;
        }
        const auto* gift = gifts.GetElementById(product.gift_id);
        ASSERT_NE(gift, nullptr) << namer << " grants gift " << product.gift_id << ", which has no row";
        for (const auto& [item, count] :
             {std::pair{gift->prop_1, gift->count_1}, std::pair{gift->prop_2, gift->count_2},
              std::pair{gift->prop_3, gift->count_3}, std::pair{gift->prop_4, gift->count_4},
              std::pair{gift->prop_5, gift->count_5}}) {
            if (item == -1) continue;
            ExpectItem(item, "gift " + std::to_string(gift->id));
            EXPECT_GT(count, 0) << "gift " << gift->id << ", item " << item;
        }
    }
    for (const auto& bought : kBoughtProducts)
        EXPECT_NE(products.GetElementById(bought.id), nullptr) << bought.buyer << ": product " << bought.id;
    // The diamond shop's packs: the products granting diamonds, one per slot.
    int packs = 0;
    for (const auto& product : products.GetAllElements())
        packs += product.gift_id == -1 && product.prop_id == 12;
    EXPECT_EQ(packs, 4);
}

TEST_F(ContentCheckTest, DialogsLanguagesAndCountriesNameWhatTheyShow) {
    const Error_errorTableModel errors;
    const Language_logogramtableModel languages;
    const CountryList_countryModel countries;
    for (const auto& error : errors.GetAllElements()) {
        const std::string namer = "error " + std::to_string(error.id);
        for (const int id : {error.titleId, error.contentId, error.yesId}) ExpectText(id, namer);
        EXPECT_NE(std::string(error.notes).find("{0}"), std::string::npos) << namer;
    }
    for (const int id : {1000, 1001}) EXPECT_NE(errors.GetElementById(id), nullptr) << id;

    std::set<int> types;
    for (const auto& language : languages.GetAllElements()) {
        // The language screen finds a row's language one below its id.
        EXPECT_EQ(language.id, language.typeid_ + 1) << language.logogram;
        EXPECT_TRUE(EnumUtils::CanParseToEnum<LanguageType>(language.typeid_)) << language.typeid_;
        EXPECT_TRUE(types.insert(language.typeid_).second) << language.typeid_;
        EXPECT_FALSE(std::string(language.languageName).empty()) << language.logogram;
    }
    EXPECT_TRUE(types.contains(static_cast<int>(LanguageType::English)));
    EXPECT_TRUE(types.contains(static_cast<int>(LanguageType::ChineseSimplified)));

    std::set<std::string> codes;
    for (const auto& country : countries.GetAllElements()) {
        const std::string code(country.code);
        EXPECT_TRUE(code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                    std::isupper(static_cast<unsigned char>(code[1])))
            << code;
        EXPECT_TRUE(codes.insert(code).second) << code << " twice";
    }
}
