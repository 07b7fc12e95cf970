// The level-set screen's actions: the level tap, play now, the diamond
// unlocks of one level or the rest of a set, and the entry into the bought
// level after the purchase's success screen.

#include <string>

#include "engine/core/Transform.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelSetViewModule.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/DiamondManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/LogoViewShared.h"
#include "state/MoveInfo.h"
#include "state/ReplaceControllerShared.h"
#include "state/SideModeLevels.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using Name = LevelSetDataModule::ELevelSetName;
using LevelInSetState = LevelSetDataModule::ELevelInSetState;
using Lock = shared::UnlockDataModule::eLockState;
using Window = shared::DownLoadViewModule::WindowState;

void Raise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
// A level whose data come from the repository and must be checked first.
bool IsRepositoryLevel(int level) {
    // The null test on the manager must stay ahead of the IsReadLum() call. With no manager the
    // answer is false for every level, so callers take the direct path without any download or
    // file check.
    return !shared::LoginDataModule::IsBuildLevelByLevelNumber(level) && MaterialManager::m_materialManager &&
           MaterialManager::m_materialManager->IsReadLum();
}
// The view is opened before its window is chosen. LOAD also runs the load button's handler, so the
// player needs no second tap; FILEDAMAGE only shows its window.
void OpenDownload(Window state) {
    Views().OpenView(ViewsName::DownLoadViewModule);
    shared::DownLoadViewModule::SetWindowActive(state);
    if (state == Window::LOAD) shared::DownLoadViewModule::OnClickLoadButton();
}
// Writes "1" under a key made of the name and the level number, so level 12 gets its own key
// ending in 12. It only leaves a note for later: the play-now paths that cannot start the level at
// once call it.
void StoreFreePlay(int level) {
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_) + std::to_string(level), "1");
}
// The two events carry different numbers: the first the level's index in the menu list, the second
// the level number itself.
void RaiseMoveAndLevel(int level) {
    Raise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY,
                      MoveInfo(shared::LoginViewModule::getIndexByLevelNumber(level), false, 0.3f)));
    Raise(EventObject(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level));
}
}  // namespace

// Reads an item's object name: the part before the first underscore picks the set, the number
// after it is a zero-based index. A name ending in _2 gives the third entry, and in a set of three
// _3 gives none. No data, no underscore or no number also gives none, so callers must test the
// result.
std::optional<LevelSetDataModule::LevelInSetMessage> LevelSetViewModule::LevelOfItemName(
    std::string_view name) const {
    if (!mData) return std::nullopt;
    const auto cut = name.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto index = engine::text::ParseInt(name.substr(cut + 1));
    const auto& set = mData->Set(LevelSetDataModule::SetOfName(name.substr(0, cut)));
    if (!index || *index < 0 || *index >= static_cast<int>(set.size())) return std::nullopt;
    return set[*index];
}

// Sends the select type first, then the move and level events. It does not start the level.
void LevelSetViewModule::MoveMenuTo(int level) const {
    Raise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                      shared::LoginViewModule::SelectType::LevelSetIn));
    RaiseMoveAndLevel(level);
}

// Unlike MoveMenuTo, this leaves the select type alone and enters the level at once. A false
// autoOpen leaves AutoOpen as it was; it does not clear it.
void LevelSetViewModule::StartWithMenuMove(int level, bool autoOpen) const {
    if (autoOpen) LevelSetDataModule::AutoOpen = true;
    RaiseMoveAndLevel(level);
    GameTools::EnterLevelInMenuImmediately(level, -1);
}

// A tap only brings the menu to the level and never starts it. There are three cases: a level that
// needs no repository check just moves the menu, an incomplete one also starts its download, and a
// complete one has its files checked first.
void LevelSetViewModule::OnClickLevel(engine::Ref<engine::GameObject> go) {
    if (!go) return;
    const auto entry = LevelOfItemName(go->name);
    if (!entry) return;
    const int level = entry->level;
    shared::LoginViewModule::m_openJumpToTabName = shared::LogoView::TabNames::LevelSet;
    if (!IsRepositoryLevel(level)) {
        MoveMenuTo(level);
        return;
    }
    if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(level)) {
        MoveMenuTo(level);
        OpenDownload(Window::LOAD);
        return;
    }
    // The menu moves whatever the check finds; only a failed check adds the damage window. The
    // callback holds this, so the module must still exist when it runs.
    shared::ReplaceController::CheckLevel(level, [this, level](bool present) {
        MoveMenuTo(level);
        if (!present) OpenDownload(Window::FILEDAMAGE);
    });
}

// Goes through the same path as a real tap, using the item object kept for that level; a level
// without an item is ignored.
void LevelSetViewModule::ItemClickWithLevel(int level) {
    if (auto found = IPDic.find(level); found != IPDic.end()) OnClickLevel(found->second);
}

void LevelSetViewModule::OnClickPlayNow(engine::Ref<engine::GameObject> go) {
    engine::Ref<engine::Transform> item = go ? go->transform() : engine::Ref<engine::Transform>();
    // The clicked button sits three levels below the item whose name holds the set and index, so
    // three parents are climbed. A shallower hierarchy ends in a null transform and the click does
    // nothing.
    for (int up = 0; up < 3 && item; ++up) item = item->parent();
    if (!item) return;
    const auto entry = LevelOfItemName(item->gameObject()->name);
    if (!entry) return;
    const int level = entry->level;
    // The state change and the report come before the file checks, so they happen even when the
    // level must first be downloaded.
    LevelSetDataModule::SetState(level, LevelInSetState::Enable);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_UNLOCK,
                              "level=" + std::to_string(level) + "&action=12", true);
    if (!IsRepositoryLevel(level)) {
        StartWithMenuMove(level, true);
        return;
    }
    if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(level)) {
        MoveMenuTo(level);
        OpenDownload(Window::LOAD);
        // The level cannot start now, so the free entry is stored for this level instead of being
        // used here.
        StoreFreePlay(level);
        return;
    }
    shared::ReplaceController::CheckLevel(level, [this, level](bool present) {
        if (present) {
            StartWithMenuMove(level, true);
            return;
        }
        MoveMenuTo(level);
        OpenDownload(Window::FILEDAMAGE);
        StoreFreePlay(level);
    });
}

// Prefers the entry from LatestInCondition and falls back to LatestUnlockIn; with neither, nothing
// is bought. The price is looked up from the entry's product id, so goods and price stay matched.
void LevelSetViewModule::UnlockOne(ELevelSetName set) {
    if (!mData || mData->UnlockAll(set)) return;
    auto entry = mData->LatestInCondition(set);
    if (!entry) entry = mData->LatestUnlockIn(set);
    if (!entry) return;
    Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
        entry->productID, LevelSetDataModule::ProductPrice(entry->productID),
        [this](int id) { PaySuccess(id); }, [this](int id) { PayFailed(id); });
}

// Buys one product for the whole set, priced by RestOfSetPrice and not by the product table. Any
// set other than Christmas takes the HalloWeen product, so a third set would need its own case
// here.
void LevelSetViewModule::UnlockAllOf(ELevelSetName set) {
    if (!mData) return;
    const int product = set == Name::Christmas ? LevelSetDataModule::kAllChristmasProduct
                                               : LevelSetDataModule::kAllHalloWeenProduct;
    Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
        product, mData->RestOfSetPrice(set), [this](int id) { PaySuccess(id); },
        [this](int id) { PayFailed(id); });
}

void LevelSetViewModule::OnClickUnlockOne(engine::Ref<engine::GameObject>) {
    UnlockOne(Name::HalloWeen);
}
void LevelSetViewModule::OnClickChristmasUnlockOne(engine::Ref<engine::GameObject>) {
    UnlockOne(Name::Christmas);
}
void LevelSetViewModule::OnClickUnlockAll(engine::Ref<engine::GameObject>) {
    UnlockAllOf(Name::HalloWeen);
}
void LevelSetViewModule::OnClickChristmasUnlockAll(engine::Ref<engine::GameObject>) {
    UnlockAllOf(Name::Christmas);
}

// Refreshing the items needs an open screen with data; the steps after it run even if the screen
// has closed meanwhile.
void LevelSetViewModule::PaySuccess(int id) {
    if (m_isOpen && mData) {
        const Name set = id > LevelSetDataModule::kAllHalloWeenProduct ? Name::Christmas : Name::HalloWeen;
        RefreshTop(set == Name::Christmas ? ChristmasObj : HalloWeenObj, set);
        RefreshLevelSetItem(set);
        mData->RefreshLevelStateInSet(set);
    }
    // Kept for OnPlayNowCall, which receives no argument and finds the bought goods through this
    // member.
    productID = id;
    BuyDiamondDataModule::PlayNowCall = [this] { OnPlayNowCall(); };
    // The success screen names the world a level's goods opened (none for
    // a whole set's).
    BuyDiamondDataModule::m_boughtLevel = 0;
    if (mData)
        for (Name set : {Name::HalloWeen, Name::Christmas})
            for (const auto& entry : mData->Set(set))
                if (entry.productID == id) BuyDiamondDataModule::m_boughtLevel = entry.level;
    // Opened only after the callback and the bought level are in place, because the success screen
    // uses both.
    Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
    int source = 0;
    if (id != LevelSetDataModule::kAllHalloWeenProduct && mData)
        for (const auto& entry : mData->Set(Name::HalloWeen))
            if (entry.productID == id) source = entry.level;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_GEMUSE, "prop=1&source=" + std::to_string(source),
                              true);
}

// Any failed purchase leads to the diamond shop; the product id is not used.
void LevelSetViewModule::PayFailed(int) {
    Views().OpenView(ViewsName::BuyDiamondViewModule);
}

// Turns the last bought product into a level to enter. Product 9 is looked up in the Christmas set
// and product 21 in the HalloWeen set, while a whole-set product takes that set's latest
// unfinished level. An unknown id, or a set with nothing unfinished, enters nothing.
void LevelSetViewModule::OnPlayNowCall() {
    if (!mData) return;
    const int id = productID;
    const auto byProduct = [&](Name set) -> std::optional<int> {
        for (const auto& entry : mData->Set(set))
            if (entry.productID == id) return entry.level;
        return std::nullopt;
    };
    std::optional<int> level;
    // These id ranges must be kept in step with the product ids in the set data: a new product
    // outside them would make play now do nothing.
    if ((id >= 1 && id <= 6) || id == 21 || id == 22) {
        level = byProduct(Name::HalloWeen);
    } else if (id == LevelSetDataModule::kAllHalloWeenProduct) {
        if (auto entry = mData->LatestUnfinished()) level = entry->level;
    } else if ((id >= 8 && id <= 12) || id == 23 || id == 24) {
        level = byProduct(Name::Christmas);
    } else if (id == LevelSetDataModule::kAllChristmasProduct) {
        if (auto entry = mData->LatestChristmasUnfinished()) level = entry->level;
    }
    if (level) EnterLevel(*level);
}

// Follows the same three cases as OnClickLevel, but starts the level when its files are in order.
void LevelSetViewModule::EnterLevel(int levelNum) {
    const auto start = [this, levelNum] {
        MoveMenuTo(levelNum);
        GameTools::EnterLevelInMenuImmediately(levelNum, -1);
        SetSpeedMode(levelNum);
    };
    if (!IsRepositoryLevel(levelNum)) {
        start();
        return;
    }
    if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(levelNum)) {
        MoveMenuTo(levelNum);
        OpenDownload(Window::LOAD);
        return;
    }
    // The start lambda is captured by value, since the local one is gone once this method returns.
    shared::ReplaceController::CheckLevel(levelNum, [this, levelNum, start](bool present) {
        if (present) {
            start();
            return;
        }
        MoveMenuTo(levelNum);
        OpenDownload(Window::FILEDAMAGE);
    });
}

// The event is raised for ordinary levels too, with Normal, so each start states its mode.
void LevelSetViewModule::SetSpeedMode(int level) {
    using Speed = shared::SpeedModeDataModule;
    const auto mode =
        Speed::IsSpeedLevel(level) ? Speed::GetUnlockSpeedState(level) : Speed::ESpeedMode::Normal;
    Raise(EventObject(LocalMessageType::CC_SET_SPEED_MODE, mode));
}

}  // namespace game
