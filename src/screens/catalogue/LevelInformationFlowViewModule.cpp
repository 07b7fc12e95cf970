/*
 * Shows one trial level with its picture, its progress and the ways to open it: gathering
 * fragments, spending them or buying the level. OnCreate builds the prefab and wires the buttons,
 * OnOpen fills it for the shared currentLevel and starts a coroutine that keeps the free claim up
 * to date, and OnClose tears both down. A claim stores its result and raises CC_PROP_REFRESH, on
 * which Refresh chooses between the offers and the spend panel. The unlocking paths meet in
 * EnterLevel, which starts the level and closes the screen.
 */
#include "screens/catalogue/LevelInformationFlowViewModule.h"

#include <algorithm>

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "dialogs/ViewToolsPopUps.h"
#include "downloads/ExtendedView.h"
#include "engine/core/Text.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Root.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "repository/ResourcesManager.h"
#include "run/GameTools.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelInformationDataModule.h"
#include "screens/catalogue/LevelInformationFlowMono.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/store/DiamondCrownUtil.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/MoveInfo.h"
#include "state/PropUtil.h"
#include "state/RedeemPresentViewModuleShared.h"
#include "state/SelectViewShared.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
using Self = LevelInformationFlowViewModule;
using Slot = CoroutineManagerType;

constexpr int kUnlockText = 105, kExplainText = 353, kTryText = 354, kGoText = 355, kOffersText = 356,
              kClaimsText = 357, kSpendText = 365, kPlayText = 149, kGetText = 262, kTakenText = 89;
constexpr float kToastSeconds = 2;
constexpr float kClaimRefreshSeconds = 5;

void Raise(LocalMessageType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type));
}

std::string LevelInformationFlowText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id);
}

// A product that is not found gives an empty text, which leaves its price label blank.
std::string PriceOf(int productId) {
    const Prop_product* product = IAPManager::getProductInfo(productId);
    return product ? IAPManager::GetProductPrice(*product) : std::string();
}

// PurchaseRow(88, 2) gives "scenes=88&action=2" followed by the purchase fields, which are fixed
// at 0. Purchase sends action 2 at the start and PayFailed sends action 4.
std::string PurchaseRow(int scene, int action) {
    return "scenes=" + std::to_string(scene) + "&action=" + std::to_string(action) +
           "&purchaseTime=0&purchasetoken=0&signature=0";
}

// "x<n>" with the fragments of claim `index` (from 0); none past the list.
std::optional<std::string> ClaimAmount(int index) {
    // Callers pass the number of claims already made, which is also the index of the next one:
    // after 2 claims, index 2 names the third amount.
    const auto& amounts = shared::LevelInformationDataModule::freeFragNumList;
    if (index < 0 || index >= static_cast<int>(amounts.size())) return std::nullopt;
    return TextFormat::Format("x{0}", {std::to_string(amounts[static_cast<size_t>(index)])});
}
}  // namespace

// Ties a level to its product, its two report scenes and its failure handler. Level 46 is the one
// entry whose scenes differ, 108 and 87. A level without a case of its own, such as 48, gets the
// last entry.
Self::UnlockPurchase Self::UnlockPurchaseOf(int level) {
    switch (level) {
        case 46:
            return {2008, 108, 87, &Self::PayUnlockWystraFailed};
        case 47:
            return {2001, 90, 90, &Self::PayUnlockWystraRemixFailed};
        case 49:
            return {2003, 95, 95, &Self::PayUnlockBrenmoorRemixFailed};
        case 57:
            return {2005, 98, 98, &Self::PayUnlockwystra2Failed};
        default:
            return {2002, 92, 92, &Self::PayUnlockBrenmoorFailed};
    }
}

// The scene reported when a level is opened with fragments. These numbers are separate from the
// purchase scenes above; a level without a case reports 21.
int Self::SpendSceneOf(int level) {
    switch (level) {
        case 46:
            return 14;
        case 47:
            return 16;
        case 49:
            return 25;
        case 57:
            return 24;
        default:
            return 21;
    }
}

// Tells PaySuccess whether a bought product opens a level. A product added to UnlockPurchaseOf has
// to be added here as well, or paying for it would leave the player on this screen.
bool Self::EntersLevel(int productId) {
    constexpr int kUnlockProducts[] = {2008, 15, 2001, 2002, 2003, 2005};
    return std::find(std::begin(kUnlockProducts), std::end(kUnlockProducts), productId) !=
           std::end(kUnlockProducts);
}

std::string Self::GetName() {
    return ViewsName::LevelInformationFlowViewModule;
}

void Self::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

void Self::HandleEvent(const EventObject& eventObject) {
    // OnClose empties mGO but drops no subscription, so events may still arrive while the screen
    // is closed; they stop here.
    if (!mGO || !Views().IsOpened(GetName())) return;
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            OnLanguageChange();
            break;
        case LocalMessageType::CC_PROP_REFRESH:
            Refresh();
            break;
        default:
            break;
    }
}

// Read from the shared state at each call and not cached, so a change of currentLevel takes effect
// at the next use, even in the middle of a purchase or a reveal.
int Self::Level() const {
    return shared::LevelInformationDataModule::currentLevel;
}

template <class T>
engine::Ref<T> Self::Find(std::string_view name) const {
    return StoreScreen::Find<T>(m_objects, name);
}

engine::Ref<engine::GameObject> Self::Object(std::string_view name) const {
    // The name is checked first, so one that the prefab lacks gives an empty reference, which Show
    // and Place then skip.
    return m_objects.contains(name) ? ViewTools::GetObjectOf(m_objects, name)
                                    : engine::Ref<engine::GameObject>();
}

void Self::SetText(std::string_view name, const std::string& text) const {
    if (auto label = Find<ui::Label>(name)) label->SetText(text);
}

void Self::SetTextById(std::string_view name, int textId) const {
    LanguageManager::SetUILabelText(textId, Find<ui::Label>(name));
}

void Self::Show(std::string_view name, bool show) const {
    if (auto object = Object(name)) object->SetActive(show);
}

void Self::Place(std::string_view name, float x, float y) const {
    if (auto object = Object(name)) object->transform()->SetLocalPosition({x, y, 0});
}

engine::Ref<engine::GameObject> Self::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "LevelInformationFlowUI");
    mGO = built.root;
    m_objects = built.objects;
    // mData may stay null. Its users check for that, and OnOpen closes the screen in that case.
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelInformationDataModule>(
        DataNames::LevelInformationDataModule);
    if (!mData)
        Debuger::LogError("LevelInformationFlowViewModule: no LevelInformationDataModule is registered");
    mMono = mGO ? mGO->GetComponent<LevelInformationFlowMono>() : engine::Ref<LevelInformationFlowMono>();
    if (mGO && !mMono)
        Debuger::LogError("LevelInformationFlowViewModule: the root has no LevelInformationFlowMono");
    mBtnGet = Find<ui::Button>("btn_get");
    StoreScreen::OnClick(m_objects, "close", [this] { OnClickClose(); });
    StoreScreen::OnClick(m_objects, "btn_go", [this] { OnClickGo(); });
    StoreScreen::OnClick(m_objects, "btn_get", [this] { OnClickGet(); });
    // Today's claim taken, the button is disabled: a tap says when the next opens.
    if (mBtnGet)
        ui::Listener::Get(mBtnGet->gameObject())->onClick = [this] {
            // An enabled button does its work through OnClickGet, so this second listener stays
            // silent for it.
            if (mBtnGet && !mBtnGet->isEnabled())
                ViewTools::ShowToast(LevelInformationFlowText(kTakenText), kToastSeconds);
        };
    StoreScreen::OnClick(m_objects, "btn_unlock", [this] { OnClickPurchaseUnlock(); });
    StoreScreen::OnClick(m_objects, "btn_play", [this] { OnClickPlayNow(); });
    StoreScreen::OnClick(m_objects, "btn_item_unlock", [this] { OnClickItemUnlock(); });
    StoreScreen::OnClick(m_objects, "btn_goods_1", [this] { OnClickGoodsOne(); });
    StoreScreen::OnClick(m_objects, "btn_goods_2", [this] { OnClickGoodsTwo(); });
    return mGO;
}

void Self::OnOpen() {
    const auto* data = mData ? mData->CurrentData() : nullptr;
    if (!data) {
        // Only trial levels have this screen: without a row there is
        // nothing to show or to unlock.
        Debuger::LogError("LevelInformationFlowViewModule: level " + std::to_string(Level()) +
                          " has no trial row; the screen closes");
        // Returning right after the close also keeps the claim coroutine from being started for a
        // screen that shows nothing.
        Views().CloseView(GetName());
        return;
    }
    Show("btn_try", false);
    if (auto title = Find<ui::Label>("label_title")) {
        title->SetText(data->title);
        title->color = data->titleColor;
    }
    if (auto subTitle = Find<ui::Label>("label_sub_title")) {
        subTitle->SetText(data->subTitle);
        subTitle->color = data->subTitleColor;
    }
    // The world's own card picture, as its card in the menu shows it; the
    // row's picture where none loads.
    if (auto picture = Find<ui::TextureWidget>("quennard")) {
        auto own = ImageTools::GetWorldNodeTexture(Level(), data->levelIconPath);
        picture->mainTexture = own ? own : ResourcesManager::Load<engine::Texture>(data->levelIconPath);
    }
    // The panel keeps its distance from the screen's bottom, above the tab
    // bar, on screens taller than the design frame (integer division: it
    // sits on whole pixels).
    auto root = ui::Root::Find();
    // With an active height 101 above the design height the offset is -50, since the division
    // drops the half. Without a root the heights are equal and the panel stays at 0.
    const int activeHeight = root ? root->activeHeight() : ui::Root::kDesignHeight;
    Place("Panel", 0, static_cast<float>((ui::Root::kDesignHeight - activeHeight) / 2));

    Refresh();
    RefreshProgress();
    SetText("label_unlock_text", PriceOf(data->productId));
    SetText("label_goods_1_text", PriceOf(kGoodsOneProduct));
    SetText("label_goods_2_text", PriceOf(kGoodsTwoProduct));
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG, WaitForRefreshFreeClaim());
    // The fixed texts are written in this one method, at opening as well as on a language change,
    // so a new label needs adding only there.
    OnLanguageChange();
    Raise(LocalMessageType::CC_HIDE_GIF);
}

void Self::Refresh() {
    // This only sets a new range for the count; the label itself moves in the component's later
    // updates.
    if (mMono) mMono->RefeshProgress();
    const auto* data = mData ? mData->CurrentData() : nullptr;
    if (!data) return;
    // Both panels are hidden first, because the one shown before may not be the one wanted now.
    Show("item", false);
    Show("item_unlock", false);
    // Holding exactly the needed number is enough: with fragNum 35, a total of 34 shows the offers
    // and 35 shows the spend panel.
    const bool needsMore = PropUtil::Level_Fragment() < data->fragNum;
    if (auto bg = Find<ui::Sprite>("bg")) bg->SetHeight(needsMore ? kOffersHeight : kSpendHeight);
    Show(needsMore ? "item" : "item_unlock", true);
}

void Self::RefreshProgress() {
    const int level = Level();
    // Gems, progress and crowns are asked for by an index from 0, so level 46 reads index 45,
    // while GetDiamondsByWorld takes the level number itself.
    const int world = level - 1;
    SetText("diamond_num",
            TextFormat::Format("{0}/{1}", {std::to_string(ProgressManager::GetGems(world)),
                                           std::to_string(DiamondCrownUtil::GetDiamondsByWorld(level))}));
    SetText("progress", TextFormat::Format("{0}%", {std::to_string(ProgressManager::GetProgress(world))}));
    const int crowns = ProgressManager::GetCrowns(world);
    // The objects are named from 1: two crowns show yellow_1 and yellow_2 and hide yellow_3.
    for (int k = 0; k < 3; ++k) Show("yellow_" + std::to_string(k + 1), k < crowns);
}

// Writes the claim's texts for the given number of claims made and returns whether another may be
// made now. RefreshFreeClaim sets the button from that result; OnLanguageChange needs only the
// texts.
bool Self::WriteClaimTexts(int count) {
    SetText("label_item_2_explain",
            TextFormat::Format(LevelInformationFlowText(kClaimsText), {std::to_string(count)}));
    const bool open = LevelInformationDataModule::CanGetFreeFrag();
    const auto amount = ClaimAmount(count);
    // The next amount stays on show while today's claim is used up but others remain. It is hidden
    // once all seven are made. An amount missing from the list leaves the label's text unchanged.
    if (open || count < LevelInformationDataModule::kMaxFreeClaims) {
        if (amount) SetText("label_item_2_num", *amount);
    } else {
        Show("label_item_2_num", false);
    }
    // With 3 claims made the label reads kGetText while a claim is open and kTakenText once
    // today's is used. With all 7 made it reads kGetText again, on a button that RefreshFreeClaim
    // disables.
    SetTextById("label_get",
                open || count >= LevelInformationDataModule::kMaxFreeClaims ? kGetText : kTakenText);
    return open;
}

void Self::RefreshFreeClaim() {
    const bool open = WriteClaimTexts(LevelInformationDataModule::StoredFreeClaims());
    if (mBtnGet) mBtnGet->SetIsEnabled(open);
}

// Polling opens the button when the date changes while the screen stays up, at most about five
// seconds late, with no event needed for midnight.
engine::Routine Self::WaitForRefreshFreeClaim() {
    while (true) {
        RefreshFreeClaim();
        co_await engine::Seconds{kClaimRefreshSeconds};
    }
}

void Self::OnLanguageChange() {
    if (!mGO) return;
    SetTextById("label_unlock_explain", kUnlockText);
    SetTextById("label_unlock", kUnlockText);
    SetTextById("label_explain", kExplainText);
    SetTextById("label_try_text", kTryText);
    SetTextById("label_go", kGoText);
    SetTextById("label_item_1_explain", kOffersText);
    SetTextById("label_item_unlock_explain", kSpendText);
    SetTextById("label_play_text", kPlayText);
    WriteClaimTexts(LevelInformationDataModule::StoredFreeClaims());
}

void Self::OnClickGet() {
    // From here the count includes this claim, so its own amount sits at count - 1 and the next
    // one at count: the third claim pays amounts[2] and then shows amounts[3].
    const int count = LevelInformationDataModule::StoredFreeClaims() + 1;
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, std::to_string(count));
    EncodeConfig::SetConfigUnecode(
        Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
        DateTimeTool::DateTimeToString(DateTimeTool::NowTime(),
                                       LevelInformationDataModule::kClaimTimeFormat));
    const auto& amounts = shared::LevelInformationDataModule::freeFragNumList;
    if (count >= 1 && count <= static_cast<int>(amounts.size()))
        PropUtil::SetLevel_Fragment(PropUtil::Level_Fragment() + amounts[static_cast<size_t>(count - 1)]);
    // Disabled at once, because the coroutine may not look again for up to five seconds and a
    // second tap in that time would count as another claim.
    if (mBtnGet) mBtnGet->SetIsEnabled(false);
    // After the seventh claim there is no next amount, so the label is hidden even if the list is
    // longer.
    const auto next = count < LevelInformationDataModule::kMaxFreeClaims ? ClaimAmount(count) : std::nullopt;
    if (next)
        SetText("label_item_2_num", *next);
    else
        Show("label_item_2_num", false);
    SetText("label_item_2_explain",
            TextFormat::Format(LevelInformationFlowText(kClaimsText), {std::to_string(count)}));
    SetTextById("label_get", kTakenText);
    // Raised after the new total is stored, since Refresh reads the total from PropUtil to choose
    // the panel and to set the count's target.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_PROP_REFRESH, PropUtil::ID_LEVEL_FRAG));
}

void Self::OnClickItemUnlock() {
    const auto* data = mData ? mData->CurrentData() : nullptr;
    if (!data) return;
    const int level = Level();
    PropUtil::SetLevel_Fragment(PropUtil::Level_Fragment() - data->fragNum);
    if (const Prop_unlock* row =
            Singleton<LocalModelManager>::GetSingleton().GetProp_unlockModelInstance().GetElementById(
                level)) {
        PropUtil::addProp(row->unlock_prop, 1);
        // The level's stored lock state: UNLOCK.
        PlayerPrefences::SetInt(row->name, 2);
    }
    // The reveal shows the level, then enters it through AniCallBack.
    using Reveal = shared::RedeemPresentViewModule;
    // The reveal gets its input through class-wide fields, so they are filled before OpenView. The
    // callback reads the level again, so currentLevel must still be the unlocked one when it runs.
    Reveal::m_ShowType = Reveal::ShowType::Level;
    Reveal::unlockLevel = true;
    Reveal::callBack = [this] { AniCallBack(); };
    Views().OpenView(ViewsName::RedeemPresentViewModule);
    LevelInformationDataModule::Tabrel(SpendSceneOf(level), 3, 0);
}

void Self::AniCallBack() {
    EnterLevel(false);
}

// Starts the current level by one of two routes, depending on whether the game is in its menu
// state. byAdvert is true only from Ads_Call_Success, and then the tips dialog is closed too if it
// is open.
void Self::EnterLevel(bool byAdvert) {
    const int level = Level();
    if (Singleton<StateContainer>::GetSingleton().Equals(StatesNames::Menu)) {
        GameTools::EnterLevelInMenuImmediately(level, -1);
        if (byAdvert && Views().IsOpened(ViewsName::DialogAllScreenTipsViewModule))
            Views().CloseView(ViewsName::DialogAllScreenTipsViewModule);
    } else {
        // Outside the menu the event goes out and the open views are closed before the new level
        // is entered.
        Raise(LocalMessageType::CC_ENTER_SPECITAL_LEVEL);
        Views().CloseAllView();
        GameTools::EnterLevelInGame(level, -1);
    }
    // Needed for the menu route, which closes nothing but the tips dialog by name.
    Views().CloseView(GetName());
}

void Self::Ads_Call_Success(int scene) {
    // Other scenes are ignored, so an advert watched for another purpose does not start a level
    // from here.
    if (scene != ADUtils::SCENE_LEVEL_INFORMATION_FLOW) return;
    EnterLevel(true);
    shared::LevelInformationDataModule::ticketsNum = 2;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=57&action=2&source=0", true);
}

// Opens the process view, reports the start and hands the product to the store with both
// callbacks. PaySuccess and PayFailed each close that view again, so a new failure handler has to
// go through PayFailed or the view would stay open.
void Self::Purchase(int productId, int startScene, void (Self::*onFailure)(int)) {
    Views().OpenView(ViewsName::ProcessViewModule);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU, PurchaseRow(startScene, 2), true);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(productId), [this](const Prop_product& product) { PaySuccess(product); },
        [this, onFailure](int code) { (this->*onFailure)(code); });
}

void Self::OnClickPurchaseUnlock() {
    const UnlockPurchase purchase = UnlockPurchaseOf(Level());
    Purchase(purchase.productId, purchase.startScene, purchase.onFailure);
}

void Self::OnClickGoodsOne() {
    // The packs report the same scene at the start and on failure, 88 here and 89 for the second
    // pack, so each number must match the one in its failure handler.
    Purchase(kGoodsOneProduct, 88, &Self::Pay35LevelFragFailed);
}

void Self::OnClickGoodsTwo() {
    Purchase(kGoodsTwoProduct, 89, &Self::Pay75LevelFragFailed);
}

void Self::PaySuccess(const Prop_product& product) {
    // Closed for whatever was bought, as Purchase opens this view for unlocks and packs alike.
    Views().CloseView(ViewsName::ProcessViewModule);
    // The fragment packs end here: the purchase granted the fragments and
    // raised event 19, which lays the screen out again.
    if (EntersLevel(product.id)) EnterLevel(false);
}

void Self::PayFailed(int scene) {
    Views().CloseView(ViewsName::ProcessViewModule);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU, PurchaseRow(scene, 4), true);
}

// Each unlock handler names its own level instead of calling Level(), so the failure is reported
// under the product that was tried even if currentLevel has changed since. The store's failure
// code is not used.
void Self::PayUnlockWystraFailed(int) {
    PayFailed(UnlockPurchaseOf(46).failureScene);
}
void Self::PayUnlockWystraRemixFailed(int) {
    PayFailed(UnlockPurchaseOf(47).failureScene);
}
void Self::PayUnlockBrenmoorRemixFailed(int) {
    PayFailed(UnlockPurchaseOf(49).failureScene);
}
void Self::PayUnlockwystra2Failed(int) {
    PayFailed(UnlockPurchaseOf(57).failureScene);
}
void Self::PayUnlockBrenmoorFailed(int) {
    // Level 48 has no case in UnlockPurchaseOf, so this reads the default entry, the one that
    // names this handler. Giving 48 its own case would change the scene reported here.
    PayFailed(UnlockPurchaseOf(48).failureScene);
}
void Self::Pay35LevelFragFailed(int) {
    PayFailed(88);
}
void Self::Pay75LevelFragFailed(int) {
    PayFailed(89);
}

void Self::OnClickPlayNow() {
    GameTools::EnterLevelInMenuImmediately(Level(), -1);
}

// Sends the player off to ordinary levels. During a game it only closes the screen; otherwise it
// first moves the menu to a suitable world.
void Self::OnClickGo() {
    if (!Singleton<StateContainer>::GetSingleton().Equals(StatesNames::Game)) {
        int level = 1;
        // When no IsNewUserSource is installed, the player counts as not new and the last entered
        // level is used.
        if (!(LoginViewModule::answers.IsNewUserSource && LoginViewModule::answers.IsNewUserSource())) {
            // A last level of -1 or one with a trial row falls back to level 1, so the button does
            // not lead back to a trial level. A last level of 12 without such a row stays 12.
            level = shared::SelectView::GetLast_Come_In_Level();
            if (level == -1 || shared::LevelInformationDataModule::levelExperienceDic.contains(level))
                level = 1;
        }
        int key = 0;
        if (auto* menu = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule))
            key = ExtendedView::GetKeyByLevelNumber(menu->m_worldNodes, level);
        // Without the menu module the key is still 0; it is raised to 1 here, which also makes
        // MoveInfo's second argument true.
        key = std::max(key, 1);
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, key == 1, 0.3f, false)));
        Raise(LocalMessageType::CC_LOGO_ONCLICK);
    }
    Views().CloseView(GetName());
}

void Self::OnClickClose() {
    Views().CloseView(GetName());
}

void Self::OnClose() {
    // The references are emptied along with the object, so that HandleEvent and OnLanguageChange
    // return early from now on and no click or refresh reaches a destroyed widget.
    if (mGO) engine::Destroy(mGO);
    mGO = {};
    mMono = {};
    mBtnGet = {};
    m_objects.clear();
    // WaitForRefreshFreeClaim has no exit of its own; left running, it would go on reading the
    // stored claims after the screen is gone.
    CoroutineManager::DestroyCoroutine(
        {Slot::WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG, Slot::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI});
    ResourcesManager::Unload({kTemplate});
}

}  // namespace game
