// The home page's lower half: three level cards suggesting the next
// unfinished levels and the level last played, and the featured-level block
// whose play button leads to level 94; its try and unlock buttons stay
// hidden at every refresh.

#include <algorithm>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LogoView.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/SelectViewShared.h"

namespace game {

namespace {

using CardType = LevelLogoGridItem::CardType;

// One more than the two suggestion cards need, since the last-played level may be among the
// results and is taken out again.
constexpr int kSuggestions = 3;
const engine::Vector3 kLogoBlockPosition{0, -398, 0};
const engine::Vector3 kLevelGridPosition{-215, -935, 0};
const engine::Vector3 kTallLogoBlockPosition{0, -495, 0};
const engine::Vector3 kTallLevelGridPosition{-215, -1130, 0};

void Report(std::string_view table, const std::string& row) {
    TabrelUtils::ReportTabrel(table, row, true);
}

void EnableButton(const engine::Ref<engine::GameObject>& object, bool enable) {
    if (auto button = object ? object->GetComponent<ui::Button>() : engine::Ref<ui::Button>())
        button->SetIsEnabled(enable);
}

}  // namespace

// Fills cards 0 and 1 with unfinished levels and card 2 with the level last played, then places
// the block and the grid for the screen shape and resets the featured level's buttons.
void LogoView::refreshLogoGrid() {
    int last = shared::SelectView::GetLast_Come_In_Level();
    if (last < 1) last = kDefaultLastLevel;
    // A recorded level that may not be shown gives way to 36 as well; the fallback itself is not
    // checked again.
    if (!shared::LevelSetDataModule::isCanShowIPLevel(last)) last = kDefaultLastLevel;
    std::vector<int> list = shared::LevelListDataModule::getNotPassOne(kSuggestions);
    // Keeps a level from showing on two cards: with last 12, a list of 11, 12, 13 becomes 11, 13.
    std::erase(list, last);
    auto fill = [this](int index, int level, CardType type, bool isLast) {
        if (m_levelCards[index]) m_levelCards[index]->SetWorldLevelNumber(level, type, isLast);
    };
    // Both suggestion cards change together. With one level or none left, that level is not
    // suggested and both cards get -1 with a themed type instead.
    if (list.size() > 1) {
        fill(0, list[0], CardType::Left, false);
        fill(1, list[1], CardType::Center, false);
    } else {
        fill(0, -1, CardType::IPMusic, false);
        fill(1, -1, CardType::Christmas, false);
    }
    fill(2, last, CardType::Right, true);
    // On the tall layout the block sits 97 units lower and the grid 195 lower. Both branches set a
    // position, so a repeated refresh never adds up offsets.
    const bool tall = NativeUtils::IsIphoneX();
    if (m_logoBlock)
        m_logoBlock->transform()->SetLocalPosition(tall ? kTallLogoBlockPosition : kLogoBlockPosition);
    if (m_levelGrid)
        m_levelGrid->transform()->SetLocalPosition(tall ? kTallLevelGridPosition : kLevelGridPosition);
    RefreshLogoIpLevel();
}

void LogoView::RefreshLogoIpLevel() {
    if (m_btnPlay) m_btnPlay->SetActive(true);
    if (m_btnUnlock) m_btnUnlock->SetActive(false);
    if (m_btnTry) m_btnTry->SetActive(false);
}

// Every five seconds puts the try button back to its no-video state, then enables it if a video is
// ready. The loop has no exit of its own and runs until its routine is destroyed.
engine::Routine LogoView::WaitForRefreshAd() {
    while (true) {
        RefreshLogoIpLevel();
        EnableButton(m_btnTry, false);
        if (m_labelWithoutVideo) m_labelWithoutVideo->gameObject()->SetActive(true);
        if (m_labelBtnTry) m_labelBtnTry->gameObject()->SetActive(false);
        if (ADUtils::adCanShow(ADUtils::SCENE_LEVEL_INFORMATION_FLOW, ADUtils::TYPE_AD_VIDEO)) {
            EnableButton(m_btnTry, true);
            if (m_labelWithoutVideo) m_labelWithoutVideo->gameObject()->SetActive(false);
            if (m_labelBtnTry) m_labelBtnTry->gameObject()->SetActive(true);
            // A ready video needs no more polling, so the routine under this key is asked to end;
            // another pass would first disable the button again.
            CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI);
        }
        co_await engine::Seconds{kAdRefreshSeconds};
    }
}

void LogoView::OnClickBtnPlay() {
    GameTools::JumpToLevelInMenu(kFeaturedLevel, true);
    canLevelSetTabrel = false;
    Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=50&action=4&source=0");
}

void LogoView::OnClickBtnTry() {
    // Availability is asked again at the tap, as it can change after the last poll. Without a
    // video nothing opens and no row is sent.
    if (!ADUtils::adCanShow(ADUtils::SCENE_LOGO_VIEW, ADUtils::TYPE_AD_VIDEO)) return;
    ADUtils::showAd(ADUtils::SCENE_LOGO_VIEW, ADUtils::TYPE_AD_VIDEO);
    Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=57&action=4&source=0");
}

void LogoView::OnClickBtnUnlock() {
    Report(TabrelTable::ORVANTA_GAMES_NEIGOU,
           "scenes=97&action=2&purchaseTime=0&purchasetoken=0&signature=0");
    // The process view opens before the purchase starts, and both callbacks close it, so neither
    // outcome leaves it over the menu.
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kUnlockProduct),
        [](const Prop_product&) {
            Views().CloseView(ViewsName::ProcessViewModule);
            GameTools::EnterLevelInMenuImmediately(kFeaturedLevel, -1);
            Report(TabrelTable::ORVANTA_GAMES_UNLOCK, "level=50&action=9");
        },
        [](int) {
            Views().CloseView(ViewsName::ProcessViewModule);
            Report(TabrelTable::ORVANTA_GAMES_NEIGOU,
                   "scenes=97&action=4&purchaseTime=0&purchasetoken=0&signature=0");
        });
}

}  // namespace game
