/*
 * Runs the shop screen and the daily allowance of free-shield videos. OnCreate binds the widgets
 * and keeps their name map, which OnOpen uses to refresh the cards, the diamond count and the
 * video label. The allowance lives in PlayerPrefences as a day stamp and a count, and
 * getCanShowShieldAd must run before the count is read, because it does the refill on a new day.
 * Payments arrive later through callbacks, possibly after the shop has closed, so those check that
 * it is open before redrawing.
 */
#include "screens/store/ShoppingViewModule.h"

#include "config/LanguageManager.h"
#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/PropsShield.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/DiamondPackCards.h"
#include "screens/store/StoreScreen.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;

std::string Today() {
    return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
}

int ShieldVideosPerDay() {
    // The default covers a missing remote value; a value that is not an integer is logged and
    // replaced by the same default. A parsed number is used as it is, even 0 or below, which
    // leaves no videos for the day.
    const std::string text = CloudUtils::GameCloudValue(
        "key_result_shield_ad_time", std::to_string(ShoppingViewModule::kShieldVideosPerDay));
    if (const auto parsed = engine::text::ParseInt(text)) return *parsed;
    Debuger::LogError("ShoppingViewModule: key_result_shield_ad_time \"" + text + "\" is not an integer");
    return ShoppingViewModule::kShieldVideosPerDay;
}
}  // namespace

bool ShoppingViewModule::getCanShowShieldAd() {
    const std::string stampKey = EncodeConfig::KeyName(Key::key_show_shield_ad);
    const std::string countKey = EncodeConfig::KeyName(Key::key_show_shield_ad_count);
    const std::string today = Today();
    // Any difference from today's date refills, so a clock set back does too. With a remote value
    // of 5, the first call of a day stores 5 and answers true; later calls that day leave the
    // count alone.
    if (PlayerPrefences::GetString(stampKey, "") != today) {
        PlayerPrefences::SetString(stampKey, today);
        PlayerPrefences::SetInt(countKey, ShieldVideosPerDay());
    }
    return PlayerPrefences::GetInt(countKey, 0) > 0;
}

std::string ShoppingViewModule::GetName() {
    return ViewsName::ShoppingViewModule;
}

void ShoppingViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_SHOP_LOCATE, this);
}

void ShoppingViewModule::HandleEvent(const EventObject& event) {
    const bool open = Views().IsOpened(GetName());
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            if (open && m_root) OnLanguageChange();
            break;
        case LocalMessageType::CC_SHOP_LOCATE:
            // Kept even while the shop is closed; an event without an item leaves the last one in
            // place.
            if (const int* item = event.GetPayload<int>()) m_locateItem = *item;
            break;
        default:
            break;
    }
}

engine::Ref<engine::GameObject> ShoppingViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "ShoppingUI");
    m_root = built.root;
    m_objects = built.objects;
    const auto& objects = m_objects;
    DiamondPackCards::Bind(objects, [this](int productId) {
        // The inner callback runs when the purchase completes, by which time the player may have
        // left the shop.
        DiamondPackCards::Buy(productId, [this](const Prop_product&) {
            if (Views().IsOpened(GetName())) RefreshDiamonds();
        });
    });
    m_shieldVideoLabel = StoreScreen::Find<ui::Label>(objects, "label_shield_video");
    StoreScreen::OnClick(objects, "btn_role_frag", [this] { OnClickOpenRoleFragView(); });
    StoreScreen::OnClick(objects, "btn_shield_video", [this] { OnClickShieldVideo(); });
    StoreScreen::OnClick(objects, "btn_diamond", [this] { OnClickOpenDiamondShop(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { OnClickClose(); });
    return m_root;
}

void ShoppingViewModule::OnOpen() {
    // Reads the tab flag, so the flag must be set before the shop is opened.
    if (auto close = StoreScreen::Object(m_objects, "btn_close")) ViewTools::SetActive(close, !m_isTabOpen);
    DiamondPackCards::Show(m_objects);
    RefreshDiamonds();
    OnLanguageChange();
}

void ShoppingViewModule::RefreshDiamonds() {
    if (auto held = StoreScreen::Find<ui::Label>(m_objects, "label_diamond"))
        held->SetText(std::to_string(PropUtil::Get_Diamond()));
}

void ShoppingViewModule::OnClose() {
    // Without this reset, a later opening as a separate screen would have no close button.
    m_isTabOpen = false;
}

void ShoppingViewModule::OnLanguageChange() {
    RefreshShieldVideo();
}

void ShoppingViewModule::RefreshShieldVideo() {
    if (!m_shieldVideoLabel) return;
    // Called for its refill, not its answer: if the day has changed, the label would otherwise
    // show yesterday's remainder.
    getCanShowShieldAd();
    const int left = PlayerPrefences::GetInt(EncodeConfig::KeyName(Key::key_show_shield_ad_count), 0);
    // A count below zero is shown as 0.
    m_shieldVideoLabel->SetText(TextFormat::Format(
        Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(kVideosLeftText, "", "ShoppingViewModule: "),
        {std::to_string(std::max(left, 0))}));
}

void ShoppingViewModule::OnClickOpenRoleFragView() {
    using RoleFrag = shared::RoleFragCollectDataModule;
    // Sent before the page opens, as it carries the page's origin and the role to show first.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                    RoleFrag::OpenRolePageData{RoleFrag::EOpenType::ShoppingUI, kRolePageBall}));
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
}

void ShoppingViewModule::OnClickShieldVideo() {
    // The allowance is checked again at the tap, since the label may be from before midnight or
    // from before the last video was used.
    if (!getCanShowShieldAd()) return;
    ADUtils::NewShowAd(kShieldVideoScene, ADUtils::TYPE_AD_VIDEO, -1);
}

void ShoppingViewModule::OnClickOpenDiamondShop() {
    Views().OpenView(ViewsName::BuyDiamondViewModule);
}

void ShoppingViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void ShoppingViewModule::Ads_Call_Success(int scene) {
    if (scene != kShieldVideoScene) return;
    // The reward is given whether or not the shop is still open; only the label depends on that.
    // It comes first so that the label is drawn from the count after the reward.
    PropsShield::ShieldVideoCallback(true);
    if (Views().IsOpened(GetName())) RefreshShieldVideo();
}

}  // namespace game
