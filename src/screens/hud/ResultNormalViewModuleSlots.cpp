// The slots of the main result screen's recommendation list: what each kind
// shows (picture, title, explanation, caption, colours, badges, count-downs)
// and what a tap on it does.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ball/BallManager.h"
#include "config/ConfigTables.h"
#include "config/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/media/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "screens/hud/ResultScreenTools.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/LoginViewModuleShared.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"
#include "widgets/TweenTime.h"

namespace game {

namespace {
using HudWidgets::SetText;
using HudWidgets::Show;
using ResultScreenTools::Events;
using ResultScreenTools::ReportAds;
using ResultScreenTools::ReportResult;
using ResultScreenTools::Text;
using Item = ResultNormalViewModule::eRecommendItem;
using Key = EncodeConfig::Key;
using Tab = shared::LogoView::TabNames;
using Type = LocalMessageType;
using RolePage = shared::RoleFragCollectDataModule;

// Product ids are what the shop is asked for; item ids are what a paid product carries in prop_id.
// The two revive package constants are both 10 but belong to different number ranges, so neither
// may stand in for the other.
constexpr int kInfiniteBallProduct = 14;
constexpr int kRevivePackageProduct = 10;
constexpr int kRevivePackageItem = 10;
constexpr int kPremiumItem = 2;
constexpr int kRecommendPlays = 10;
constexpr int kMaxRewardCount = 3;
constexpr int kSaleDays = 3;
// A world's name has the text id 10000 plus the world's number: world 12 reads text 10012.
constexpr int kWorldNameText = 10000;
constexpr const char* kSmallLevelIcon = "Icon/smallactiv";
constexpr const char* kOpenBoxIcon = "Icon/red_box_open";

// A key with nothing stored falls back on the default "0", which parses and logs nothing. Text
// that is present but not a number is logged and counts as 0, so callers need no error path of
// their own.
int StoredInt(Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "0");
    const auto value = engine::text::ParseInt(text);
    if (!value)
        engine::Log::Error("ResultNormalViewModule: the stored \"" + text +
                           "\" is not a whole number; read as 0");
    return value.value_or(0);
}

// The caption button's colours: the default and hover colours are one, the
// pressed and disabled colours another.
struct ButtonStyle {
    engine::Color normal, pressed;
};
// Scales 0 to 255 channels to the engine's 0 to 1 and makes the colour opaque: 67 becomes about
// 0.263. Nothing is clamped, so the arguments must stay in range.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1};
}
// Gold goes to the video offers, the mystic gift and the sale, grey to the Level slot, and blue to
// the other kinds that are filled.
constexpr ButtonStyle kGold{Rgb(242, 189, 88), Rgb(181, 141, 66)};
constexpr ButtonStyle kBlue{Rgb(67, 208, 245), Rgb(57, 152, 196)};
constexpr ButtonStyle kGrey{Rgb(237, 237, 237), Rgb(201, 221, 225)};

// A slot's named parts.
struct Slot {
    // The map of named parts is built here once and every lookup reads it, so a function that
    // needs several parts should keep one Slot.
    explicit Slot(const engine::Ref<engine::GameObject>& go)
        : objects(ViewTools::CollectAllGameObjects(go)) {}
    engine::Ref<engine::GameObject> Object(std::string_view name) const {
        return ViewTools::GetObjectOf(objects, name);
    }
    template <class T>
    engine::Ref<T> Get(std::string_view name) const {
        return ViewTools::GetComponentOf<T>(objects, name);
    }
    engine::Ref<ui::Label> Label(std::string_view name) const { return Get<ui::Label>(name); }
    // Shows the named sprite with a picture of the atlas.
    void Picture(std::string_view name, const std::string& spriteName) const {
        if (auto sprite = Get<ui::Sprite>(name)) {
            sprite->spriteName = spriteName;
            Show(sprite, true);
        }
    }
    // Shows the slot's texture, loaded from the resources.
    void Texture(const std::string& path) const {
        // The texture has one fixed part, while Picture takes a name. SetRecommendItem hides both
        // kinds of picture first, so the one a kind sets does not share the slot with an earlier
        // one.
        if (auto texture = Get<ui::TextureWidget>("texture_goods")) {
            texture->mainTexture = ResourcesManager::Load<engine::Texture>(path);
            Show(texture, true);
        }
    }
    // Showing the label matters as much as the text: SetRecommendItem has just hidden label_num,
    // label_normal and label_video, and a bare SetText would leave them unseen.
    void Caption(std::string_view name, const std::string& text) const {
        const auto label = Label(name);
        Show(label, true);
        SetText(label, text);
    }
    void Style(const ButtonStyle& style) const {
        const auto button = Get<ui::Button>("btn_item");
        if (!button) return;
        button->SetDefaultColor(style.normal);
        button->hover = style.normal;
        button->pressed = style.pressed;
        button->disabledColor = style.pressed;
    }
    ViewTools::GameObjectsByName objects;
};

// Switching off the collider keeps further taps from reaching the button, and disabling the widget
// gives it the disabled colour that Style set. Either component may be absent.
void DisableButton(const engine::Ref<engine::GameObject>& button) {
    if (!button) return;
    if (auto collider = button->GetComponent<engine::BoxCollider>()) collider->enabled = false;
    if (auto widget = button->GetComponent<ui::Button>()) widget->SetIsEnabled(false);
}

// An unknown product gives an empty text, so its slot is still filled, with a blank caption.
std::string PriceOf(int productId) {
    const auto* product = IAPManager::getProductInfo(productId);
    return product ? IAPManager::GetProductPrice(*product) : std::string();
}

// The page's type and ball go out in an event before the view is opened, so a listener has them by
// the time the page appears. The small result video is hidden after that.
void OpenRolePage(RolePage::EOpenType type, int ballType) {
    RolePage::OpenRolePageData data(type, ballType);
    Events().DispatchEvent(EventObject(Type::CC_OPEN_SELECT_ROLE_PAGE, data));
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
    ADUtils::hideResultSmallVideo();
}
}  // namespace

// ---- filling a slot ----

void ResultNormalViewModule::SetRecommendItem(const engine::Ref<engine::GameObject>& go, eRecommendItem tag) {
    // Filling has two steps: the optional parts are hidden and the shared helpers prepared, then
    // the case for the kind shows what it needs and binds its tap. A part in the hidden list stays
    // hidden unless the case shows it. A null slot is ignored.
    if (!go) return;
    const Slot slot(go);
    // 1. The neutral slot.
    for (const char* name : {"sprite_goods", "texture_goods", "sprite_ball", "sprite_free", "sprite_ad",
                             "sprite_no_ad", "sprite_infinite", "label_num", "label_normal", "label_video"})
        Show(slot.Object(name), false);
    const auto button = slot.Object("btn_item");
    // Assigning onClick replaces the handler an earlier kind left on the button. The closure keeps
    // a reference to the button but only a plain pointer to the module, so the module has to
    // outlive any tap.
    auto bind = [&](void (ResultNormalViewModule::*handler)(const engine::Ref<engine::GameObject>&)) {
        if (button)
            ui::Listener::Get(button)->onClick = [this, handler, button] { (this->*handler)(button); };
    };
    const auto title = slot.Label("label_title");
    const auto explain = slot.Label("label_explain");
    auto texts = [&](int titleId, int explainId) {
        SetText(title, Text(titleId));
        SetText(explain, Text(explainId));
    };
    auto count = [&](const char* text) { slot.Caption("label_num", text); };
    // The badge and gain animation the rewards play on the slot.
    struct Badge {
        // A kind copies these into its own members, because the gain is played later, when the
        // reward or the purchase arrives and this function has long returned.
        engine::Ref<engine::GameObject> corner;
        engine::Ref<ui::Label> label;
        engine::Ref<ui::TweenGroupPlayer> sprite, labelGroup;
    };
    // Besides collecting the parts, this shows the corner icon, so it should be called just for
    // kinds that carry a badge.
    auto badge = [&] {
        Show(slot.Object("corner_icon"), true);
        return Badge{slot.Object("corner_icon"), slot.Label("label_add"),
                     slot.Get<ui::TweenGroupPlayer>("pt_sprite_add"),
                     slot.Get<ui::TweenGroupPlayer>("pt_label_add")};
    };
    const auto& roles = RolePage::mDicMessage;
    // Looks the type up without inserting it. A type the dictionary lacks gives a default message,
    // so the slot is filled with that message's blank values.
    auto roleOf = [&](int type) {
        const auto found = roles.find(type);
        return found != roles.end() ? found->second : RolePage::BallMessage{};
    };

    // The two video slots: free by video, gold, and the gain animation the
    // reward plays kept with the button.
    auto videoSlot = [&](void (ResultNormalViewModule::*handler)(const engine::Ref<engine::GameObject>&),
                         const char* picture, const char* items, int titleId, int explainId,
                         engine::Ref<engine::GameObject>& corner, engine::Ref<ui::Label>& gain,
                         engine::Ref<ui::TweenGroupPlayer>& sprite,
                         engine::Ref<ui::TweenGroupPlayer>& labelGroup,
                         engine::Ref<engine::GameObject>& keptButton) {
        bind(handler);
        slot.Picture("sprite_goods", picture);
        Show(slot.Object("sprite_free"), true);
        count(items);
        texts(titleId, explainId);
        // The caption goes to label_video; label_normal, which the other kinds use, stays hidden
        // from the reset.
        slot.Caption("label_video", Text(262));
        slot.Style(kGold);
        const Badge b = badge();
        // The five targets are references to members of the module, so filling a slot of this kind
        // again points them at the new slot's parts.
        corner = b.corner;
        gain = b.label;
        sprite = b.sprite;
        labelGroup = b.labelGroup;
        keptButton = button;
    };

    // 2. By kind.
    switch (tag) {
        case Item::ShieldAd:
            videoSlot(&ResultNormalViewModule::OnClickRecommendShield, "shield_1", "x1", 84, 88,
                      mCornerContainerShield, mLabelAddShield, mPTSpriteShield, mPTLabelShield, mBtnShield);
            // Each result report keeps its kind's scenes number and changes the action: 2 when the
            // slot is filled, 3 on a tap, 4 after a successful purchase. The infinite ball thus
            // sends 53 with 2, 3 and 4. Filling a slot again sends the first report again.
            ReportResult("scenes=2&action=2&level=199");
            ReportAds("scenes=10&action=1&source=0");
            break;
        case Item::ReviveAd:
            videoSlot(&ResultNormalViewModule::OnClickRecommendRevive, "fuhuo", "x2", 214, 215,
                      mCornerContainerRevive, mLabelAddRevive, mPTSpriteRevive, mPTLabelRevive, mBtnRevive);
            ReportResult("scenes=5&action=2&level=199");
            ReportAds("scenes=52&action=1&source=0");
            break;
        case Item::InfiniteBall:
            bind(&ResultNormalViewModule::OnClickPurchaseInfiniteBall);
            slot.Picture("sprite_goods", "ball_1");
            Show(slot.Object("sprite_infinite"), true);
            texts(289, 296);
            // When the native side answers true, the slot keeps its title and loses its
            // explanation.
            if (NativeUtils::Call_bool("isRemoveAdText")) Show(explain, false);
            slot.Caption("label_normal", PriceOf(kInfiniteBallProduct));
            slot.Style(kBlue);
            ReportResult("scenes=53&action=2&level=199");
            break;
        case Item::RevivePackage: {
            bind(&ResultNormalViewModule::OnClickPurchase99Revive);
            slot.Picture("sprite_goods", "fuhuo");
            count("x99");
            texts(297, 298);
            slot.Caption("label_normal", PriceOf(kRevivePackageProduct));
            slot.Style(kBlue);
            // Kept for PayProductSuccess, which hides the corner and plays the two groups once the
            // package is paid.
            const Badge b = badge();
            mCornerContainer99Revive = b.corner;
            mLabelAdd99Revive = b.label;
            mPTSprite99Revive = b.sprite;
            mPTLabel99Revive = b.labelGroup;
            ReportResult("scenes=54&action=2&level=199");
            break;
        }
        case Item::Role:
            // With 20 balls in the sorted list, the picture is that of role type 21. If there is
            // no such type, the default message from roleOf supplies the name.
            bind(&ResultNormalViewModule::OnClickRecommendRole);
            // The role after the last of the sorted list.
            slot.Picture("sprite_ball",
                         roleOf(static_cast<int>(BallManager::GetBallsSortetList().size()) + 1).RoleName());
            texts(241, 299);
            slot.Caption("label_normal", Text(275));
            slot.Style(kBlue);
            break;
        case Item::Level:
            bind(&ResultNormalViewModule::OnClickRecommendLevel);
            // Without data the texture stays hidden, while the texts, the caption and the tap
            // still work.
            if (mData) slot.Texture(mData->mRecommendLevelIconPath);
            texts(10094, 186);
            slot.Caption("label_normal", Text(162));
            slot.Style(kGrey);
            break;
        case Item::MysticGift:
            bind(&ResultNormalViewModule::OnClickRecommendMysticGift);
            slot.Picture("sprite_goods", "mysticgift");
            texts(300, 301);
            slot.Caption("label_normal", Text(262));
            slot.Style(kGold);
            break;
        case Item::RoleTry: {
            bind(&ResultNormalViewModule::OnClickRecommendRoleTry);
            // mTriedType has to be chosen before the slot is filled. The tap stores the same
            // member as the current ball, so the role shown is the one tried as long as it does
            // not change in between.
            const auto role = roleOf(static_cast<int>(mTriedType));
            slot.Picture("sprite_ball", role.RoleName());
            texts(role.TitleID(), 288);
            slot.Caption("label_normal", Text(258));
            slot.Style(kBlue);
            break;
        }
        case Item::RecommendLevel:
            // No bind here: the block chooses the tap handler itself, because it depends on the
            // number of plays.
            SetRecommendLevelBlock(go);
            slot.Style(kBlue);
            break;
        case Item::ReceiveRoleFrag:
            bind(&ResultNormalViewModule::OnClickReceiveRoleFrag);
            if (mData) slot.Texture(mData->mRecommendReceiveRoleFragPath);
            // The number shown is the one waiting when the slot is filled; the tap reads it afresh
            // before adding it.
            SetText(title,
                    TextFormat::Format(Text(310), {std::to_string(RolePage::CanReceivedRoleFragNum())}));
            Show(explain, false);
            slot.Caption("label_normal", Text(262));
            slot.Style(kBlue);
            break;
        case Item::SaleLevels:
            bind(&ResultNormalViewModule::OnClickSaleLevels);
            if (mData) slot.Texture(mData->mRecommendLevelNewClosePath);
            SetText(title, Text(382));
            Show(explain, false);
            Show(slot.Object("sprite_time"), true);
            SetText(slot.Label("label_sale"), Text(385));
            slot.Caption("label_normal", Text(275));
            slot.Style(kGold);
            SetSaleCountDown(go);
            break;
        case Item::SmallLevel:
            bind(&ResultNormalViewModule::OnClickSmallLevel);
            // Unlike the Level slot, this one has a built-in picture, so it shows an icon even
            // without data.
            slot.Texture(mData ? mData->mRecommendSmallLevel : std::string(kSmallLevelIcon));
            texts(541, 372);
            slot.Caption("label_normal", Text(275));
            slot.Style(kBlue);
            break;
        // These kinds get no content here: the slot stays as the reset left it, and no tap is
        // bound.
        case Item::InnerPush:
        case Item::RoleFrag:
        case Item::RoleTime:
        case Item::NativeAd:
        case Item::ClimbTower:
            break;
    }
}

// Draws one of two states from the stored play count. At 7 plays it shows "7/10", a bar filled to
// 0.7 and a tap that leads to the level. From 10 plays on it shows the open box, and the tap takes
// the gift.
void ResultNormalViewModule::SetRecommendLevelBlock(const engine::Ref<engine::GameObject>& go) {
    const Slot slot(go);
    const int world = StoredInt(Key::KEY_CURRENT_RECOMMEND_LEVEL);
    const int plays = StoredInt(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM);
    SetText(slot.Label("label_title_level"), TextFormat::Format(Text(340), {Text(kWorldNameText + world)}));
    SetText(slot.Label("label_explain_level"), Text(341));
    // The 10 is written into this format as well as into kRecommendPlays; a new limit has to
    // change both.
    SetText(slot.Label("label_level_num"), TextFormat::Format("{0}/10", {std::to_string(plays)}));
    if (auto bar = slot.Get<ui::Sprite>("sprite_progress_front_level"))
        bar->fillAmount = static_cast<float>(plays) / static_cast<float>(kRecommendPlays);
    // The level block has its own title label, so the common one gives way to it.
    Show(slot.Label("label_title"), false);
    Show(slot.Object("level_container"), true);
    const bool ready = plays >= kRecommendPlays;
    slot.Caption("label_normal", Text(ready ? 262 : 162));
    slot.Texture(ready ? std::string(kOpenBoxIcon)
                       : (mData ? mData->mRecommendLevelNewClosePath : std::string()));
    // The handler is fixed when the slot is filled. A slot drawn at 9 plays keeps leading to the
    // level until it is filled again.
    if (const auto button = slot.Object("btn_item")) {
        if (ready)
            ui::Listener::Get(button)->onClick = [this, button] { OnClickRecommendLevelNewGift(button); };
        else
            ui::Listener::Get(button)->onClick = [this, button] { OnClickRecommendLevelNew(button); };
    }
}

// The sale ends 72 hours after the stored first showing, not after this call, so opening the
// screen again does not prolong it: first shown on Monday at 10:00, it ends on Thursday at 10:00.
void ResultNormalViewModule::SetSaleCountDown(const engine::Ref<engine::GameObject>& go) {
    const auto label = Slot(go).Label("label_time");
    if (!label) return;
    const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_FIRST_SHOW_QUENNARD_SALE_TIME, "");
    const auto start = DateTimeTool::StringToDateTime(stored, DateTimeTool::DefaultPattern);
    // With no readable start there is no end to count to, so no count-down is set up and the slot
    // stays as filled.
    if (!start) return;
    // A count-down already on the label is reused; adding another on each refill would leave two
    // writing one text.
    auto countDown = label->gameObject()->GetComponent<TweenTime>();
    if (!countDown) countDown = label->gameObject()->AddComponent<TweenTime>();
    countDown->m_startTime = *start;
    countDown->m_endTime = *start + TimeSpan::FromHours(24 * kSaleDays);
    // When the time runs out with the screen still open, the offer leaves the list by itself.
    countDown->onFinished = [this] { RemoveRecommendItem(Item::SaleLevels); };
    // Switched on after the times and the finish handler are set, which also restarts a reused
    // component that had been switched off.
    countDown->enabled = true;
}

// ---- taps ----

void ResultNormalViewModule::OnClickRecommendShield(const engine::Ref<engine::GameObject>& go) {
    // Offline the tap does nothing and the handler stays, so the player can try again later.
    if (!GameManager::HasInternet()) return;
    // Cleared before the video is requested, so a second tap cannot request another. The argument
    // refers to the button held by the very closure being cleared, so nothing below this line may
    // use it.
    if (go) ui::Listener::Get(go)->onClick = nullptr;
    ReportResult("scenes=2&action=3&level=199");
    ReportAds("scenes=10&action=4&source=0");
    ADUtils::showAd(ADUtils::SCENCE_RESULT_SHIED, ADUtils::TYPE_AD_VIDEO);
}

void ResultNormalViewModule::OnClickRecommendRevive(const engine::Ref<engine::GameObject>& go) {
    if (!GameManager::HasInternet()) return;
    if (go) ui::Listener::Get(go)->onClick = nullptr;
    ReportResult("scenes=5&action=3&level=199");
    ReportAds("scenes=52&action=4&source=0");
    // No revive is added here: this only asks for the video, and the scene constant tells it from
    // the shield's.
    ADUtils::showAd(ADUtils::SCENCE_RESULT_FUHUO_2, ADUtils::TYPE_AD_VIDEO);
}

void ResultNormalViewModule::OnClickPurchaseInfiniteBall(const engine::Ref<engine::GameObject>& /*go*/) {
    // The waiting view opens before the purchase starts, because both callbacks close it. In the
    // other order, a callback that came at once would close nothing and the view would stay up.
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kInfiniteBallProduct),
        [this](const Prop_product& product) { PayProductSuccess(product); },
        [this](int response) { PayInfiniteFailed(response); });
    ReportResult("scenes=53&action=3&level=199");
}

void ResultNormalViewModule::OnClickPurchase99Revive(const engine::Ref<engine::GameObject>& /*go*/) {
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kRevivePackageProduct),
        [this](const Prop_product& product) { PayProductSuccess(product); },
        [this](int response) { Pay99ReviveFailed(response); });
    ReportResult("scenes=54&action=3&level=199");
}

// Plays the screen's reaction to a payment and reports it; no item is added to the player's stock
// here. The waiting view is closed for any product, including one that neither branch knows.
void ResultNormalViewModule::PayProductSuccess(const Prop_product& product) {
    if (product.prop_id == kRevivePackageItem) {
        Show(mCornerContainer99Revive, false);
        Show(mLabelAdd99Revive, true);
        SetText(mLabelAdd99Revive, "+99");
        for (const auto& group : {mPTSprite99Revive, mPTLabel99Revive}) {
            if (!group) continue;
            // Starts the animation from its beginning, so buying a second package plays the gain
            // in full again.
            group->resetOnPlay = true;
            group->Play(true);
        }
        if (mPTLabel99Revive)
            mPTLabel99Revive->onFinished.AddOnce([this, label = mLabelAdd99Revive] {
                if (IsOpen()) Show(label, false);
            });
        ReportResult("scenes=54&action=4&level=199");
    } else if (product.prop_id == kPremiumItem) {
        ReportResult("scenes=53&action=4&level=199");
    }
    Views().CloseView(ViewsName::ProcessViewModule);
}

// The response code is not used: a failed or cancelled purchase just closes the waiting view, and
// the slot keeps its handler for another try.
void ResultNormalViewModule::PayInfiniteFailed(int /*response*/) {
    Views().CloseView(ViewsName::ProcessViewModule);
}

void ResultNormalViewModule::Pay99ReviveFailed(int /*response*/) {
    Views().CloseView(ViewsName::ProcessViewModule);
}

void ResultNormalViewModule::OnClickRecommendRole(const engine::Ref<engine::GameObject>& /*go*/) {
    ReportResult("scenes=6&action=3&level=199");
    OpenRolePage(RolePage::EOpenType::ResultUI, static_cast<int>(shared::BallManager::BallType::FootBall));
}

// Leads to the recommended world inside its level set if a set lists it, otherwise through the
// ordinary level selection.
void ResultNormalViewModule::OnClickRecommendLevel(const engine::Ref<engine::GameObject>& /*go*/) {
    using Sets = shared::LevelSetDataModule;
    ReportResult("scenes=3&action=3&level=" + std::to_string(mData ? mData->mRecommendLevelNum : 0));
    Views().CloseAllView();
    // The world's place in its set: the last entry that lists it.
    std::optional<int> index;
    // There is no early exit, so a later match overwrites an earlier one. The index counts within
    // the matching set, not across all of them.
    for (const auto& set : Sets::GetLevelList())
        for (size_t i = 0; i < set.size(); ++i)
            if (set[i] == kRecommendWorld) index = static_cast<int>(i);
    if (!index) {
        JumpToSelectView(kRecommendWorld);
        return;
    }
    Sets::SetLastComeInIndex(kRecommendWorld);
    // Packs two numbers into one: index 4 with a state value of 2 gives 204. The parts stay
    // separable while a set has no more than 100 entries.
    Sets::SpecialLevelIndex = *index + 100 * static_cast<int>(Sets::GetLevelState(kRecommendWorld));
    Sets::m_openType = Sets::ELevelSetOpenType::Special;
    // The set's fields and this tab are static state for the next screen, so they are written
    // before the two events below, whose listeners may read them at once.
    shared::LoginViewModule::m_openJumpToTabName = Tab::LevelSet;
    Events().DispatchEvent(
        EventObject(Type::CC_LOGINVIEW_REFRESH_SELECTTYPE, shared::LoginViewModule::SelectType::DefaultIn));
    Events().DispatchEvent(EventObject(Type::CC_GAME_ESC));
    // Drops the wait that an offline tap on the mystic gift may have started, since this screen is
    // being left.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_A_SECOND);
}

// Online, the button is disabled before the gift is drawn, so one slot gives one gift. Offline, a
// toast is shown and canShowToast cleared, which keeps further taps silent until it is set again.
// The tap is reported in both cases.
void ResultNormalViewModule::OnClickRecommendMysticGift(const engine::Ref<engine::GameObject>& go) {
    if (GameManager::HasInternet()) {
        DisableButton(go);
        // Without data the draw is fixed at 1, which MysticGiftForDraw turns into the ball.
        const int r = mData ? mData->mMysticRandom.Range(1, 100) : 1;
        Events().DispatchEvent(EventObject(Type::CC_RESULT_MYSTIC_GIFT, MysticGiftForDraw(r)));
    } else if (canShowToast) {
        NativeUtils::showToast(Text(302) + "\n" + Text(303));
        canShowToast = false;
        CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_A_SECOND, WaitForShowToast());
    }
    ReportResult("scenes=55&action=3&level=199");
}

// Of the numbers 1 to 100, 60 give the ball, 20 the shield and 20 the revive: 60 is still a ball,
// 61 and 80 are shields, 81 is a revive.
ResultNormalViewModule::eMysticGift ResultNormalViewModule::MysticGiftForDraw(int r) {
    if (r < 61) return eMysticGift::ball;
    return r < 81 ? eMysticGift::shield : eMysticGift::revive;
}

void ResultNormalViewModule::OnClickRecommendRoleTry(const engine::Ref<engine::GameObject>& /*go*/) {
    JudgeWhetherOpenRoleView();
    Views().CloseView(ViewsName::ResultNormalViewModule);
    // Stored before the game is told to end, so whatever runs from there already finds the tried
    // role as the current ball.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(static_cast<int>(mTriedType)));
    GameManager::SetEndGame(true);
}

void ResultNormalViewModule::OnClickRecommendLevelNew(const engine::Ref<engine::GameObject>& /*go*/) {
    shared::LoginViewModule::IsOpenSmallLevelView = false;
    const int world = StoredInt(Key::KEY_CURRENT_RECOMMEND_LEVEL);
    // If the recommended world is the one just played, the tap simply plays again; any other world
    // goes through the level selection.
    if (world == GameManager::WorldNum())
        OnClickPlay();
    else
        JumpToSelectView(world);
}

void ResultNormalViewModule::OnClickRecommendLevelNewGift(const engine::Ref<engine::GameObject>& /*go*/) {
    // The flag is written before any view changes, so it is kept even if the player leaves the
    // reward view at once.
    EncodeConfig::SetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "1");
    const int taken = StoredInt(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM);
    if (taken <= kMaxRewardCount)
        EncodeConfig::SetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, std::to_string(taken + 1));
    Events().DispatchEvent(EventObject(Type::CC_OPEN_LEVEL_REWARD_VIEW, shared::OpenLevelRewardMessage{}));
    Views().OpenView(ViewsName::LevelRewardViewModule);
    RemoveRecommendItem(Item::RecommendLevel);
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_PRIZELEVEL,
        "level=" + EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0") + "&action=12",
        true);
}

void ResultNormalViewModule::OnClickNativeAd(const engine::Ref<engine::GameObject>& /*go*/) {
    ReportResult("scenes=7&action=3&level=199");
}

// The waiting fragments are added before their count is cleared, because the count is the amount:
// 12 owned and 5 waiting become 17 and 0. A repeated tap would then add 0.
void ResultNormalViewModule::OnClickReceiveRoleFrag(const engine::Ref<engine::GameObject>& /*go*/) {
    PropUtil::SetRole_Fragment(PropUtil::Role_Fragment() + RolePage::CanReceivedRoleFragNum());
    RolePage::SetCanReceivedRoleFragNum(0);
    RemoveRecommendItem(Item::ReceiveRoleFrag);
    OpenRolePage(RolePage::EOpenType::ResultReceiveRoleFrag, 0);
}

// Opening the sale does not remove the slot; SetSaleCountDown does that when the time is up.
void ResultNormalViewModule::OnClickSaleLevels(const engine::Ref<engine::GameObject>& /*go*/) {
    Views().OpenView(ViewsName::QuennardSaleViewModule);
}

void ResultNormalViewModule::OnClickSmallLevel(const engine::Ref<engine::GameObject>& /*go*/) {
    ADUtils::hideResultSmallVideo();
    Views().CloseAllView();
    // The target tab is set before the escape event, so a listener that opens the login screen
    // finds it.
    shared::LoginViewModule::m_openJumpToTabName = Tab::WeekView;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=37&action=1&source=10", true);
    Events().DispatchEvent(EventObject(Type::CC_GAME_ESC));
}

}  // namespace game
