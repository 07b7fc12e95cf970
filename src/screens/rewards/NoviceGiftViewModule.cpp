/*
 * Shows one of two pictures for the free protection and hands that protection out when the pop-up
 * closes. OnOpen stores the run's last death in deathtye, and OnClose reads it to choose the item,
 * so the choice rests on state carried between the two calls. The button only asks the manager to
 * close the view; the granting sits in OnClose.
 */
#include "screens/rewards/NoviceGiftViewModule.h"

#include "config/LanguageManager.h"
#include "framework/Singleton.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using RewardScreen::Show;
constexpr int kNoviceGiftTitleText = 520, kTitle2Text = 521, kNoviceGiftContinueText = 522, kButtonText = 262;
// Bonus numbers of the closing report, sent with action 2; the opening report sends bonus 1 with
// action 1 whatever the death was.
constexpr int kShieldBonus = 2, kLevitateBonus = 3;
}  // namespace

void NoviceGiftViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void NoviceGiftViewModule::HandleEvent(const EventObject& event) {
    if (static_cast<LocalMessageType>(event.m_eventId) == LocalMessageType::CC_REFRESH_LANGUAGE)
        OnLanguageChange();
}

engine::Ref<engine::GameObject> NoviceGiftViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "NoviceGift");
    mGo = built.root;
    const auto& objects = built.objects;
    mTitle = StoreScreen::Find<ui::Label>(objects, "title");
    mTitle2 = StoreScreen::Find<ui::Label>(objects, "title2");
    mLabelContinue = StoreScreen::Find<ui::Label>(objects, "label_continue");
    mBtnText = StoreScreen::Find<ui::Label>(objects, "btn_text");
    mSpriteDun = ViewTools::GetObjectOf(objects, "sprite_dun");
    mSpriteLevitate = ViewTools::GetObjectOf(objects, "sprite_levitate");
    mButton = ViewTools::GetObjectOf(objects, "Button");
    // The tap goes through OnClickContinue, which closes by name and does not use the object it is
    // given.
    RewardScreen::Rebind(mButton, [this] { OnClickContinue(mButton); });
    // The labels must be found before this call, since it writes to them; later language events
    // repeat the same call.
    OnLanguageChange();
    return mGo;
}

void NoviceGiftViewModule::OnLanguageChange() {
    LanguageManager::SetUILabelText(kNoviceGiftTitleText, mTitle);
    LanguageManager::SetUILabelText(kTitle2Text, mTitle2);
    LanguageManager::SetUILabelText(kNoviceGiftContinueText, mLabelContinue);
    LanguageManager::SetUILabelText(kButtonText, mBtnText);
}

// The first two run texts become minilevel and level, and a missing one is sent as "0". With no
// texts, closing after a collision sends "minilevel=0&level=0&bonus=2&action=2".
void NoviceGiftViewModule::Report(int bonus, int action) const {
    const auto texts = GameManager::GetTabrelMessage();
    const std::string minilevel = texts.size() > 0 ? texts[0] : "0";
    const std::string level = texts.size() > 1 ? texts[1] : "0";
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_BUNUS,
                              "minilevel=" + minilevel + "&level=" + level +
                                  "&bonus=" + std::to_string(bonus) + "&action=" + std::to_string(action),
                              true);
}

void NoviceGiftViewModule::OnOpen() {
    // The shield picture is the starting choice and only a fall swaps it, so every other kind of
    // death keeps the shield.
    Show(mSpriteDun, true);
    Show(mSpriteLevitate, false);
    if (const auto death = GameManager::LastDeathState()) {
        deathtye = *death;
        if (deathtye == BallBase::DeathType::FALLING) {
            Show(mSpriteDun, false);
            Show(mSpriteLevitate, true);
        }
    }
    Report(1, 1);
}

void NoviceGiftViewModule::OnClickContinue(const engine::Ref<engine::GameObject>&) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void NoviceGiftViewModule::OnClose() {
    const bool fell = deathtye == BallBase::DeathType::FALLING;
    Report(fell ? kLevitateBonus : kShieldBonus, 2);
    // The event's payload is the item id, levitate after a fall and shield otherwise, matching the
    // bonus just reported.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(
        LocalMessageType::CC_USE_PROP_NOVICE_DEAD, fell ? PropUtil::ID_LEVITATE : PropUtil::ID_SHIELD));
    RewardScreen::Release(mGo, kTemplate, false);
    // The references into the released tree are dropped here; OnCreate looks them all up again.
    mSpriteDun = mSpriteLevitate = mButton = {};
    mTitle = mTitle2 = mLabelContinue = mBtnText = {};
}

}  // namespace game
