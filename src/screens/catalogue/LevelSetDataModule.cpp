/*
 * Persisted per-level states and lock states drive this module, while the lists themselves live
 * only in memory and are built in the constructor. Events come in through HandleEvent: a purchase
 * writes state and lock together, an entered level records its position, and a prop change may
 * rebuild the tie-in set. RefreshLevelStateInSet is the step that advances waiting levels, and it
 * acts only when called, so elapsed time or new progress shows after the next call. Queries read
 * configuration and lock state afresh on each call. References returned by Set point into the
 * lists, and InitModel clears the tie-in one.
 */
#include "screens/catalogue/LevelSetDataModule.h"

#include <algorithm>

#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/store/DiamondManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelIDData.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
using Lock = shared::UnlockDataModule::eLockState;
using LevelInSetState = LevelSetDataModule::ELevelInSetState;
using Name = LevelSetDataModule::ELevelSetName;

// IsShowIP looks the module up in the registry by this text, and GetName returns the same one, so
// the two must not drift apart.
constexpr std::string_view kName = "LevelSetDataModule";

Lock LockOf(int level) {
    return shared::UnlockDataModule::GetLockState(level);
}
// Progress is indexed from zero while levels count from one: level 53 reads entry 52.
int ProgressOf(int level) {
    return ProgressManager::GetProgress(level - 1);
}
// The key holds the level number but not the set, so a level placed in two sets would share one
// stored state.
std::string StateKey(int level) {
    return EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVEL_IN_SET_STATE_) + std::to_string(level);
}

// Positions follow the order of the pairs, because the list's size is read before the entry is
// added: for Christmas, {56, 12} gets index 0 and {55, 8} index 1. Reordering the pairs therefore
// changes the positions saved as entered last and the level that each percentage condition looks
// back to.
LevelSetDataModule::LevelList MakeSet(std::initializer_list<std::pair<int, int>> levelsAndProducts) {
    LevelSetDataModule::LevelList list;
    for (const auto& [level, product] : levelsAndProducts)
        list.emplace_back(level, LevelInSetState::Enable, static_cast<int>(list.size()), product);
    return list;
}

// Level 53 with action 13 is reported as "level=53&action=13".
void ReportUnlock(int level, int action) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_UNLOCK,
                              "level=" + std::to_string(level) + "&action=" + std::to_string(action), true);
}

// The start of a level's date, until which 46 to 49 are offered.
std::optional<DateTime> OfferEnd(int level) {
    switch (level) {
        case 46:
            return DateTime::FromParts(2019, 7, 6);
        case 47:
            return DateTime::FromParts(2019, 7, 26);
        case 48:
            return DateTime::FromParts(2019, 8, 23);
        case 49:
            return DateTime::FromParts(2019, 9, 6);
        default:
            return std::nullopt;
    }
}
}  // namespace

LevelSetDataModule::LevelSetDataModule() {
    mLevelSets.emplace_back(Name::IP, LevelList{});
    mLevelSets.emplace_back(Name::Christmas,
                            MakeSet({{56, 12}, {55, 8}, {35, 9}, {34, 10}, {82, 24}, {81, 23}, {15, 11}}));
    mLevelSets.emplace_back(
        Name::HalloWeen, MakeSet({{53, 1}, {31, 3}, {78, 22}, {12, 4}, {77, 21}, {52, 2}, {11, 5}, {30, 6}}));
    // The tie-in set's slot is already in place here, so InitModel fills it where it stands, first
    // in the visiting order, and the position it may rewrite is looked up in complete sets.
    InitModel();
}

std::string LevelSetDataModule::GetName() {
    return std::string(kName);
}

void LevelSetDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_COMEONWORLD, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

void LevelSetDataModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_COMEONWORLD:
            // Membership is checked first because the lookups behind SetLastComeInIndex fall back
            // to HalloWeen and 0; an unlisted level would otherwise be recorded as "HalloWeen_0".
            if (const auto* data = event.GetPayload<LevelIDData>())
                if (std::ranges::any_of(mLevelSets, [&](const auto& set) {
                        return std::ranges::any_of(set.second,
                                                   [&](const auto& e) { return e.level == data->levelId; });
                    }))
                    SetLastComeInIndex(data->levelId);
            break;
        case LocalMessageType::CC_PROP_REFRESH:
            // The payload is a prop id, matched to the first experience row that carries it. Only
            // a row for levels 46 to 49 rebuilds the tie-in set.
            if (const auto* item = event.GetPayload<int>()) {
                const auto& rows = Singleton<LocalModelManager>::GetSingleton()
                                       .GetLevels_LevelExperienceModelInstance()
                                       .GetAllElements();
                const auto row =
                    std::ranges::find_if(rows, [&](const auto& r) { return r.prop_id == *item; });
                if (row != rows.end() && row->level >= 46 && row->level <= 49) InitModel();
            }
            break;
        case LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND:
            if (const auto* id = event.GetPayload<int>()) {
                // A level's unlimited offer raises the event with a level number,
                // which is no token product of the sets.
                if (Singleton<DiamondManager>::GetSingleton().IsLevelPurchase()) break;
                OnDiamondPurchase(*id);
            }
            break;
        default:
            break;
    }
}

// Both records are written together: the state kept for the set and the lock state that the
// counts, prices and tie-in membership are read from.
void LevelSetDataModule::Open(const LevelInSetMessage& entry) {
    SetState(entry.level, LevelInSetState::Enable);
    shared::UnlockDataModule::SetLockState(entry.level, Lock::UNLOCK);
}

// The id selects a set first and an entry second, so a new single-level product has to be added
// both to its set and to the ranges here. Id 22, for example, goes to HalloWeen and opens level
// 78, while id 8 goes to Christmas and opens level 55.
void LevelSetDataModule::OnDiamondPurchase(int id) {
    const auto openByProduct = [&](Name set) {
        for (const auto& entry : Set(set))
            if (entry.productID == id) Open(entry);
    };
    if ((id >= 1 && id <= 6) || id == 21 || id == 22) {
        openByProduct(Name::HalloWeen);
    } else if (id == kAllHalloWeenProduct) {
        for (const auto& entry : Set(Name::HalloWeen)) Open(entry);
    } else if ((id >= 8 && id <= 12) || id == 23 || id == 24) {
        openByProduct(Name::Christmas);
    } else if (id == kAllChristmasProduct) {
        for (const auto& entry : Set(Name::Christmas)) Open(entry);
    } else if (id == kLevel75Product) {
        shared::UnlockDataModule::SetLockState(75, Lock::UNLOCK);
    }
}

// The static empty list lets an absent set return a valid reference, so callers can loop over the
// result without a check.
const LevelSetDataModule::LevelList& LevelSetDataModule::Set(ELevelSetName name) const {
    static const LevelList none;
    for (const auto& [setName, list] : mLevelSets)
        if (setName == name) return list;
    return none;
}

// Adding an absent set can move the vector's storage, which would invalidate references to the
// sets held elsewhere. The constructor creates all three names, so later calls find theirs.
LevelSetDataModule::LevelList& LevelSetDataModule::MutableSet(ELevelSetName name) {
    for (auto& [setName, list] : mLevelSets)
        if (setName == name) return list;
    return mLevelSets.emplace_back(name, LevelList{}).second;
}

// The result is a copy and stays valid when InitModel rebuilds the tie-in set.
LevelSetDataModule::LevelList LevelSetDataModule::GetLevelList() const {
    LevelList all;
    for (const auto& set : mLevelSets) all.insert(all.end(), set.second.begin(), set.second.end());
    return all;
}

LevelSetDataModule::ELevelSetName LevelSetDataModule::GetLevelState(int levelNum) const {
    for (const auto& [name, list] : mLevelSets)
        for (const auto& entry : list)
            if (entry.level == levelNum) return name;
    return Name::HalloWeen;
}

int LevelSetDataModule::GetLevelIndex(int levelNum) const {
    for (const auto& set : mLevelSets)
        for (const auto& entry : set.second)
            if (entry.level == levelNum) return entry.index;
    return 0;
}

LevelSetDataModule::ELevelInSetState LevelSetDataModule::GetState(int levelNum, ELevelSetName set) const {
    const std::string stored = EncodeConfig::GetConfigUnecode(StateKey(levelNum), "");
    if (!stored.empty()) {
        // Only 0 to 5 are accepted. A stored "7" or a text that is no number is logged, and the
        // starting state is used instead. The upper bound names the last enumerator, so a state
        // appended to the enum must replace it here.
        const auto value = engine::text::ParseInt(stored);
        if (value && *value >= 0 && *value <= static_cast<int>(LevelInSetState::Pre_Level_Percent20))
            return static_cast<LevelInSetState>(*value);
        Debuger::LogError("LevelSetDataModule: the stored state \"" + stored + "\" of level " +
                          std::to_string(levelNum) + " is unknown");
    }
    for (const auto& entry : Set(set))
        if (entry.level == levelNum) return entry.originalState;
    return LevelInSetState::Can_Enable;
}

// The enum's number is what gets saved, Time_1min as "2", so renumbering the enum would change the
// meaning of states already stored.
void LevelSetDataModule::SetState(int levelNum, ELevelInSetState state) {
    EncodeConfig::SetConfigUnecode(StateKey(levelNum), std::to_string(static_cast<int>(state)));
}

std::string LevelSetDataModule::LastComeInName() {
    const std::string info =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, "");
    if (info.empty()) return "IP";
    // Without an underscore, find returns npos and the whole text is taken as the name.
    return info.substr(0, info.find('_'));
}

int LevelSetDataModule::LastComeInIndex() {
    const std::string info =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, "");
    const auto cut = info.find('_');
    if (info.empty() || cut == std::string::npos) return 0;
    const auto index = engine::text::ParseInt(info.substr(cut + 1));
    if (!index)
        Debuger::LogError("LevelSetDataModule: the last entered set position \"" + info + "\" is unreadable");
    return index.value_or(0);
}

// Writes name and position joined by an underscore: level 34, fourth in its set, gives
// "Christmas_3". The readers split at the first underscore, so a set's name must not contain one.
void LevelSetDataModule::SetLastComeInIndex(int levelNum) const {
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO,
        std::string(SetNameText(GetLevelState(levelNum))) + "_" + std::to_string(GetLevelIndex(levelNum)));
}

// These texts are saved with the last entered position and compared again later. After a renaming,
// SetOfName would take an old saved name for HalloWeen.
std::string_view LevelSetDataModule::SetNameText(ELevelSetName set) {
    switch (set) {
        case Name::Christmas:
            return "Christmas";
        case Name::IP:
            return "IP";
        default:
            return "HalloWeen";
    }
}

LevelSetDataModule::ELevelSetName LevelSetDataModule::SetOfName(std::string_view name) {
    if (name == "Christmas") return Name::Christmas;
    if (name == "IP") return Name::IP;
    return Name::HalloWeen;
}

std::string LevelSetDataModule::AmazonIdentifier() {
    return engine::Application::identifier() + ".amazon";
}

bool LevelSetDataModule::IsShowIP() {
    if (engine::Application::identifier() == AmazonIdentifier()) return false;
    auto* module = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelSetDataModule>(kName);
    return !module || !module->Set(Name::IP).empty();
}

// Only the candidates in ipLevelList are restricted. Level 56 is not among them and passes at
// once, while level 57 must currently be in the tie-in set.
bool LevelSetDataModule::isCanShowIPLevel(int nLevel) const {
    if (std::ranges::find(ipLevelList, nLevel) == std::end(ipLevelList)) return true;
    const auto& ip = Set(Name::IP);
    return IsShowIP() && std::ranges::any_of(ip, [&](const auto& e) { return e.level == nLevel; });
}

// The end moment itself still counts as offered. A level without a date gives false, which leaves
// its lock state to decide.
bool LevelSetDataModule::CheckLevelTime(int level) {
    const auto end = OfferEnd(level);
    if (!end) return false;
    return DateTimeTool::GetGreenSpaneTotalMilliseconds(DateTimeTool::NowTime()) <=
           DateTimeTool::GetGreenSpaneTotalMilliseconds(*end);
}

// A candidate is taken when it is unlocked or still within its offer. The result depends on the
// clock and on lock states at the time of the call, so the set stays as it was until the next call
// even if an offer runs out meanwhile.
void LevelSetDataModule::InitModel() {
    auto& ip = MutableSet(Name::IP);
    ip.clear();
    // The two arrays are read in parallel by i, but positions count only the levels taken, so they
    // have no gaps. If only 48 and 57 qualify, 48 gets index 0 with product 20 and 57 gets index 1
    // with product 16.
    for (size_t i = 0; i < std::size(ipLevelList); ++i) {
        const int level = ipLevelList[i];
        const bool taken =
            LockOf(level) == Lock::UNLOCK || (level >= 46 && level <= 49 && CheckLevelTime(level));
        if (taken)
            ip.emplace_back(level, LevelInSetState::Enable, static_cast<int>(ip.size()), ipproductList[i]);
    }
    if (LastComeInName() == "IP" && LastComeInIndex() > static_cast<int>(ip.size()) && !ip.empty())
        SetLastComeInIndex(ip.front().level);
}

// Walks the set in order and settles each level: an unlocked one is marked Enable, a completed one
// is also unlocked, and of the rest only the first level in a condition state is tested. Meeting
// the condition makes it Can_Enable and leaves its lock untouched.
void LevelSetDataModule::RefreshLevelStateInSet(ELevelSetName setName) {
    const auto& set = Set(setName);
    // The count is read afresh: nothing here changes the list, but a stored
    // state or lock state changed by a step is seen by the next one.
    for (size_t i = 0; i < set.size(); ++i) {
        const LevelInSetMessage entry = set[i];
        if (LockOf(entry.level) == Lock::UNLOCK) {
            // This also clears a leftover condition state. Otherwise the unlocked level would
            // remain the first one waiting and hold back those behind it.
            SetState(entry.level, LevelInSetState::Enable);
            continue;
        }
        if (ProgressOf(entry.level) == 100) {
            SetState(entry.level, LevelInSetState::Enable);
            shared::UnlockDataModule::SetLockState(entry.level, Lock::UNLOCK);
            continue;
        }
        // Looked up again at each step, because a level opened earlier in this pass no longer
        // waits. The next one then becomes the first in line and can open in the same pass.
        const auto waiting = LatestInCondition(setName);
        const LevelInSetState state = GetState(entry.level, setName);
        if (!IsConditionState(state) || !waiting || waiting->level != entry.level) continue;

        bool opened = false;
        if (state == LevelInSetState::Time_1min) {
            const std::string current = std::to_string(entry.level);
            const DateTime now = DateTimeTool::NowTime();
            // One stored timer serves all sets and belongs to the level named beside it. When
            // another level is waiting, it takes the timer over and its minute starts now.
            if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "0") !=
                current) {
                EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, current);
                EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME,
                                               DateTimeTool::DateTimeToString(now));
            }
            const auto start = DateTimeTool::StringToDateTime(
                EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, ""));
            // An unreadable start restarts the minute, as a clock set back does.
            if (!start || now < *start) {
                EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME,
                                               DateTimeTool::DateTimeToString(now));
                continue;
            }
            // With a start at 12:00:00, a call at 12:00:30 leaves the level waiting and one at
            // 12:01:30 opens it.
            if (DateTimeTool::IsInTimeInterval(now, *start, *start + TimeSpan::FromSeconds(60))) continue;
            opened = true;
        } else if (i > 0) {
            // Time_1min was handled above and other states were skipped, so the final 20 stands
            // for Pre_Level_Percent20 alone.
            const int needed = state == LevelInSetState::Pre_Level_Percent30   ? 30
                               : state == LevelInSetState::Pre_Level_Percent10 ? 10
                                                                               : 20;
            // The level before is the neighbour in the list, not the next lower number: in
            // Christmas, 35 looks at 55. With Pre_Level_Percent10, a progress of 12 there opens it
            // and 9 does not. The first level has no neighbour, so a percentage never opens it.
            opened = ProgressOf(set[i - 1].level) >= needed;
        }
        if (opened) {
            // Leaving the condition state also keeps the report from being sent again on the next
            // call.
            SetState(entry.level, LevelInSetState::Can_Enable);
            ReportUnlock(entry.level, 13);
        }
    }
}

std::optional<LevelSetDataModule::LevelInSetMessage> LevelSetDataModule::LatestInCondition(
    ELevelSetName set) const {
    // Entries in all three sets start as Enable, so a level can match only through a stored state.
    for (const auto& entry : Set(set))
        if (IsConditionState(GetState(entry.level, set))) return entry;
    return std::nullopt;
}

std::optional<LevelSetDataModule::LevelInSetMessage> LevelSetDataModule::LatestUnfinishedIn(
    ELevelSetName set) const {
    for (const auto& entry : Set(set))
        if (ProgressOf(entry.level) != 100) return entry;
    return std::nullopt;
}

std::optional<LevelSetDataModule::LevelInSetMessage> LevelSetDataModule::LatestUnlockIn(
    ELevelSetName set) const {
    for (const auto& entry : Set(set))
        if (LockOf(entry.level) != Lock::UNLOCK) return entry;
    return std::nullopt;
}

std::optional<LevelSetDataModule::LevelInSetMessage> LevelSetDataModule::FirstCanEnableIn(
    ELevelSetName set) const {
    // Only a stored Can_Enable matches, such as the one RefreshLevelStateInSet writes when a
    // condition is met.
    for (const auto& entry : Set(set))
        if (GetState(entry.level, set) == LevelInSetState::Can_Enable) return entry;
    return std::nullopt;
}

// Gives -1 when no HalloWeen level is waiting, so callers must check before using the result as a
// level number.
int LevelSetDataModule::CurrentLevelInCondition() const {
    const auto entry = LatestLevelMessageInCondition();
    return entry ? entry->level : -1;
}

int LevelSetDataModule::CurrentChristmasLevelInCondition() const {
    const auto entry = LatestChristmasLevelMessageInCondition();
    return entry ? entry->level : -1;
}

bool LevelSetDataModule::IsHalloweenLevel(int level) const {
    return std::ranges::any_of(Set(Name::HalloWeen), [&](const auto& e) { return e.level == level; });
}

bool LevelSetDataModule::IsChristmasLevel(int level) const {
    return std::ranges::any_of(Set(Name::Christmas), [&](const auto& e) { return e.level == level; });
}

bool LevelSetDataModule::UnlockAll(ELevelSetName set) const {
    return GetUnlockLevelNum(set) == static_cast<int>(Set(set).size());
}

int LevelSetDataModule::GetUnlockLevelNum(ELevelSetName set) const {
    return static_cast<int>(
        std::ranges::count_if(Set(set), [](const auto& e) { return LockOf(e.level) == Lock::UNLOCK; }));
}

// Adds up the single-level products and does not consult the whole-set product. If only 56 and 55
// are still locked, the sum is the price of product 12 plus that of product 8; a product without a
// row adds 0.
int LevelSetDataModule::RestOfSetPrice(ELevelSetName set) const {
    int sum = 0;
    for (const auto& entry : Set(set))
        if (LockOf(entry.level) != Lock::UNLOCK) sum += ProductPrice(entry.productID);
    return sum;
}

int LevelSetDataModule::ProductPrice(int productID) {
    for (const auto& row :
         Singleton<LocalModelManager>::GetSingleton().GetProp_tokensproductModelInstance().GetAllElements())
        if (row.id == productID) return row.count;
    return 0;
}

}  // namespace game
