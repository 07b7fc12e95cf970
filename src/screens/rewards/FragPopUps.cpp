/*
 * Shows two pop-ups about collected fragments, one with an animated bar and one for the first
 * find. For the first, an event delivers the count before the screen opens, OnCreate hands the
 * sprites to a FragPopupMono on the root, and that component moves the bar frame by frame. Closing
 * it leads on to the role page unless the spring sale is open. The second reads its count from
 * shared state and can lead to the gift screen. Both destroy their root and unload their template
 * at closing.
 */
#include "screens/rewards/FragPopUps.h"

#include <algorithm>

#include "dialogs/ViewTexts.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PresentGiftDataModuleShared.h"

namespace game {

namespace {
void SetText(const ViewTools::GameObjectsByName& objects, std::string_view name, const std::string& text) {
    if (auto label = StoreScreen::Find<ui::Label>(objects, name)) label->SetText(text);
}
// A name the template lacks is skipped without a log. The tap replaces the handler set before, so
// binding twice does not run it twice.
void Bind(const ViewTools::GameObjectsByName& objects, std::string_view name, std::function<void()> tap) {
    auto found = objects.find(name);
    if (found != objects.end() && found->second) ui::Listener::Get(found->second)->onClick = std::move(tap);
}
void ShowSprite(const engine::Ref<ui::Sprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}
}  // namespace

// Picks the stretch of the bar to animate from the run's progress and the fragments it brought. A
// gain of 6 stands for the stretch from 0.4 to 0.7 and a gain of 10 for 0.7 to 1, so 16 covers
// both. At 100 percent a gain of 10 gives {0.7, 1}; at 80 percent a gain of 6 gives {0.4, 0.7}.
// Other gains start from 0.
FragPopupMono::Bar FragPopupMono::BarFor(int percent, int paid) {
    if (percent >= 100) {
        switch (paid) {
            case 10:
                return {0.7f, 1};
            case 16:
                return {0.4f, 1};
            default:
                return {0, 1};
        }
    }
    if (percent >= 70) return {paid == 6 ? 0.4f : 0.0f, 0.7f};
    return {0, 0.4f};
}

void FragPopupMono::Start() {
    mProgress = static_cast<float>(ProgressManager::GetLastProgress());
    auto* data = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
        DataNames::RoleFragCollectDataModule);
    // Without the data module the earlier count is 0, so the whole stock counts as this run's
    // gain.
    mCurrentNum = data ? data->mBeforeOpenResultNum : 0;
    mFinalNum = RoleFragCollectDataModule::FragNum();
    // The cast cuts off a fraction: a progress of 69.9 would count as 69 and end the bar at 0.4.
    const Bar bar = BarFor(static_cast<int>(mProgress), mFinalNum - mCurrentNum);
    mCurrentProgress = bar.start;
    mFinalProgress = bar.end;
    // The marks the start already passes light at once.
    ShowSprite(mSpriteReach40, mCurrentProgress >= 0.4f);
    ShowSprite(mSpriteReach70, mCurrentProgress >= 0.7f);
    // No bar starts at 1, so this mark is left for ShowMarks to light at the end.
    ShowSprite(mSpriteReach100, false);
    if (mSpriteProgress) mSpriteProgress->fillAmount = mCurrentProgress;
}

void FragPopupMono::Update() {
    if (mAniFinished) return;
    mCurrentTime += engine::Time::delta();
    // Holding the time at the total makes the last ratio exactly 1. A bar that ends at 1 then
    // lands on it exactly, which the equality test in ShowMarks relies on.
    if (mCurrentTime >= mTotalTime) {
        mCurrentTime = mTotalTime;
        mAniFinished = true;
    }
    // Moves evenly from start to end: a bar from 0.4 to 1 stands at 0.7 at half time.
    const float fill = mCurrentProgress + (mFinalProgress - mCurrentProgress) * (mCurrentTime / mTotalTime);
    if (mSpriteProgress) mSpriteProgress->fillAmount = fill;
    ShowMarks(fill);
}

// Lights the one mark that fits the current fill. Nothing is switched off here, so marks lit on
// earlier frames or in Start stay lit.
void FragPopupMono::ShowMarks(float fill) {
    if (fill == 1.0f)
        ShowSprite(mSpriteReach100, true);
    else if (fill >= 0.7f)
        ShowSprite(mSpriteReach70, true);
    else if (fill >= 0.4f)
        ShowSprite(mSpriteReach40, true);
}

std::string FragPopupViewModule::GetName() {
    return ViewsName::FragPopUpViewModule;
}

void FragPopupViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, this);
}

void FragPopupViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int>(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT)) return;
    // Kept for OnOpen, which puts it into the title, so the event has to come before the opening.
    // An event without an int leaves the earlier count.
    if (const int* count = event.GetPayload<int>()) mFragAddNum = *count;
}

engine::Ref<engine::GameObject> FragPopupViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "FragPopupUI");
    mGo = built.root;
    mDic = std::move(built.objects);
    if (!mGo) return mGo;
    auto mono = mGo->GetComponent<FragPopupMono>();
    if (!mono) mono = mGo->AddComponent<FragPopupMono>();
    mono->mSpriteProgress = StoreScreen::Find<ui::Sprite>(mDic, "sprite_progress");
    mono->mSpriteReach40 = StoreScreen::Find<ui::Sprite>(mDic, "sprite_reach_40");
    mono->mSpriteReach70 = StoreScreen::Find<ui::Sprite>(mDic, "sprite_reach_70");
    mono->mSpriteReach100 = StoreScreen::Find<ui::Sprite>(mDic, "sprite_reach_100");
    Bind(mDic, "sprite_btn", [this] { OnClickGet(); });
    return mGo;
}

void FragPopupViewModule::OnOpen() {
    SetText(mDic, "label_title", TextFormat::Format(TextById(310), {std::to_string(mFragAddNum)}));
    SetText(mDic, "btn_text", TextById(262));
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_HIDE_GIF));
}

void FragPopupViewModule::OnClickGet() {
    Views().CloseView(GetName());
}

void FragPopupViewModule::OnClose() {
    // The event goes out before the page opens, so that its receivers know by then that this
    // pop-up is the origin. With the spring sale open, neither is done.
    if (!Views().IsOpened(ViewsName::SpringSaleViewModule)) {
        using RoleFrag = shared::RoleFragCollectDataModule;
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                        RoleFrag::OpenRolePageData(RoleFrag::EOpenType::FragPopupUI)));
        Views().OpenView(ViewsName::RoleFragCollectViewModule);
    }
    mDic.clear();
    // The instance goes before its template is unloaded, and the name table before both, so no
    // lookup can return a destroyed object.
    engine::Destroy(mGo);
    mGo = {};
    ResourcesManager::Unload({kTemplatePath});
}

std::string FirstCollectFragUI::GetName() {
    return ViewsName::FirstCollectFragUI;
}

engine::Ref<engine::GameObject> FirstCollectFragUI::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "FirstCollectFragUI");
    mGameObj = built.root;
    mObjects = std::move(built.objects);
    Bind(mObjects, "KnowButton", [this] { OnClickKnow(); });
    Bind(mObjects, "close", [this] { OnClickClose(); });
    return mGameObj;
}

void FirstCollectFragUI::OnOpen() {
    SetText(mObjects, "label_title", TextById(274));
    // The count is read from shared state at opening, so it must be set before this view opens; a
    // later change does not reach the label.
    SetText(mObjects, "label_num",
            TextFormat::Format("x {0}", {std::to_string(shared::PresentGiftDataModule::mAddNum)}));
    SetText(mObjects, "ButtonNameLabel", TextById(275));
}

void FirstCollectFragUI::OnClickKnow() {
    // The type is set before the view opens, so that the gift screen finds Result when it reads
    // it.
    shared::PresentGiftViewModule::type = shared::PresentGiftViewModule::EOpenType::Result;
    Views().OpenView(ViewsName::PresentGiftViewModule);
    Views().CloseView(GetName());
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY, "entrance=2&item=0&button=0", true);
}

void FirstCollectFragUI::OnClickClose() {
    Views().CloseView(GetName());
}

void FirstCollectFragUI::OnClose() {
    mObjects.clear();
    engine::Destroy(mGameObj);
    mGameObj = {};
    ResourcesManager::Unload({kTemplatePath});
}

}  // namespace game
