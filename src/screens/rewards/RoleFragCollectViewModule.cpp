/*
 * Runs the role collection screen: a strip of role icons, the centred role's display and button,
 * and the ways to gain fragments. Centring an icon stores its role in the data module first, and
 * the display, button and bar then follow from there. Gains by free offer, advert or purchase end
 * in the same pair of calls, SetRoleButton and the bar's RefreshProgress, because writing the
 * fragment count raises no event. The opener's type decides whether the bar shows a gain and
 * whether choosing a role switches it at once or only stores it. Advert and payment answers can
 * arrive after closing, so they check IsOpen before touching widgets.
 */
#include "screens/rewards/RoleFragCollectViewModule.h"

#include <cmath>

#include "ball/BallManager.h"
#include "config/LanguageManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/Tweens.h"
#include "framework/CoroutineManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/RoleFragCollectMono.h"
#include "screens/rewards/RoleTexts.h"
#include "screens/store/StoreScreen.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Type = RoleFragCollectDataModule::EOpenType;
using BallType = BallManager::BallType;
using Key = EncodeConfig::Key;

constexpr int kFirstRole = 1, kLastRole = 13;  // every role but ChidouBall
constexpr int kTextInUse = 259, kTextEquip = 258, kTextTrialOver = 105, kTextFree = 262;
constexpr int kTextNoAdvert = 89, kTextAdvertNotReady = 90, kTextOutOfTest = 266;
constexpr int kTextMiddle = 312, kTextTips = 313;
// The badge on a trial role counts down from this: with one trial used it reads "X2".
constexpr int kTrials = 3;
// The inclusive range of product ids whose purchase marks the spring sale as paid.
constexpr int kSaleLow = 1017, kSaleHigh = 1019;

// The role types' names, which name the strip's icons.
constexpr const char* kRoleNames[] = {"",          "DefaultBall",   "ShieldBall", "Basketball", "MummyBall",
                                      "EyeBall",   "MechanicsBall", "SnowBall",   "SoundBall",  "FloatBall",
                                      "ClownBall", "FootBall",      "WystraBall", "NanguaBall", "ChidouBall"};

std::string RoleFragCollectText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "RoleFragCollectViewModule");
}

void RoleFragCollectShow(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// For labels, sprites and other widgets: switches the whole object that carries the component, and
// passes over an empty reference.
template <class T>
void RoleFragCollectShow(const engine::Ref<T>& widget, bool show) {
    if (widget) widget->gameObject()->SetActive(show);
}

void RoleFragCollectSetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// An unknown product gives an empty text, so its price label is blank.
std::string PriceText(int productId) {
    const auto* product = IAPManager::getProductInfo(productId);
    return product ? IAPManager::GetProductPrice(*product) : std::string();
}

// Set replaces the handler, so the refresh that runs again and again does not pile up several
// actions on one tap. An empty action removes the handler.
void SetAction(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    if (action)
        button->onClick.Set(std::move(action));
    else
        button->onClick.Clear();
}

void SetEnabled(const engine::Ref<ui::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// Builds the report row of a purchase step with its purchase fields at 0; (81, 2) gives
// "scenes=81&action=2" followed by those fields.
std::string NeigouRow(int scene, int action) {
    return "scenes=" + std::to_string(scene) + "&action=" + std::to_string(action) +
           "&purchaseTime=0&purchasetoken=0&signature=0";
}
}  // namespace

// An item that is null leaves all parts empty. Lock, equip and unequip are looked up only when the
// template has them, and RoleFragCollectShow skips those left empty.
BallScrollItem::BallScrollItem(engine::Ref<engine::GameObject> item, int type)
    : mScrollItem(item), mType(type) {
    if (!item) return;
    const auto objects = ViewTools::CollectAllGameObjects(item);
    mBallIcon = item->GetComponent<ui::Sprite>();
    if (objects.contains("lock")) mLock = ViewTools::GetObjectOf(objects, "lock");
    mFree = StoreScreen::Find<ui::Label>(objects, "free");
    if (objects.contains("equip")) mEquip = ViewTools::GetObjectOf(objects, "equip");
    if (objects.contains("unequip")) mUnequip = ViewTools::GetObjectOf(objects, "unequip");
}

bool RoleFragCollectViewModule::IsOpen() const {
    return Views().IsOpened("RoleFragCollectViewModule");
}

void RoleFragCollectViewModule::Report(std::string_view table, const std::string& row) const {
    TabrelUtils::ReportTabrel(table, row, true);
}

int RoleFragCollectViewModule::TestState(int type) {
    return static_cast<int>(BallManager::IsCanTestBall(static_cast<BallType>(type)));
}

void RoleFragCollectViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_ROLE_FRAG_TIME_OVER, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

void RoleFragCollectViewModule::HandleEvent(const EventObject& eventObject) {
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        case LocalMessageType::CC_ON_GAMEPLAY_START:
            if (IsOpen()) Views().CloseView(GetName());
            break;
        case LocalMessageType::CC_PROP_REFRESH: {
            // Only ids from 101 to 999 pass. A role's item id is its type + 99, so type 2 is 101
            // and type 13 is 112, while type 1, the plain ball, would be 100 and is left out.
            const int* id = eventObject.GetPayload<int>();
            if (!IsOpen() || !mData || !id || *id <= 100 || *id >= 1000) break;
            // Read before the change below, since UseType may answer with the new role afterwards
            // and the old icon would keep its mark.
            const int remembered = RoleFragCollectDataModule::UseType();
            const int centred = mData->CenterType();
            // For the two result openers the centred role is only stored as the current one; for
            // the others it is switched right away.
            if (RoleFragCollectDataModule::mOpenType == Type::ResultUI ||
                RoleFragCollectDataModule::mOpenType == Type::ResultReceiveRoleFrag)
                EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(centred));
            else
                BallManager::ChangeUseSwitchBall(static_cast<BallType>(centred));
            SetRoleIconState(remembered);
            SetRoleIconState(centred);
            break;
        }
        case LocalMessageType::CC_ROLE_FRAG_TIME_OVER: {
            if (!IsOpen() || !mSpringSaleMessage) break;
            // The sale's fragment amount selects the widgets by suffix: 120 gives "_3" and 80
            // gives "_2". Any other amount has no timed widgets here, and the event is ignored.
            const char* n = mSpringSaleMessage->mFragNum == RoleFragCollectDataModule::SaleNum1   ? "3"
                            : mSpringSaleMessage->mFragNum == RoleFragCollectDataModule::SaleNum2 ? "2"
                                                                                                  : nullptr;
            if (!n) break;
            const std::string suffix = std::string("_") + n;
            // The timer and the sale button give way to the regular button, and the glow is set to
            // alpha 0 before its tween is stopped so that it does not freeze half visible.
            RoleFragCollectShow(ViewTools::GetObjectOf(mDic, "sprite_time" + suffix), false);
            RoleFragCollectShow(ViewTools::GetObjectOf(mDic, "btn_item_sale" + suffix), false);
            RoleFragCollectShow(ViewTools::GetObjectOf(mDic, "btn_item" + suffix), true);
            if (auto effect = StoreScreen::Find<ui::TweenAlpha>(mDic, "sprite_effect" + suffix)) {
                effect->SetValue(0);
                effect->enabled = false;
            }
            break;
        }
        default:
            break;
    }
}

// Builds the widget tree and caches the parts used repeatedly; texts, handlers and icon states
// wait for OnOpen. The object "grid" carries both the layout and the centring component, hence the
// two lookups of one name.
engine::Ref<engine::GameObject> RoleFragCollectViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "RoleFragCollectUI");
    mGo = built.root;
    mDic = built.objects;
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
        DataNames::RoleFragCollectDataModule);
    mRoleFragMono = mGo->GetComponent<RoleFragCollectMono>();
    mDisplayMono = StoreScreen::Find<DisplayBallMono>(mDic, "camera");
    mGrid = StoreScreen::Find<ui::Grid>(mDic, "grid");
    mCenter = StoreScreen::Find<ui::CenterOnChild>(mDic, "grid");
    mScroll = StoreScreen::Find<ui::ScrollView>(mDic, "role_scroll");
    mBtnUnlock = StoreScreen::Find<ui::Button>(mDic, "btn_unlock");
    mLabelUnlock = StoreScreen::Find<ui::Label>(mDic, "label_unlock_text");
    mLabelTitle = StoreScreen::Find<ui::Label>(mDic, "label_title");
    mLabelSubTitle = StoreScreen::Find<ui::Label>(mDic, "label_sub_title");
    mBtnItemAd = StoreScreen::Find<ui::Button>(mDic, "btn_item_ad");
    mLabelFree = StoreScreen::Find<ui::Label>(mDic, "label_free");
    mLabelFragNum1 = StoreScreen::Find<ui::Label>(mDic, "label_frag_num_1");
    mLabelRedDotNum = StoreScreen::Find<ui::Label>(mDic, "label_red_dot_num");
    if (mDic.contains("sprite_ad")) mSpriteAd = ViewTools::GetObjectOf(mDic, "sprite_ad");
    if (mDic.contains("sprite_ad_red_dot"))
        mSpriteAdRedDot = ViewTools::GetObjectOf(mDic, "sprite_ad_red_dot");

    // One icon per role is created under the screen's root for now, and OnOpen moves it into the
    // grid. If the template fails to load, the strip simply stays empty.
    const auto itemTemplate = ResourcesManager::Load<engine::Template>(kItemTemplate);
    for (int type = kFirstRole; type <= kLastRole; ++type) {
        auto item = itemTemplate ? engine::Instantiate(itemTemplate, mGo->transform())
                                 : engine::Ref<engine::GameObject>();
        if (!item) continue;
        item->name = kRoleNames[type];
        mDicBallScroll[type] = BallScrollItem(item, type);
    }
    return mGo;
}

void RoleFragCollectViewModule::OnOpen() {
    if (!mData) return;
    // The top: the start role.
    const int start = mData->StartRoleOfOpening();
    SetRoleButton(start);
    ShowRole(start);
    StoreScreen::OnClick(mDic, "close", [this] { OnClickClose(); });

    // The middle: the advert button's refresh, the texts and the purchases.
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN,
                                      RefreshAdButton());
    LanguageManager::SetUILabelText(kTextMiddle, StoreScreen::Find<ui::Label>(mDic, "label_middle_explain"));
    LanguageManager::SetUILabelText(kTextTips, StoreScreen::Find<ui::Label>(mDic, "label_tips"));
    RoleFragCollectSetText(StoreScreen::Find<ui::Label>(mDic, "label_frag_num_2"), "x40");
    RoleFragCollectSetText(StoreScreen::Find<ui::Label>(mDic, "label_frag_num_3"), "x160");
    RoleFragCollectSetText(StoreScreen::Find<ui::Label>(mDic, "label_price_2"), PriceText(kPurchase2));
    RoleFragCollectSetText(StoreScreen::Find<ui::Label>(mDic, "label_sale_now_price_3"),
                           PriceText(kPurchase3));
    RoleFragCollectSetText(StoreScreen::Find<ui::Label>(mDic, "label_sale_previous_price_3"),
                           PriceText(kPurchase3Regular));
    StoreScreen::OnClick(mDic, "btn_item_2", [this] { OnClickPurchase2(); });
    StoreScreen::OnClick(mDic, "btn_item_sale_3", [this] { OnClickPurchase3(); });

    // The bottom: the strip, ordered by the rows' sort ids. The grid lays
    // its icons out by their x, so it repositions once every icon stands at
    // its sort id: an icon laid out before the others came would stand
    // behind them all.
    for (auto& [type, item] : mDicBallScroll) {
        // A role without a record keeps the template's sprite and sorts at 0.
        const auto found = mData->mDicMessage.find(type);
        if (item.BallIcon() && found != mData->mDicMessage.end())
            item.BallIcon()->spriteName = found->second.RoleName();
        if (mGrid) item.ScrollItem()->transform()->SetParent(mGrid->transform(), false);
        const float sort = found != mData->mDicMessage.end() ? static_cast<float>(found->second.SortID()) : 0;
        item.ScrollItem()->transform()->SetLocalPosition({sort, 0, 0});
        item.ScrollItem()->transform()->SetLocalScale({1, 1, 1});
        SetRoleIconState(type);
    }
    if (mGrid) mGrid->Reposition();
    if (mScroll) {
        // Drags and stops keep mIsScrollMove up to date, and the centring component reports the
        // icon it settled on.
        mScroll->onDragStarted.Set([this] { OnDragStarted(); });
        mScroll->onStoppedMoving.Set([this] { OnStopMoving(); });
    }
    if (mCenter)
        mCenter->onFinished.Set([this] {
            if (mCenter) OnScrollViewCenter(mCenter->centeredObject());
        });

    // By the opener: the bar shows the gain since the last event 67 only for
    // the openers that follow a gain.
    auto& events = Singleton<EventSystem>::GetSingleton();
    switch (RoleFragCollectDataModule::mOpenType) {
        // Raising the event sets the bar's starting count to the present one, so a bar that starts
        // afterwards finds no difference and shows no "+n". The openers that skip it keep the
        // older count and so let the gain be shown.
        case Type::ResultUI:
            events.DispatchEvent(EventObject(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
            Report(TabrelTable::ORVANTA_GAMES_RESULT, "scenes=6&action=2&level=199");
            break;
        case Type::OutOfTest:
            NativeUtils::Call("showToast", {RoleFragCollectText(kTextOutOfTest)});
            events.DispatchEvent(EventObject(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
            break;
        case Type::FragPopupUI:
        case Type::ShoppingUI:
        case Type::ResultReceiveRoleFrag:
            break;
        default:
            events.DispatchEvent(EventObject(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
            break;
    }
    Report(TabrelTable::ORVANTA_GAMES_ROLECHIPS, "scenes=4&action=1&ptype=0");
    events.DispatchEvent(EventObject(LocalMessageType::CC_HIDE_GIF));
    // A player on the way to a role's 200 fragments (80 to 199 held) meets
    // the spring sale over this page, at most once a day: the sale's own
    // rules decide, and its closing comes back here.
    mData->OpenSpringSaleUI();
}

void RoleFragCollectViewModule::ShowRole(int type) {
    if (mDisplayMono) mDisplayMono->ChangeBall(static_cast<BallType>(type));
    const auto& roles = RoleFragCollectDataModule::mDicMessage;
    const auto found = roles.find(type);
    // Without a record the title and description are asked for with id -1, so the texts of the
    // previously shown role do not remain.
    if (found == roles.end()) {
        SetName(-1, -1, 0);
        return;
    }
    SetName(found->second.TitleID(), found->second.SubTitleID(), RoleTexts::Probability(type));
}

void RoleFragCollectViewModule::SetName(int titleId, int explainId, int probability) {
    RoleFragCollectSetText(mLabelTitle, RoleTexts::Title(titleId));
    RoleFragCollectSetText(mLabelSubTitle, RoleTexts::Description(explainId, probability));
}

// Three outcomes: the role is usable and already in use (disabled), usable but not in use (equip),
// or locked (unlock, if affordable). A role still on trial counts as usable, just like an owned
// one.
void RoleFragCollectViewModule::SetRoleButton(int type) {
    if (!mData) return;
    const int state = TestState(type);
    if (state == static_cast<int>(BallManager::BallTestType::OWN) ||
        state == static_cast<int>(BallManager::BallTestType::CAN_TEST)) {
        if (mData->CenterType() == RoleFragCollectDataModule::UseType()) {
            LanguageManager::SetUILabelText(kTextInUse, mLabelUnlock);
            SetEnabled(mBtnUnlock, false);
        } else {
            LanguageManager::SetUILabelText(kTextEquip, mLabelUnlock);
            SetAction(mBtnUnlock, [this] { OnClickEquip(); });
            SetEnabled(mBtnUnlock, true);
        }
        return;
    }
    LanguageManager::SetUILabelText(kTextTrialOver, mLabelUnlock);
    // The old action is removed and the button disabled first, then armed again only if the
    // fragments suffice. The text is the same in both cases; only the button's state tells them
    // apart.
    SetAction(mBtnUnlock, nullptr);
    SetEnabled(mBtnUnlock, false);
    if (mData->CanRoleUnlock(type)) {
        SetAction(mBtnUnlock, [this] { OnClickUnlock(); });
        SetEnabled(mBtnUnlock, true);
    }
}

// For the plain ball it returns before the free and lock marks, which are left as the template has
// them; its equip marks are still set.
void RoleFragCollectViewModule::SetRoleStateActive(int type, bool free, bool lock, bool equip, bool unequip) {
    const auto found = mDicBallScroll.find(type);
    if (found == mDicBallScroll.end()) return;
    const auto& item = found->second;
    RoleFragCollectShow(item.Equip(), equip);
    RoleFragCollectShow(item.Unequip(), unequip);
    if (type == static_cast<int>(BallType::DefaultBall)) return;
    RoleFragCollectShow(item.Free(), free);
    RoleFragCollectShow(item.Lock(), lock);
}

void RoleFragCollectViewModule::SetRoleIconState(int type) {
    const bool inUse = type == RoleFragCollectDataModule::UseType();
    switch (static_cast<BallManager::BallTestType>(TestState(type))) {
        case BallManager::BallTestType::CAN_TEST:
            if (inUse) {
                SetRoleStateActive(type, false, false, true, false);
            } else {
                const auto* row = BallManager::RowOf(static_cast<BallType>(type));
                const auto found = mDicBallScroll.find(type);
                if (found != mDicBallScroll.end() && found->second.Free()) {
                    // Shows the trials left, 3 minus those counted: "X3" for a role not yet tried.
                    // Without a row the count is taken as 0.
                    found->second.Free()->SetText(
                        "X" + std::to_string(kTrials - (row ? BallManager::TestCounter(*row) : 0)));
                    found->second.Free()->color = engine::Color::white();
                }
                SetRoleStateActive(type, true, false, false, false);
            }
            break;
        case BallManager::BallTestType::OWN:
            // An owned role shows exactly one of the two marks, equip when it is in use and
            // unequip otherwise.
            SetRoleStateActive(type, false, false, inUse, !inUse);
            break;
        default:
            SetRoleStateActive(type, false, true, false, false);
            break;
    }
}

void RoleFragCollectViewModule::CenterOn() {
    if (!mData) return;
    const auto openType = RoleFragCollectDataModule::mOpenType;
    const int inUse = RoleFragCollectDataModule::UseType();
    // Used as it stands for openers that name a role; the branches below replace it for the main
    // screen and the fragment pop-up.
    int target = mData->StartCenterType();
    if (openType == Type::FragPopupUI && inUse == static_cast<int>(BallType::DefaultBall)) {
        // The cheapest role not owned yet, else the role in use.
        target = inUse;
        for (const auto& row : BallManager::GetBallsFragSortetList()) {
            // The inventory holds roles under type + 99, so type 3 is looked up as item 102. The
            // first row not owned ends the search, which makes the list's order decide the target.
            if (!PropUtil::HasBall(row.balltype + 99)) {
                target = row.balltype;
                break;
            }
        }
    } else if (openType == Type::FragPopupUI || openType == Type::MainUI) {
        target = inUse;
    }
    SetRoleIconState(target);
    const auto found = mDicBallScroll.find(target);
    if (found == mDicBallScroll.end()) return;
    if (mCenter) mCenter->CenterOn(found->second.ScrollItem()->transform());
    // Called directly as well, so the role is set without waiting for the scroll to finish. When
    // the centring component later reports the same icon, the handler finds the role already
    // centred and stops.
    OnScrollViewCenter(found->second.ScrollItem());
}

// Finds the role by comparing the icon object with the strip's items; an object that belongs to
// none changes nothing.
void RoleFragCollectViewModule::OnScrollViewCenter(const engine::Ref<engine::GameObject>& icon) {
    mIsScrollMove = true;
    if (!mData || !icon) return;
    for (const auto& [type, item] : mDicBallScroll) {
        if (item.ScrollItem() != icon) continue;
        if (type == mData->CenterType()) return;
        // Must come before the calls below: SetRoleButton and RefreshProgressNum both read the
        // centred role from the data module.
        mData->SetCenterType(type);
        ShowRole(type);
        SetRoleButton(type);
        if (mRoleFragMono) mRoleFragMono->RefreshProgressNum();
        return;
    }
}

// Scales the icons by their distance from the centre, from FocusScale in the middle down to normal
// size at kFocusDistance. With a focus of 1.6, an icon at half that distance gets 1 + 0.5 * 0.6 =
// 1.3.
void RoleFragCollectViewModule::OnDragMove() {
    if (!mGrid || !mData) return;
    auto uiRoot = Views().GetUIRoot();
    if (!uiRoot) return;
    const auto world = uiRoot->transform()->TransformPoint({0, kCentreY, 0});
    // The screen's centre is brought into the grid's own space so that it can be compared with the
    // icons' local x, wherever the strip has been scrolled to.
    const float cx = mGrid->transform()->InverseTransformPoint(world).x;
    const float focus = mData->FocusScale().x;
    for (const auto& [type, item] : mDicBallScroll) {
        auto t = item.ScrollItem()->transform();
        const float d = std::fabs(t->localPosition().x - cx);
        if (d <= kFocusDistance)
            t->SetLocalScale(engine::Vector3::one() *
                             (1 + (kFocusDistance - d) / kFocusDistance * (focus - 1)));
        else
            t->SetLocalScale(mData->NormalScale());
    }
}

void RoleFragCollectViewModule::OnDragStarted() {
    mIsScrollMove = true;
    RefreshGetFragBtn();
}

void RoleFragCollectViewModule::OnStopMoving() {
    mIsScrollMove = false;
}

// Has no end of its own; OnClose destroys it by its coroutine type, so both places must use the
// same one.
engine::Routine RoleFragCollectViewModule::RefreshAdButton() {
    while (true) {
        RefreshGetFragBtn();
        co_await engine::Seconds{kRefreshSeconds};
    }
}

// Shows the first offer that applies: the free fragment, then an advert, then a disabled button
// with a reason. Both windows are refreshed first, since otherwise an expired one would still
// report its offer as used up.
void RoleFragCollectViewModule::RefreshGetFragBtn() {
    if (!mData) return;
    mData->RefreshFreeFrag();
    mData->RefreshAdFrag();
    RoleFragCollectShow(mSpriteAdRedDot, false);
    if (mData->CanFreeFragBeGeted()) {
        RoleFragCollectShow(mLabelFree, true);
        LanguageManager::SetUILabelText(kTextFree, mLabelFree);
        RoleFragCollectShow(mSpriteAd, false);
        RoleFragCollectSetText(mLabelFragNum1, "x1");
        SetEnabled(mBtnItemAd, true);
        SetAction(mBtnItemAd, [this] { OnClickFreeFrag(); });
        return;
    }
    // An advert needs all three: a device that supports the scene, one of the window's two views
    // left, and a video ready to show.
    const bool supported = NativeUtils::IsSupportVideoScene(ADUtils::SCENE_ROLE_FRAG);
    if (supported && mData->CanAdFragBeGeted() &&
        ADUtils::adCanShow(ADUtils::SCENE_ROLE_FRAG, ADUtils::TYPE_AD_VIDEO)) {
        const int taken =
            engine::text::ParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "0"))
                .value_or(0);
        // The red dot counts the views left: 2 at the start of a window, 1 after the first.
        RoleFragCollectSetText(mLabelRedDotNum,
                               std::to_string(RoleFragCollectDataModule::ShowAdCount - taken));
        RoleFragCollectShow(mSpriteAdRedDot, true);
        RoleFragCollectShow(mLabelFree, false);
        RoleFragCollectShow(mSpriteAd, true);
        SetEnabled(mBtnItemAd, true);
        RoleFragCollectSetText(mLabelFragNum1, "x5");
        SetAction(mBtnItemAd, [this] { OnClickAdFrag(); });
        return;
    }
    // When the scene is supported and views remain, only the video is missing, so the text says it
    // is not ready; in the other cases it says there is no advert.
    LanguageManager::SetUILabelText(
        supported && mData->CanAdFragBeGeted() ? kTextAdvertNotReady : kTextNoAdvert, mLabelFree);
    RoleFragCollectShow(mLabelFree, true);
    RoleFragCollectShow(mSpriteAd, false);
    SetEnabled(mBtnItemAd, false);
    RoleFragCollectSetText(mLabelFragNum1, supported ? "x5" : "x1");
}

void RoleFragCollectViewModule::OnClickFreeFrag() {
    if (!mData) return;
    RoleFragCollectDataModule::SetFragNum(RoleFragCollectDataModule::FragNum() +
                                          RoleFragCollectDataModule::FreeFragCount);
    // Stored before the refresh below, which then finds the free offer taken and moves the button
    // on to the advert.
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_FREE, "1");
    RefreshGetFragBtn();
    // One more fragment can reach the role's price, so the unlock button is judged again along
    // with the bar.
    SetRoleButton(mData->CenterType());
    if (mRoleFragMono) mRoleFragMono->RefreshProgress();
}

void RoleFragCollectViewModule::OnClickAdFrag() {
    const int taken =
        engine::text::ParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "0"))
            .value_or(0);
    // The view is counted at the tap, ahead of the refresh, so the red dot and the limit already
    // include it.
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, std::to_string(taken + 1));
    // Three of the advert's five fragments at the tap; the other two when the
    // advert layer reports the video watched.
    RoleFragCollectDataModule::SetFragNum(RoleFragCollectDataModule::FragNum() + 3);
    RefreshGetFragBtn();
    ADUtils::showAd(ADUtils::SCENE_ROLE_FRAG, ADUtils::TYPE_AD_VIDEO);
    Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=56&action=4&source=0");
}

// Completes the five fragments. The bar was not refreshed at the tap, so if nothing else refreshed
// it meanwhile, it now shows the whole gain: 30 held, 33 after the tap, 35 here, and "+5". The
// fragments are added even if the page has closed; only the widgets need it open.
void RoleFragCollectViewModule::Ads_Call_Success(int) {
    RoleFragCollectDataModule::SetFragNum(RoleFragCollectDataModule::FragNum() + 2);
    if (IsOpen() && mData) {
        SetRoleButton(mData->CenterType());
        if (mRoleFragMono) mRoleFragMono->RefreshProgress();
    }
    Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=56&action=2&source=0");
}

void RoleFragCollectViewModule::OnClickPurchase2() {
    // The process view covers the time until the store answers; PaySuccess and the PayFail methods
    // each close it again.
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kPurchase2), [this](const Prop_product& product) { PaySuccess(product); },
        [this](int response) { PayFail2(response); });
    Report(TabrelTable::ORVANTA_GAMES_NEIGOU, NeigouRow(81, 2));
}

// The same course as the other purchase, with its own product, failure handler and report scene,
// 82 instead of 81.
void RoleFragCollectViewModule::OnClickPurchase3() {
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kPurchase3), [this](const Prop_product& product) { PaySuccess(product); },
        [this](int response) { PayFail3(response); });
    Report(TabrelTable::ORVANTA_GAMES_NEIGOU, NeigouRow(82, 2));
}

void RoleFragCollectViewModule::PaySuccess(const Prop_product& product) {
    // Product 1018 marks the sale as paid and IsInSpringSale then answers false; a product outside
    // 1017 to 1019 leaves the flag alone. It is written whether or not this page is still open.
    if (product.prop_id >= kSaleLow && product.prop_id <= kSaleHigh)
        EncodeConfig::SetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, "1");
    Views().CloseView(ViewsName::ProcessViewModule);
    if (IsOpen() && mData) {
        // The bar compares the inventory's count with its last target, so whatever has been added
        // by this moment appears as the gain.
        SetRoleButton(mData->CenterType());
        if (mRoleFragMono) mRoleFragMono->RefreshProgress();
    }
}

// The response code is not used: every failure closes the process view and is reported with action
// 4.
void RoleFragCollectViewModule::PayFail2(int) {
    Views().CloseView(ViewsName::ProcessViewModule);
    Report(TabrelTable::ORVANTA_GAMES_NEIGOU, NeigouRow(81, 4));
}

void RoleFragCollectViewModule::PayFail3(int) {
    Views().CloseView(ViewsName::ProcessViewModule);
    Report(TabrelTable::ORVANTA_GAMES_NEIGOU, NeigouRow(82, 4));
}

// Checks the price again at the tap instead of relying on the button's state. Once paid, the role
// is added as item type + 99 and put into use; with 210 fragments and a price of 200, 10 remain
// and the bar drops to them without animation.
void RoleFragCollectViewModule::OnClickUnlock() {
    if (!mData) return;
    const int type = mData->CenterType();
    const auto found = mData->mDicMessage.find(type);
    const int price = found != mData->mDicMessage.end() ? found->second.UnlockFragNum() : 0;
    if (RoleFragCollectDataModule::FragNum() >= price) {
        Views().OpenView("RedeemPresentViewModule");
        RoleFragCollectDataModule::SetFragNum(RoleFragCollectDataModule::FragNum() - price);
        PropUtil::AddBall(type + 99);
        if (mRoleFragMono) mRoleFragMono->RefreshProgress();
        BallManager::ChangeUseSwitchBall(static_cast<BallType>(type));
    }
    // Runs in either case, so the button changes to the in-use state after an unlock and is judged
    // anew if the fragments fell short.
    SetRoleButton(mData->CenterType());
}

void RoleFragCollectViewModule::OnClickEquip() {
    if (!mData) return;
    // Taken before the switch, because both icons must be redrawn: the old role loses its equip
    // mark and the centred one gains it.
    const int remembered = RoleFragCollectDataModule::UseType();
    const int centred = mData->CenterType();
    switch (RoleFragCollectDataModule::mOpenType) {
        case Type::MainUI:
        case Type::OutOfTest:
        case Type::ShoppingUI:
            BallManager::ChangeUseSwitchBall(static_cast<BallType>(centred));
            break;
        default:
            // The next run takes the stored role; no role-change event now.
            EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(centred));
            break;
    }
    SetRoleIconState(remembered);
    SetRoleIconState(centred);
    // The button is set directly to the in-use state, as SetRoleButton would show it for the role
    // now chosen.
    LanguageManager::SetUILabelText(kTextInUse, mLabelUnlock);
    SetEnabled(mBtnUnlock, false);
}

void RoleFragCollectViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void RoleFragCollectViewModule::OnClose() {
    // The out-of-trial request serves one opening; left in place, it could show its toast again at
    // an opening that sends no new request.
    if (RoleFragCollectDataModule::mOpenType == Type::OutOfTest)
        RoleFragCollectDataModule::mOpenType = Type::None;
    // The refresh loop is stopped before the widgets it writes to are destroyed.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN);
    if (mGo) engine::Destroy(mGo);
    mGo = {};
    mDic.clear();
    ResourcesManager::Unload({kTemplate});
    // The icons hang below the destroyed root, so the strip's records go too; OnCreate fills the
    // map afresh at the next opening.
    mDicBallScroll.clear();
    mIsScrollMove = false;
}

}  // namespace game
