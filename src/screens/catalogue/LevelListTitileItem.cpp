/*
 * Fills a group header with its level span, stars, sums and progress bar, and passes its taps on
 * to the list. Bind must run before SetData, which reads the group's levels from the data module
 * and the results from ProgressManager. A tap does not open the group here: it goes out as an
 * event that the list view turns into ToggleGroup, while the header flips its own arrows. The
 * small top button below shows a mask while pressed.
 */
#include "screens/catalogue/LevelListTitileItem.h"

#include <algorithm>
#include <cmath>

#include "config/LanguageManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "screen_registry/ViewTools.h"
#include "screens/catalogue/LevelListDataModule.h"
#include "screens/store/DiamondCrownUtil.h"

namespace game {

namespace {
void LevelListTitileItemShow(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) ViewTools::SetActive(object, show);
}
template <class T>
void LevelListTitileItemShow(const engine::Ref<T>& widget, bool show) {
    if (widget) ViewTools::SetActive(widget->gameObject(), show);
}
void FlipY(const engine::Ref<engine::GameObject>& arrow, float sign) {
    if (!arrow) return;
    auto scale = arrow->transform()->localScale();
    // A sign of 0 inverts whatever is there; 1 or -1 forces the direction whatever it was, so
    // repeated calls change nothing. From -1, both 0 and 1 give 1.
    scale.y = sign == 0 ? -scale.y : sign * std::abs(scale.y);
    arrow->transform()->SetLocalScale(scale);
}
}  // namespace

void LevelListTitileItem::Bind(LevelListDataModule* data) {
    // The pointer is kept, not owned, and may be null; the group then counts as empty.
    mLevelListDataModule = data;
    const auto objects = ViewTools::CollectAllGameObjects(gameObject());
    const auto find = [&](std::string_view name) { return ViewTools::GetObjectOf(objects, name); };
    const auto label = [&](std::string_view name) {
        return ViewTools::GetComponentOf<ui::Label>(objects, name);
    };
    const auto sprite = [&](std::string_view name) {
        return ViewTools::GetComponentOf<ui::Sprite>(objects, name);
    };
    startLabel = label("startLabel");
    endLabel = label("endLabel");
    progressLabel = label("progressLabel");
    CowLabel = label("CowLabel");
    DiaLabel = label("DiaLabel");
    starGrid = find("starGrid");
    ArrowSpr1 = find("ArrowSpr1");
    ArrowSpr2 = find("ArrowSpr2");
    bglight = find("bglight");
    progressSpriteL = sprite("progressSpriteL");
    progressSpriteM = sprite("progressSpriteM");
    progressSpriteR = sprite("progressSpriteR");
    ui::Listener::Get(gameObject())->onClick = [this] { OnClick(); };
}

void LevelListTitileItem::SetData(int index) {
    m_index = index;
    if (startLabel) startLabel->SetText(std::to_string(index));
    if (endLabel) {
        // Group 2 reads "2" to "3". Group 6 has no next one, since 7 exceeds MaxStar, and reads
        // "win" in size 22.
        if (index + 1 > MaxStar) {
            endLabel->SetText("win");
            endLabel->SetFontSize(22);
        } else {
            endLabel->SetText(std::to_string(index + 1));
        }
    }
    if (starGrid)
        for (int k = 1; k <= MaxStar; ++k)
            if (auto star = starGrid->transform()->Find("start" + std::to_string(k)))
                LevelListTitileItemShow(star->gameObject(), k <= index);

    // SetData runs at each opening, so the bar is cleared first and drawn again further down if a
    // level is passed.
    LevelListTitileItemShow(progressSpriteL, false);
    LevelListTitileItemShow(progressSpriteM, false);
    LevelListTitileItemShow(progressSpriteR, false);
    const std::vector<int>* levels =
        mLevelListDataModule ? mLevelListDataModule->GetLevelByDifficulty(index) : nullptr;
    int passed = 0, gems = 0, crowns = 0, tableDiamonds = 0, tableCrowns = 0;
    if (levels)
        for (int level : *levels) {
            // Passed means a progress of exactly 100. Progress, gems and crowns are asked for by
            // level - 1, the table sums by the level number.
            if (ProgressManager::GetProgress(level - 1) == 100) ++passed;
            gems += ProgressManager::GetGems(level - 1);
            crowns += ProgressManager::GetCrowns(level - 1);
            tableDiamonds += DiamondCrownUtil::GetDiamondsByWorld(level);
            tableCrowns += DiamondCrownUtil::GetCrownsByWorld(level);
        }
    const int count = levels ? static_cast<int>(levels->size()) : 0;
    if (progressLabel)
        progressLabel->SetText(
            TextFormat::Format(Singleton<LanguageManager>::GetSingleton().GetInfoByID(kProgressText),
                               {std::to_string(passed), std::to_string(count)}));
    if (CowLabel)
        CowLabel->SetText(std::to_string(std::min(crowns, tableCrowns)) + "/" + std::to_string(tableCrowns));
    if (DiaLabel) DiaLabel->SetText(std::to_string(gems) + "/" + std::to_string(tableDiamonds));
    // At least one passed level also means count is above 0, so the division below has a divisor.
    if (passed > 0) {
        LevelListTitileItemShow(progressSpriteL, true);
        LevelListTitileItemShow(progressSpriteM, true);
        // MaxW / count is a whole-number division: with 11 levels a step is 38, so 3 passed give
        // 114.
        if (progressSpriteM) progressSpriteM->SetWidth((MaxW / count) * passed);
        if (passed == count) {
            LevelListTitileItemShow(progressSpriteR, true);
            // Eleven steps of 38 make 418, so a finished group is set to the full 420 outright.
            if (progressSpriteM) progressSpriteM->SetWidth(MaxW);
        }
    }
}

int LevelListTitileItem::PassedCount() const {
    const std::vector<int>* levels =
        mLevelListDataModule ? mLevelListDataModule->GetLevelByDifficulty(m_index) : nullptr;
    if (!levels) return 0;
    // Counts afresh by the same test as SetData, so a language change can rewrite the line without
    // redoing the sums and the bar.
    return static_cast<int>(std::ranges::count_if(
        *levels, [](int level) { return ProgressManager::GetProgress(level - 1) == 100; }));
}

void LevelListTitileItem::OnLanguageChange() {
    const std::vector<int>* levels =
        mLevelListDataModule ? mLevelListDataModule->GetLevelByDifficulty(m_index) : nullptr;
    if (progressLabel)
        progressLabel->SetText(
            TextFormat::Format(Singleton<LanguageManager>::GetSingleton().GetInfoByID(kProgressText),
                               {std::to_string(PassedCount()), std::to_string(levels ? levels->size() : 0)}));
}

void LevelListTitileItem::OnClick() {
    // The list's ToggleGroup resets the arrows of the other headers and leaves this one alone, so
    // the flip below is what turns them between open and closed.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_LEVELLISTITEM, m_index));
    FlipY(ArrowSpr1, 0);
    FlipY(ArrowSpr2, 0);
}

void LevelListTitileItem::SetArrow() {
    // Used when the list opens on a group without a tap; forcing the sign makes it right whatever
    // the arrows showed before.
    FlipY(ArrowSpr1, -1);
    FlipY(ArrowSpr2, -1);
}

void LevelListTitileItem::ResetArrow() {
    FlipY(ArrowSpr1, 1);
    FlipY(ArrowSpr2, 1);
}

void LevelListTopStart::Init(engine::Ref<engine::GameObject> obj) {
    g = obj;
    // Cleared first, so an object without a "mask" child does not keep the mask of an earlier
    // Init; the press handler then does nothing.
    mask = {};
    if (!g) return;
    if (auto child = g->transform()->Find("mask")) mask = child->gameObject();
    ui::Listener::Get(g)->onPress = [this](bool pressed) { LevelListTitileItemShow(mask, pressed); };
}

}  // namespace game
