/*
 * Drives the screen that offers ways into a locked level. OnOpen reads the lock state once, lays
 * the buttons out for it, fills the texts, and then decides between the video button and the
 * offline clock. The taps follow separate paths: keys, diamonds and store purchases each enter the
 * level from their own handler or callback, while the video and the clock meet in UnlockLevel.
 * That method acts only while mVideoRequested is set, so whoever calls it must raise the flag
 * first. Closing the screen cancels its waiting coroutines.
 */
#include "screens/modes/UnlockViewModule.h"

#include <random>

#include "config/LanguageManager.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/WorldNodeScript.h"
#include "screens/modes/SpeedModeDataModule.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/DiamondManager.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
using Lock = shared::UnlockDataModule::eLockState;
using Slot = CoroutineManagerType;

void Report(std::string_view table, const std::string& row) {
    TabrelUtils::ReportTabrel(table, row, true);
}
// The speed mode chosen on the main menu's centred card; Easy without one.
SpeedModeDataModule::ESpeedMode CentredCardMode() {
    const auto* menu = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    if (!menu) return SpeedModeDataModule::ESpeedMode::Easy;
    const auto node = menu->m_worldNodes.find(menu->m_currentKey);
    // A key without a node, an empty node and a node without its object all count as no card. The
    // tests run left to right, so a later one can rely on those before it.
    if (node == menu->m_worldNodes.end() || !node->second || !node->second->m_obj)
        return SpeedModeDataModule::ESpeedMode::Easy;
    const auto card = node->second->m_obj->GetComponent<WorldNodeScript>();
    return card ? card->mSpeedMode : SpeedModeDataModule::ESpeedMode::Easy;
}
// The second (Chinese) table's text; a missing one is logged and empty.
std::string CnText(int id) {
    // A failed lookup ends here instead of leaving OnLanguageChange halfway, so the labels after
    // this one still get their texts.
    try {
        return Singleton<LanguageManager>::GetSingleton().GetCnInfoByID(id);
    } catch (const std::exception& error) {
        Debuger::LogError(std::string("UnlockViewModule: ") + error.what());
        return {};
    }
}
// The shown price of a product: the store's, else the row's default.
std::string PriceOf(int productId) {
    // An unknown product id gives an empty price, not an error.
    const Prop_product* product = IAPManager::getProductInfo(productId);
    return product ? IAPManager::GetProductPrice(*product) : std::string();
}
}  // namespace

// Maps a level number to the id of its diamond goods; level 30 gives 6, for example. The ids
// follow no order, so they cannot be computed from the level. A level that the token layouts are
// used for needs an entry here, because OnClickTokens does nothing when it gets no value.
std::optional<int> UnlockViewModule::DiamondGoodsOf(int level) {
    switch (level) {
        case 11:
            return 5;
        case 12:
            return 4;
        case 15:
            return 11;
        case 30:
            return 6;
        case 31:
            return 3;
        case 34:
            return 10;
        case 35:
            return 9;
        case 52:
            return 2;
        case 53:
            return 1;
        case 55:
            return 8;
        case 56:
            return 12;
        case 75:
            return 20;
        case 77:
            return 21;
        case 78:
            return 22;
        case 81:
            return 23;
        case 82:
            return 24;
        default:
            return std::nullopt;
    }
}

std::string UnlockViewModule::GetName() {
    return ViewsName::UnlockViewModule;
}

void UnlockViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void UnlockViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

// Falls back to 0 when OnCreate found no data module, so the handlers can ask for the level
// without testing the pointer. The value is read afresh on each call, which is why handlers copy
// it into a local before they close the view or start a purchase.
int UnlockViewModule::Level() const {
    return mUnlockData ? mUnlockData->CurrentLevelNumber : 0;
}
int UnlockViewModule::SmallLevel() const {
    return mUnlockData ? mUnlockData->SmallLevelNumber : -1;
}

engine::Ref<engine::GameObject> UnlockViewModule::OnCreate() {
    const auto pool = Views().GetViewPool();
    mGo = pool ? pool->m_UnlockView : engine::Ref<engine::GameObject>();
    // Without its root the screen returns an empty reference, and mGo stays empty, which
    // OnLanguageChange tests before it touches a label.
    if (!mGo) {
        Debuger::LogError("UnlockViewModule: the view pool has no unlock root");
        return {};
    }
    mWidgets = ModeWidgets(mGo);
    mUnlockData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(
        std::string(DataNames::UnlockDataModule));
    // A missing data module is logged but does not stop the creation; Level and SmallLevel then
    // answer with 0 and -1.
    if (!mUnlockData) Debuger::LogError("UnlockViewModule: no UnlockDataModule is registered");
    return mGo;
}

void UnlockViewModule::OnOpen() {
    mWidgets.Bind("btn_video", [this] { OnClickVideo(); });
    mWidgets.Bind("btn_unlock", [this] { OnClickUnlock(); });
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_buy", [this] { OnClickBuy(); });
    mWidgets.Bind("btn_unlock_tokens", [this] { OnClickTokens(); });

    const int level = Level();
    const Lock state = UnlockDataModule::GetLockState(level);
    // Only the TICKETS_BUY layout turns these three on, and the other layouts do not mention them.
    // They are hidden before Layout runs, so that an earlier tie-in opening cannot leave them on
    // screen for another level.
    for (const char* name : {"Ip_Content", "btn_Unlock_ip", "btn_video_try"}) mWidgets.Show(name, false);
    // Puts back the usual amount, since the TOKENS layout replaces it with X120. It has to come
    // before Layout, or it would overwrite that.
    mWidgets.Text("Label_x60", "X60");
    Layout(state);

    // The counters are reset before OnLanguageChange, which prints both of them: 10 goes into the
    // prepare text and 120 into the clock label.
    mClockShown = false;
    mPrepareCount = UnlockDataModule::CountDownTime;
    mClockSeconds = UnlockDataModule::CountDownTimeClock;
    mWidgets.Show("unlock_clock", false);
    Debuger::Log(
        "unlock m_Current_Level = " + std::to_string(mUnlockData ? mUnlockData->CurrentLevelIndex : 0) +
        " m_Current_Level_Number = " + std::to_string(level));

    OnLanguageChange();
    RefreshVideo();
    // Both earlier calls matter here. RefreshVideo has just set mVideoShown for this opening, and
    // OnLanguageChange has already written Label_prepare, which the offline text below replaces.
    if (!mVideoShown && !GameManager::HasInternet()) {
        // Offline without a video: the waiting clock, unless it is switched off.
        if (CloudUtils::Get_Cloud_Unlock_Clock_Show() != "0") {
            mClockShown = true;
            // Action 5 is reported when the clock starts, and RefreshClock reports action 4 when
            // it runs out.
            UnlockDataModule::ReportUnlock(level, 5);
            mWidgets.Show("unlock_clock", true);
            RefreshClock();
        }
        // Written whenever the player is offline without a video, even if the clock itself is
        // switched off.
        mWidgets.Text("Label_prepare", TextById(90));
    }
    Report(TabrelTable::ORVANTA_GAMES_UNLOCK, "level=" + std::to_string(level) + "&action=1");
}

// Switches and places the buttons for one lock state. Widgets keep their visibility from one call
// to the next, so a branch also hides the buttons it does not use. A new branch has to do the
// same, or the buttons of an earlier state stay visible. Whether the video button itself or its
// prepare sprite appears is left to RefreshVideo, which runs afterwards.
void UnlockViewModule::Layout(eLockState state) {
    const auto show = [this](std::initializer_list<const char*> names, bool active) {
        for (const char* name : names) mWidgets.Show(name, active);
    };
    switch (state) {
        case Lock::VIDEO_BUY:
            show({"btn_buy", "video", "Label_unlock_content"}, true);
            show({"btn_unlock_tokens", "btn_unlock"}, false);
            mWidgets.Place("btn_buy", {0, -260, 0});
            mWidgets.Place("video", {0, -180, 0});
            // The default branch sets the same two tints to other values, so each of these two
            // layouts overrides the colours the other one left behind.
            mWidgets.Tint("btn_video", {1, 1, 1, 0.78f});
            mWidgets.Tint("icon_video_bg", {0.15f, 0.25f, 0.41f, 1});
            // OnClickBuy picks its product through BuyProductOf as well, so the price shown and
            // the product bought belong together: 2004 for level 50 and 2006 for the others.
            mWidgets.Text("label_price", PriceOf(BuyProductOf(Level())));
            break;
        case Lock::VIDEO_TOKENS:
            show({"btn_unlock_tokens", "Label_unlock_content", "video"}, true);
            show({"btn_buy", "btn_unlock", "Label_unlock_content_tokens"}, false);
            mWidgets.Place("btn_buy", {0, -260, 0});
            mWidgets.Place("video", {0, 0, 0});
            mWidgets.Place("btn_unlock_tokens", {0, -440, 0});
            break;
        case Lock::TICKETS_BUY:
            show({"Ip_Content", "btn_Unlock_ip", "btn_video_try"}, true);
            show({"video", "btn_buy", "btn_unlock_tokens", "btn_unlock", "Label_unlock_content",
                  "unlock_clock"},
                 false);
            // These two taps are bound here and not in OnOpen, because this is the only layout
            // that shows their buttons.
            mWidgets.Bind("btn_Unlock_ip", [this] { OnClickIpBuy(); });
            mWidgets.Bind("btn_video_try", [this] { OnClickIpTry(); });
            // The group above has already shown the try button. It is taken away again where its
            // video scene is unsupported, which leaves the purchase as the only offer.
            if (!NativeUtils::IsSupportVideoScene(ADUtils::SCENE_IP_LEVEL_IMAGE))
                mWidgets.Show("btn_video_try", false);
            break;
        case Lock::TOKENS:
            show({"btn_unlock_tokens"}, true);
            show({"btn_buy", "btn_unlock", "Label_unlock_content", "video"}, false);
            mWidgets.Place("btn_unlock_tokens", {0, -350, 0});
            mWidgets.Text("Label_x60", "X120");
            mWidgets.Show("Label_unlock_content_tokens", shared::ClimbingTowerFourDataModule::IsFourPlayer());
            break;
        // Any state without a case of its own gets the layout with keys and video.
        default:
            show({"btn_unlock", "video", "Label_unlock_content"}, true);
            show({"btn_unlock_tokens", "btn_buy"}, false);
            mWidgets.Place("btn_buy", {0, -260, 0});
            mWidgets.Place("video", {0, 0, 0});
            mWidgets.Place("btn_unlock", {0, -440, 0});
            mWidgets.Tint("btn_video", {0.88f, 0.71f, 0.39f, 1});
            mWidgets.Tint("icon_video_bg", {1, 1, 1, 1});
            break;
    }
}

void UnlockViewModule::OnLanguageChange() {
    // Without a root there are no labels to write. OnOpen calls this method again, so a change of
    // language that came too early still shows at the next opening.
    if (!mGo) return;
    mWidgets.Text("Label_Unlock", TextById(105));
    mWidgets.Text("Label_Forever", CnText(13));
    mWidgets.Text("label_tokens", TextById(106));
    mWidgets.Text("Label_prepare", TextFormat::Format(TextById(114), {std::to_string(mPrepareCount)}));
    mWidgets.Text("Label_unlock_content", TextById(104));
    mWidgets.Text("Label_Titile_ip", TextById(464));
    mWidgets.Text("Label_unlock_content_tokens", TextById(530));
    mWidgets.Text("Label_physical_ip", TextById(465));
    mWidgets.Text("Label_heart_ip", TextById(466));
    mWidgets.Text("Label_shield_ip", TextById(467));
    mWidgets.Text("Label_Unlock_ip", TextById(354));
    // RefreshClock builds this label from the same two texts and the same counter; a change of the
    // format has to be made in both places.
    mWidgets.Text("label_counting_b", TextById(105) + " : " + std::to_string(mClockSeconds) + TextById(36));
    const Prop_unlock* row = UnlockDataModule::GetPropItem(Level());
    // The key price of the level, so a row with key 3 shows X3. A level without an unlock row
    // shows X0, which matches the cost OnClickUnlock charges.
    mWidgets.Text("Label_x3", "X" + std::to_string(row ? row->key : 0));
    // A level without a trial row leaves the price label as it was.
    if (const auto* trial = UnlockDataModule::GetIpLvModel(shared::LevelInformationDataModule::currentLevel))
        mWidgets.Text("label_price_ip", PriceOf(trial->product_id));
}

void UnlockViewModule::RefreshVideo() {
    const bool supported = NativeUtils::IsSupportVideoScene(ADUtils::SENCE_UNLOCK);
    // The ad is asked for only when the scene is supported. That gives three outcomes: an ad ready
    // shows the button, a supported scene without an ad shows the prepare sprite, and an
    // unsupported scene shows neither.
    const bool offered = supported && ADUtils::adCanShow(ADUtils::SENCE_UNLOCK, ADUtils::TYPE_AD_VIDEO);
    mWidgets.Show("btn_video", offered);
    mWidgets.Show("btn_video_prepare", !offered && supported);
    mVideoShown = offered;
}

void UnlockViewModule::RefreshClock() {
    // The clock is drawn at 120 on opening and once after each second, so the refresh that finds 0
    // comes after 120 waits.
    if (mClockSeconds < 1) {
        if (mClockShown) UnlockDataModule::ReportUnlock(Level(), 4);
        // No video was tapped on this path, so the flag is raised here to get past the guard in
        // UnlockLevel.
        mVideoRequested = true;
        UnlockLevel();
    } else {
        // The cast comes before the division, as whole numbers would give 0 for every value below
        // 120. With 60 seconds left the dial is filled to 0.5 and the needle stands at 0.5 * 360 +
        // 90 = 270 degrees; at the start it stands at 90.
        const float left = static_cast<float>(mClockSeconds) / UnlockDataModule::CountDownTimeClock;
        if (auto dial = mWidgets.Get<ui::Sprite>("charging")) dial->fillAmount = left;
        if (auto needle = mWidgets.Object("needle"))
            needle->transform()->SetLocalEulerAngles({0, 0, (1 - left) * 360 + 90});
        // OnClose destroys this same slot. A different slot here would let the clock run on after
        // the screen is closed and open the level from there.
        CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_UNLOCK_120, WaitClockSecond());
    }
    if (mWidgets.Has("label_counting_b"))
        mWidgets.Text("label_counting_b",
                      TextById(105) + " : " + std::to_string(mClockSeconds) + TextById(36));
}

// One link of the clock's chain: it waits, takes off a second, and hands back to RefreshClock,
// which starts the next link or unlocks. The count must drop before the refresh, since the refresh
// both draws it and tests it.
engine::Routine UnlockViewModule::WaitClockSecond() {
    co_await engine::Seconds{1.0f};
    --mClockSeconds;
    RefreshClock();
}

void UnlockViewModule::OnClickVideo() {
    const DateTime now = SystemClock::NowLocal();
    // Only accepted taps move mLastVideoClick, so repeated tapping does not prolong the wait. With
    // taps at 0, 3 and 6 seconds, the second is ignored and the third is accepted.
    if ((now - mLastVideoClick).TotalSeconds() < VideoClickSeconds) return;
    mLastVideoClick = now;
    // The reward can arrive inside showAd, so the flag comes first.
    mVideoRequested = true;
    ADUtils::showAd(ADUtils::SENCE_UNLOCK, ADUtils::TYPE_AD_VIDEO);
    Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=11&action=4&source=0");
}

void UnlockViewModule::Ads_Call_Success(int /*scene*/) {
    const int level = Level();
    // The flag is tested before UnlockLevel, which clears it.
    if (mVideoRequested) UnlockDataModule::ReportUnlock(level, 11);
    UnlockLevel();
    if (!SpeedModeDataModule::IsSpeedLevel(level)) return;
    // The mode chosen on the menu's centred card; Easy without one.
    const SpeedModeDataModule::ESpeedMode mode = CentredCardMode();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_SET_SPEED_MODE, mode));
    // The mode is also stored as the level's last played one, besides being announced by the
    // event.
    SpeedModeDataModule::SetLastPlaySpeedState(level, mode);
}

// Shares the unlock with a watched video but sends no action 11 report and sets no speed mode.
void UnlockViewModule::Ads_Call_Failure(int /*scene*/) {
    UnlockLevel();
}

// The common end of the video and the clock. The guard lets one request unlock once: the flag is
// cleared at the end, so a further callback for the same request returns at once. The level is
// read first and kept for every later step.
void UnlockViewModule::UnlockLevel() {
    if (!mVideoRequested) return;
    const int level = Level();
    // Closing comes first, and OnClose then cancels a clock that is still waiting.
    Views().CloseView(GetName());
    GameTools::EnterLevelInMenuImmediately(level, SmallLevel());
    // The moment of the unlock is kept per level, as UTC ticks in a string. It goes with the
    // temporary state set below, which by itself does not say when the 600 seconds began.
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_) + std::to_string(level),
        std::to_string(SystemClock::NowUtc().ticks));
    UnlockDataModule::SetLockState(level, Lock::VIDEO_TEMPORARY_UNLOCK);
    GrantBonusLives(level);
    mVideoRequested = false;
}

// Tops up a player with at most 4 lives, if the cloud switch is "1" and premium was not bought.
// With 0 lives the bonus is a flat 10. Otherwise it is 3 to 5 on top of what is left, so 2 lives
// and a bonus of 4 make 6, and the highest result is 4 + 5 = 9.
void UnlockViewModule::GrantBonusLives(int level) {
    if (CloudUtils::Get_Cloud_Unlock_Clock_Show() != "1" || PlayerProfiler::HavePurchasedPremium()) return;
    const int lives = PropUtil::Get_Ball();
    if (lives > 4) return;
    mRewardBallLevel = level;
    int bonus = 10;
    if (lives != 0) {
        // A fresh source of its own: the run's seeded source must not move.
        std::mt19937 fresh{std::random_device{}()};
        // The mask keeps the number non-negative as an int, so the remainder is 0, 1 or 2 and the
        // bonus 3, 4 or 5.
        bonus = static_cast<int>(fresh() & 0x7fffffffu) % 3 + 3;
    }
    const int count = lives == 0 ? 10 : lives + bonus;
    // Holds the bonus alone and not the new total, which goes to Set_Ball.
    mRewardBallCount = bonus;
    Report(TabrelTable::ORVANTA_GAMES_UNLOCKBONUS,
           TextFormat::Format("level={0}&leftballs={1}&bonusballs={2}",
                              {std::to_string(level), std::to_string(lives), std::to_string(bonus)}));
    PropUtil::Set_Ball(count);
}

void UnlockViewModule::OnClickUnlock() {
    const int level = Level();
    const Prop_unlock* row = UnlockDataModule::GetPropItem(level);
    // A level without a row costs 0 keys, so the test below passes for it with any stock of keys
    // from 0 up.
    const int cost = row ? row->key : 0;
    const int keys = PropUtil::Get_YaoShi();
    if (keys >= cost) {
        // The state and the keys are both written before the level is entered. With 5 keys and a
        // cost of 3, 2 remain.
        UnlockDataModule::SetLockState(level, Lock::UNLOCK);
        PropUtil::Set_YaoShi(keys - cost);
        Views().CloseView(GetName());
        GameTools::EnterLevelInMenuByState(level, SmallLevel());
        Report(TabrelTable::ORVANTA_GAMES_UNLOCK, "level=" + std::to_string(level) + "&action=3");
        return;
    }
    ViewTools::ShowYesOrNoDialog(
        TextById(108), TextById(164), TextById(30), [] { Views().OpenView(ViewsName::ShoppingViewModule); },
        [] {}, false, false);
}

void UnlockViewModule::OnClickTokens() {
    const int level = Level();
    const auto goods = DiamondGoodsOf(level);
    // A level without diamond goods ignores the tap.
    if (!goods) return;
    Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
        *goods,
        [this, level](int) {
            Views().CloseView(GetName());
            // The success view is opened last, after the call and the level it works with are in
            // place. The call captures only the level number, so it does not depend on this
            // screen, which is closed by then.
            BuyDiamondDataModule::PlayNowCall = [level] {
                GameTools::EnterLevelInMenuImmediately(level, -1);
                const auto mode = SpeedModeDataModule::IsSpeedLevel(level)
                                      ? SpeedModeDataModule::GetUnlockSpeedState(level)
                                      : SpeedModeDataModule::ESpeedMode::Normal;
                Singleton<EventSystem>::GetSingleton().DispatchEvent(
                    EventObject(LocalMessageType::CC_SET_SPEED_MODE, mode));
            };
            BuyDiamondDataModule::m_boughtLevel = level;
            Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
        },
        [](int) { Views().OpenView(ViewsName::BuyDiamondViewModule); });
}

void UnlockViewModule::OnClickBuy() {
    const int level = Level();
    // The overlay covers the wait for the store, so both callbacks below have to close it.
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(BuyProductOf(level)),
        [this, level](const Prop_product&) {
            Views().CloseView(ViewsName::ProcessViewModule);
            Views().CloseView(GetName());
            GameTools::EnterLevelInMenuImmediately(level, -1);
        },
        [](int) {
            Views().CloseView(ViewsName::ProcessViewModule);
            Report(TabrelTable::ORVANTA_GAMES_NEIGOU,
                   "scenes=97&action=4&purchaseTime=0&purchasetoken=0&signature=0");
        });
    Report(TabrelTable::ORVANTA_GAMES_NEIGOU,
           "scenes=97&action=2&purchaseTime=0&purchasetoken=0&signature=0");
}

void UnlockViewModule::OnClickIpBuy() {
    // The tie-in handlers take the level from here and not from Level(), as the trial price in
    // OnLanguageChange does.
    const int level = shared::LevelInformationDataModule::currentLevel;
    // The checks come before the overlay: a failed one leaves nothing open.
    const Prop_unlock* row = UnlockDataModule::GetPropItem(level);
    if (!row || row->unlock_prop == -1) {
        Debuger::LogError("UnlockViewModule.OnClickIpBuy: the unlock row of level " + std::to_string(level) +
                          (row ? " names no product (unlock_prop -1)" : " is missing") +
                          "; nothing is bought");
        return;
    }
    const Prop_product* product = IAPManager::getProductInfo(row->unlock_prop);
    if (!product) {
        Debuger::LogError("IAPManager.getProductInfo: no product " + std::to_string(row->unlock_prop) +
                          " for level " + std::to_string(level) + "; nothing is bought");
        return;
    }
    // Opened only once the product is known, because nothing but the purchase callbacks closes it.
    Views().OpenView(ViewsName::ProcessViewModule);
    Report(TabrelTable::ORVANTA_GAMES_NEIGOU, "scenes=" + std::to_string(product->sence) +
                                                  "&action=2&purchaseTime=0&purchasetoken=0&signature=0");
    IAPManager::PurchaseProduct(
        product,
        [this, level](const Prop_product& bought) {
            Views().CloseView(ViewsName::ProcessViewModule);
            // Only product 15 and the ids 2000 to 3000, both ends included, lead on into the
            // level. Any other product just closes the overlay.
            if (bought.id != 15 && (bought.id < 2000 || bought.id > 3000)) return;
            auto& states = Singleton<StateContainer>::GetSingleton();
            if (states.Equals(StatesNames::Menu)) {
                GameTools::EnterLevelInMenuImmediately(level, -1);
                Views().CloseView(GetName());
            } else if (states.Equals(StatesNames::Game)) {
                // From a running game, the event goes out and all views are closed before the next
                // level is entered. In the menu, closing this one view is enough. In any other
                // state the level is not entered from here.
                Singleton<EventSystem>::GetSingleton().DispatchEvent(
                    EventObject(LocalMessageType::CC_ENTER_SPECITAL_LEVEL));
                Views().CloseAllView();
                GameTools::EnterLevelInGame(level, -1);
            }
        },
        [](int) {
            Views().CloseView(ViewsName::ProcessViewModule);
            Report(TabrelTable::ORVANTA_GAMES_NEIGOU,
                   "scenes=105&action=4&purchaseTime=0&purchasetoken=0&signature=0");
        });
}

void UnlockViewModule::OnClickIpTry() {
    // Enough tickets lead straight into the level; otherwise the ticket view opens on top and this
    // screen is not closed. The handler itself subtracts no ticket.
    if (UnlockDataModule::IsPlayBooksEnough()) {
        Views().CloseAllView();
        GameTools::EnterLevelInMenuImmediately(shared::LevelInformationDataModule::currentLevel, -1);
        return;
    }
    Views().OpenView(ViewsName::GetPlayBookViewModule);
}

void UnlockViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void UnlockViewModule::OnClose() {
    // Stops a pending clock second, which would otherwise go on counting and unlock the level
    // after the player had left.
    CoroutineManager::DestroyCoroutine(
        {Slot::WAIT_FOR_SHOPPING_ADS, Slot::WAIT_FOR_UNLOCK, Slot::WAIT_FOR_UNLOCK_120});
    // Reported only for an opening that really offered the video, as mVideoShown still holds what
    // RefreshVideo found.
    if (mWidgets.Has("btn_video") && mVideoShown) {
        Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=11&action=1&source=0");
        mWidgets.Show("unlock_clock", false);
    }
}

}  // namespace game
