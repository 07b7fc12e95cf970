#pragma once
// The level sets: three fixed, themed lists of existing worlds (HalloWeen,
// Christmas and the tie-in set IP), each level with its position, starting
// state and the token product that opens it with diamonds. Around them it
// keeps each level's stored state within its set, the rule by which the next
// level of a set opens (a one-minute wait, or the level before it reaching a
// progress), the tie-in set's membership by lock state and date, the set
// position entered last and how the level-set screen opens next. A diamond
// purchase of a token product (event 87) opens the bought levels.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screen_registry/DataModule.h"
#include "state/LevelCatalogueData.h"

namespace game {

class LevelSetDataModule : public DataModule {
public:
    using ELevelSetName = shared::LevelSetDataModule::ELevelSetName;
    using ELevelSetOpenType = shared::LevelSetDataModule::ELevelSetOpenType;
    enum class ELevelInSetState {
        Can_Enable = 0,
        Enable = 1,
        Time_1min = 2,
        Pre_Level_Percent30 = 3,
        Pre_Level_Percent10 = 4,
        Pre_Level_Percent20 = 5,
    };

    struct LevelInSetMessage {
        int level = 0;
        ELevelInSetState originalState = ELevelInSetState::Enable;
        int index = 0;
        int productID = 0;
        LevelInSetMessage(int level_, ELevelInSetState state, int index_, int productID_)
            : level(level_), originalState(state), index(index_), productID(productID_) {}
    };
    using LevelList = std::vector<LevelInSetMessage>;

    // The candidate tie-in levels and their token products, by position.
    static constexpr int ipLevelList[] = {46, 48, 47, 49, 57, 60, 62};
    static constexpr int ipproductList[] = {19, 20, 14, 15, 16, 17, 18};
    // The token products that open a whole set, and the one opening level 75.
    static constexpr int kAllHalloWeenProduct = 7, kAllChristmasProduct = 13, kLevel75Product = 20;

    LevelSetDataModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;

    // The sets, visited in the order IP, Christmas, HalloWeen.
    const std::vector<std::pair<ELevelSetName, LevelList>>& LevelSets() const { return mLevelSets; }
    // One set's levels by index (empty for none).
    const LevelList& Set(ELevelSetName name) const;
    // The levels of all sets, in set order and within a set by index.
    LevelList GetLevelList() const;
    // The first set (in set order) holding the level; HalloWeen for none.
    ELevelSetName GetLevelState(int levelNum) const;
    // The level's index in the first set holding it; 0 for none.
    int GetLevelIndex(int levelNum) const;
    // The stored state, else the level's starting state in that set
    // (Can_Enable when the set does not hold it).
    ELevelInSetState GetState(int levelNum, ELevelSetName set) const;
    static void SetState(int levelNum, ELevelInSetState state);

    // The set and index entered last: "IP" and 0 while nothing is stored.
    static std::string LastComeInName();
    static int LastComeInIndex();
    // Records the level's set and index as entered last.
    void SetLastComeInIndex(int levelNum) const;

    int SpecialLevelIndex() const { return shared::LevelSetDataModule::SpecialLevelIndex; }
    void SetSpecialLevelIndex(int index) { shared::LevelSetDataModule::SpecialLevelIndex = index; }
    static inline bool AutoOpen = false;
    static ELevelSetOpenType& Type() { return shared::LevelSetDataModule::m_openType; }

    // The tie-in set may be shown: never in the Amazon-store build; else while
    // the module is not registered yet, or while the set holds a level.
    static bool IsShowIP();
    bool isCanShowIPLevel(int nLevel) const;
    // Levels 46 to 49 are offered until midnight at the start of their date.
    static bool CheckLevelTime(int level);
    // Rebuilds the tie-in set from the candidates' lock states and dates.
    void InitModel();
    // Opens the levels of a set whose condition holds (see the .cpp).
    void RefreshLevelStateInSet(ELevelSetName set);

    // The first level of a set in a condition state (Time_1min or a
    // percentage), the first not complete, the first not unlocked and the
    // first ready to open.
    std::optional<LevelInSetMessage> LatestInCondition(ELevelSetName set) const;
    std::optional<LevelInSetMessage> LatestUnfinishedIn(ELevelSetName set) const;
    std::optional<LevelInSetMessage> LatestUnlockIn(ELevelSetName set) const;
    std::optional<LevelInSetMessage> FirstCanEnableIn(ELevelSetName set) const;
    int CurrentLevelInCondition() const;
    int CurrentChristmasLevelInCondition() const;
    std::optional<LevelInSetMessage> LatestLevelMessageInCondition() const {
        return LatestInCondition(ELevelSetName::HalloWeen);
    }
    std::optional<LevelInSetMessage> LatestChristmasLevelMessageInCondition() const {
        return LatestInCondition(ELevelSetName::Christmas);
    }
    std::optional<LevelInSetMessage> LatestIPLevelMessageInCondition() const {
        return LatestInCondition(ELevelSetName::IP);
    }
    std::optional<LevelInSetMessage> LatestUnfinished() const {
        return LatestUnfinishedIn(ELevelSetName::HalloWeen);
    }
    std::optional<LevelInSetMessage> LatestChristmasUnfinished() const {
        return LatestUnfinishedIn(ELevelSetName::Christmas);
    }
    std::optional<LevelInSetMessage> LatestUnlock() const { return LatestUnlockIn(ELevelSetName::HalloWeen); }
    std::optional<LevelInSetMessage> LatestChristmasUnlock() const {
        return LatestUnlockIn(ELevelSetName::Christmas);
    }
    std::optional<LevelInSetMessage> FirstCanEnable() const {
        return FirstCanEnableIn(ELevelSetName::HalloWeen);
    }
    std::optional<LevelInSetMessage> FirstChristmasCanEnable() const {
        return FirstCanEnableIn(ELevelSetName::Christmas);
    }
    std::optional<LevelInSetMessage> FirstIPCanEnable() const { return FirstCanEnableIn(ELevelSetName::IP); }

    bool IsHalloweenLevel(int level) const;
    bool IsChristmasLevel(int level) const;
    // Every level of the set is unlocked (true for an empty set), and how
    // many are.
    bool UnlockAll(ELevelSetName set) const;
    int GetUnlockLevelNum(ELevelSetName set) const;
    // The diamond price of opening the rest of a set.
    int UnlockAllNeedNum() const { return RestOfSetPrice(ELevelSetName::HalloWeen); }
    int UnlockAllChristmasNeedNum() const { return RestOfSetPrice(ELevelSetName::Christmas); }
    int RestOfSetPrice(ELevelSetName set) const;
    // A token product's diamond price (0 for an id without a row).
    static int ProductPrice(int productID);

    // A set's name as text ("HalloWeen", "Christmas", "IP"), and back:
    // "Christmas" and "IP" name theirs, any other text HalloWeen.
    static std::string_view SetNameText(ELevelSetName set);
    static ELevelSetName SetOfName(std::string_view name);
    // The application identifier of the build for the Amazon store.
    static std::string AmazonIdentifier();

    static bool IsConditionState(ELevelInSetState state) {
        return state >= ELevelInSetState::Time_1min && state <= ELevelInSetState::Pre_Level_Percent20;
    }

private:
    LevelList& MutableSet(ELevelSetName name);
    void Open(const LevelInSetMessage& entry);
    void OnDiamondPurchase(int id);

    std::vector<std::pair<ELevelSetName, LevelList>> mLevelSets;
};

}  // namespace game
