// The main result screen's recommendation list: whether it shows, which
// slots it holds and in which order, its offer tests and its drag marks.
//
// Every slot gets an order number written as its local height before the
// final layout; the grid sorts by height, highest first, so the highest
// number is the top of the list. A slot without a number keeps the place the
// grid gave it when it was added (never above 0) and so ends at the bottom.

#include <array>
#include <string>

#include "ball/BallManager.h"
#include "config/LanguageManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "screen_registry/ViewTools.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "screens/hud/ResultReviveVideoRecord.h"
#include "screens/hud/ResultScreenTools.h"
#include "screens/store/ShoppingViewModule.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/LoadNativeAssets.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
using HudWidgets::Show;
using ResultScreenTools::ReportResult;
using Item = ResultNormalViewModule::eRecommendItem;
using RecommendState = ResultNormalViewModule::eRecommendState;
using LockState = shared::UnlockDataModule::eLockState;

constexpr int kSaleDays = 3;
constexpr int kNativeAdText = 307;
constexpr const char* kNewLevelIcon = "Icon/newlevel";

int ResultNormalRecommendWorld() {
    return GameManager::WorldNum();
}
// The world just finished for the first time.
bool FirstWin() {
    return ResultDataModule::PassLevel() && !ResultDataModule::IsPassedLevel();
}

// The five core slots from the top of their group down, by the last digit of
// the lives (or, with premium, of the result openings); number 1 first.
using CoreOrder = std::array<Item, 5>;
const CoreOrder& CoreOrderFor(int g) {
    static const CoreOrder kLow{Item::Role, Item::RevivePackage, Item::InfiniteBall, Item::ReviveAd,
                                Item::ShieldAd};
    static const CoreOrder kThree{Item::ReviveAd, Item::ShieldAd, Item::Role, Item::InfiniteBall,
                                  Item::RevivePackage};
    static const CoreOrder kFive{Item::RevivePackage, Item::InfiniteBall, Item::Role, Item::ReviveAd,
                                 Item::ShieldAd};
    static const CoreOrder kOther{Item::Role, Item::InfiniteBall, Item::ReviveAd, Item::ShieldAd,
                                  Item::RevivePackage};
    if (g >= 0 && g <= 2) return kLow;
    if (g == 3 || g == 4) return kThree;
    if (g >= 5 && g <= 7) return kFive;
    return kOther;
}
}  // namespace

// ---- offer tests ----

ResultNormalViewModule::eRecommendState ResultNormalViewModule::CheckRecommendShield() {
    if (!NativeUtils::IsSupportVideoScene(ADUtils::SCENCE_RESULT_SHIED)) return RecommendState::NotConfig;
    if (!GameManager::HasInternet()) return RecommendState::NoInternet;
    if (FirstWin()) return RecommendState::FirstWin;
    if (!ShoppingViewModule::getCanShowShieldAd()) return RecommendState::ShowOutADs;
    if (!ADUtils::adCanShow(ADUtils::SCENCE_RESULT_SHIED, ADUtils::TYPE_AD_VIDEO))
        return RecommendState::NoADs;
    ReportResult("scenes=2&action=1&level=199");
    return RecommendState::Ok_Shield;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::CheckRecommendRevive() {
    if (!NativeUtils::IsSupportVideoScene(ADUtils::SCENCE_RESULT_FUHUO_2)) return RecommendState::NotConfig;
    if (!GameManager::HasInternet()) return RecommendState::NoInternet;
    if (FirstWin()) return RecommendState::FirstWin;
    const auto record = ResultReviveVideoRecord::Read();
    if (ResultReviveVideoRecord::InWindow(record, DateTimeTool::NowTime().ticks) &&
        record.count >= ResultReviveVideoRecord::Cap())
        return RecommendState::ShowOutADs;
    if (!ADUtils::adCanShow(ADUtils::SCENCE_RESULT_FUHUO_2, ADUtils::TYPE_AD_VIDEO))
        return RecommendState::NoADs;
    ReportResult("scenes=5&action=1&level=199");
    return RecommendState::Ok_Revive;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::CheckRecommendLevel() {
    if (ResultNormalRecommendWorld() == kRecommendWorld) return RecommendState::NotConfig;
    if (mData) mData->mRecommendLevelIconPath = kNewLevelIcon;
    return RecommendState::Ok_Level;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::CheckRecommendSaleLevels() {
    const std::string stored =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_FIRST_SHOW_QUENNARD_SALE_TIME, "");
    if (stored.empty()) return RecommendState::NotConfig;
    const auto start = DateTimeTool::StringToDateTime(stored, DateTimeTool::DefaultPattern);
    if (!start) {
        engine::Log::Error("ResultNormalViewModule: the level sale's start \"" + stored + "\" is not a time");
        return RecommendState::NotConfig;
    }
    if (shared::QuennardSaleDataModule::OwnThreeLevels()) return RecommendState::NotConfig;
    const DateTime end = *start + TimeSpan::FromHours(24 * kSaleDays);
    return DateTimeTool::IsInTimeInterval(DateTimeTool::NowTime(), *start, end)
               ? RecommendState::Ok_SaleLevels
               : RecommendState::NotConfig;
}

// ---- slots ----

engine::Ref<engine::GameObject> ResultNormalViewModule::MakeRecommendItem(eRecommendItem kind) {
    if (!mGrid) return {};
    const auto source = ResourcesManager::Load<engine::Template>(kRecommendItemTemplate);
    if (!source) {
        Debuger::LogError(std::string("ResultNormalViewModule: no slot template ") + kRecommendItemTemplate);
        return {};
    }
    auto item = engine::Instantiate(source, mGrid->transform());
    if (!item) return {};
    mRecommendDic[kind] = item;
    mGrid->Reposition();
    item->transform()->SetLocalScale(engine::Vector3::one());
    SetRecommendItem(item, kind);
    return item;
}

void ResultNormalViewModule::NumberRecommendItem(eRecommendItem kind, int number) {
    const auto found = mRecommendDic.find(kind);
    if (found == mRecommendDic.end() || !found->second) return;
    found->second->transform()->SetLocalPosition({0, static_cast<float>(number), 0});
}

void ResultNormalViewModule::RemoveRecommendItem(eRecommendItem kind) {
    if (const auto found = mRecommendDic.find(kind); found != mRecommendDic.end()) {
        if (found->second) engine::Destroy(found->second);
        mRecommendDic.erase(found);
    }
    // The slot goes at the end of the frame; the grid lays out after it.
    if (mGrid) mGrid->repositionNow = true;
}

void ResultNormalViewModule::MakeNativeAdItem(int number) {
    const auto script = GameManager::Script();
    SwapCameraTag(script ? script->m_mainCamera : engine::Ref<engine::Camera>(), uiCamera);
    const auto source = engine::Resources::Load<engine::Template>(kRecommendNativeAdTemplate);
    if (!source || !mGrid) {
        Debuger::LogError(std::string("ResultNormalViewModule: no native-advert slot ") +
                          kRecommendNativeAdTemplate);
    } else if (auto slot = engine::Instantiate(source, mGrid->transform())) {
        mGameObjNativeAd = slot;
        mRecommendDic[eRecommendItem::NativeAd] = slot;
        const auto objects = ViewTools::CollectAllGameObjects(slot);
        if (const auto button = ViewTools::GetObjectOf(objects, "btn_native_ad"))
            ui::Listener::Get(button)->onClick = [this, button] { OnClickNativeAd(button); };
        if (const auto label = ViewTools::GetComponentOf<ui::Label>(objects, "label_btn_native_ad"))
            label->SetText(
                Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(kNativeAdText, "", "Result text: "));
        mGrid->Reposition();
        slot->transform()->SetLocalScale(engine::Vector3::one());
        slot->transform()->SetLocalPosition({0, static_cast<float>(number), 0});
        slot->AddComponent<LoadNativeAssets>();
    }
    if (mGrid) mGrid->mHasNativeAd = true;
    ReportResult("scenes=7&action=1&level=199");
}

// ---- the list ----

void ResultNormalViewModule::SetRecommendScroll() {
    // 1. The previous slots go. They leave the grid at once, so that the
    // layout below does not count them before the frame ends.
    for (auto& [kind, item] : mRecommendDic) {
        if (!item) continue;
        item->transform()->SetParent({}, false);
        engine::Destroy(item);
    }
    mRecommendDic.clear();
    mGameObjNativeAd = {};
    // 2. Hidden until it is offered.
    if (mData) mData->ShowRecommendScroll(false);
    Show(mScrollView, false);
    Show(mSpriteScrollBg, false);
    Show(mGameObjEffectUp, false);
    Show(mGameObjEffectDown, false);
    // 3. Out of lives or climbing the tower, no list outside the tie-in
    // worlds, unless the tower small levels are still to be passed.
    const bool ipLevel = shared::UnlockDataModule::IsIPLevel(ResultNormalRecommendWorld());
    const bool towerToPass =
        shared::SmallLevelDataModule::SmallLevelByTower.contains(ResultNormalRecommendWorld()) &&
        !shared::SmallLevelDataModule::IsAllPass(ResultNormalRecommendWorld());
    if ((LivesManager::OutOfLives() || shared::ClimbingTowerDataModule::IsClimbing) && !ipLevel &&
        !towerToPass)
        return;
    // 4. Shown.
    if (mData) {
        mData->PreloadNativeAd();
        mData->ShowRecommendScroll(true);
    }
    Show(mScrollView, true);
    Show(mSpriteScrollBg, true);
    if (mSpriteScrollBg) {
        const auto bg = mSpriteScrollBg->gameObject();
        auto listener = ui::Listener::Get(bg);
        listener->onDrag = [this, bg](engine::Vector2 delta) { OnDrag(bg, delta); };
        listener->onDragEnd = [this, bg] { OnDragFinished(bg); };
    }
    // 5. The small video beside the list.
    if (mCanShowSmallVideo && !ResultDataModule::CanShowNativeAd() &&
        PropUtil::getPropCount(PropUtil::ID_INFINITE) == 0) {
        if (ipLevel && !shared::UnlockDataModule::IsPlayBooksEnough() &&
            shared::UnlockDataModule::GetLockState(ResultNormalRecommendWorld()) != LockState::UNLOCK)
            ADUtils::hideResultSmallVideo();
        else
            ShowSmallVideo();
    }
    // 6. The slots.
    if (GameManager::HasInternet())
        OnlineRecommendList();
    else
        OfflineRecommendList();
    // 7. The final layout, from the list's start.
    if (mGrid) mGrid->Reposition();
    if (mScrollView)
        if (auto view = mScrollView->GetComponent<ui::ScrollView>()) view->ResetPosition();
}

void ResultNormalViewModule::OnlineRecommendList() {
    // 1. The group of the core slots.
    const int d =
        PlayerProfiler::HavePurchasedPremium() ? (mData ? mData->mOpenTimes : 0) : LivesManager::LivesLeft();
    const int g = d % 10;
    // 2. The tests, each once and in this order (their analytics rows follow it).
    const int frags = shared::RoleFragCollectDataModule::CanReceivedRoleFragNum();
    const RecommendState shield = CheckRecommendShield();
    const RecommendState revive = CheckRecommendRevive();
    if (mData) {
        mData->mRecommendAppJson.clear();
        mData->mRecommendAppTitle.clear();
        mData->mRecommendAppSubTitle.clear();
        mData->mRecommendAppIconPath.clear();
    }
    const RecommendState level = CheckRecommendLevel();
    const RecommendState sale = CheckRecommendSaleLevels();
    const bool nativeAd = ResultDataModule::CanShowNativeAd();
    const bool roleTry = BallManager::CanAnyRoleBeTried(mTriedType);
    const bool recommendLevel = shared::RecommendLevelDataModule::CanShowLevelRecommendItem();
    // 3. The core slots.
    if (shield == RecommendState::Ok_Shield) MakeRecommendItem(Item::ShieldAd);
    if (revive == RecommendState::Ok_Revive) MakeRecommendItem(Item::ReviveAd);
    if (!PlayerProfiler::HavePurchasedPremium()) MakeRecommendItem(Item::InfiniteBall);
    MakeRecommendItem(Item::RevivePackage);
    MakeRecommendItem(Item::Role);
    // 4. Their numbers by the group.
    int f = 1;
    for (const Item kind : CoreOrderFor(g))
        if (mRecommendDic.contains(kind)) NumberRecommendItem(kind, f++);
    // 5. The offers above them, then the small levels.
    for (const auto& [kind, offered] :
         {std::pair{Item::RoleTry, roleTry}, std::pair{Item::RecommendLevel, recommendLevel},
          std::pair{Item::ReceiveRoleFrag, frags > 0},
          std::pair{Item::Level, level == RecommendState::Ok_Level},
          std::pair{Item::SaleLevels, sale == RecommendState::Ok_SaleLevels}}) {
        if (!offered) continue;
        MakeRecommendItem(kind);
        NumberRecommendItem(kind, f++);
    }
    MakeRecommendItem(Item::SmallLevel);
    NumberRecommendItem(Item::SmallLevel, f);
    // 6. The native advert on top.
    if (nativeAd)
        MakeNativeAdItem(f + 1);
    else if (mGrid)
        mGrid->mHasNativeAd = false;
}

void ResultNormalViewModule::OfflineRecommendList() {
    // 1. The tests, in this order.
    const RecommendState level = CheckRecommendLevel();
    const bool mystic = ResultDataModule::CanShowMystic();
    const bool recommendLevel = shared::RecommendLevelDataModule::CanShowLevelRecommendItem();
    const int frags = shared::RoleFragCollectDataModule::CanReceivedRoleFragNum();
    const RecommendState sale = CheckRecommendSaleLevels();
    // 2. The slots.
    if (recommendLevel) MakeRecommendItem(Item::RecommendLevel);
    if (level == RecommendState::Ok_Level) MakeRecommendItem(Item::Level);
    if (frags > 0) MakeRecommendItem(Item::ReceiveRoleFrag);
    if (sale == RecommendState::Ok_SaleLevels) MakeRecommendItem(Item::SaleLevels);
    if (mystic) MakeRecommendItem(Item::MysticGift);
    MakeRecommendItem(Item::SmallLevel);
    MakeRecommendItem(Item::Role);
    // 3. Their numbers; the role slot has none and ends at the bottom.
    int f = 1;
    for (const Item kind :
         {Item::RecommendLevel, Item::ReceiveRoleFrag, Item::Level, Item::SaleLevels, Item::SmallLevel})
        if (mRecommendDic.contains(kind)) NumberRecommendItem(kind, f++);
    NumberRecommendItem(Item::MysticGift, f);
    // 4. No native advert offline.
    if (mGrid) mGrid->mHasNativeAd = false;
}

// ---- drag marks ----

void ResultNormalViewModule::OnDrag(const engine::Ref<engine::GameObject>& /*go*/, engine::Vector2 delta) {
    if (delta.y > 0) {
        Show(mGameObjEffectDown, true);
        Show(mGameObjEffectUp, false);
    } else if (delta.y < 0) {
        Show(mGameObjEffectUp, true);
        Show(mGameObjEffectDown, false);
    }
}

void ResultNormalViewModule::OnDragFinished(const engine::Ref<engine::GameObject>& /*go*/) {
    Show(mGameObjEffectUp, false);
    Show(mGameObjEffectDown, false);
}

void ResultNormalViewModule::SetPosY(const engine::Ref<engine::Transform>& transform, float y) {
    HudWidgets::SetLocalY(transform, y);
}

}  // namespace game
