/*
 * Runs the gift screen with its three boxes and the panel that shows what an opened box gave. Each
 * box is a constant record; SetGiftClickState compares the collectible count and the stored claim
 * flag with it to choose what a tap does. Opening a box sets the panel's type, opens the panel,
 * stores the flag and adds the items. A purchase ends in PaySuccess, which runs the same choice
 * again with the new count. Both screens find their widgets by name in mObjects, filled by
 * OnCreate and emptied by OnClose.
 */
#include "screens/rewards/PresentGiftViewModule.h"

#include <vector>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/Singleton.h"
#include "framework/WikloMatchTool.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/PresentGiftDataModule.h"
#include "screens/rewards/PresentGiftMono.h"
#include "screens/rewards/RewardItem.h"
#include "screens/store/ItemIcons.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/PropUtil.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using Gift = ReceiveCollectionRewardViewModule::EGiftType;
// A gift box's tap before it can open ("collect fragments during the event
// to get gifts") and once it was opened ("claimed").
constexpr int kGiftRuleText = 276, kGiftTakenText = 270;
constexpr float kGiftToastSeconds = 2;
using Key = EncodeConfig::Key;

void Report(const std::string& row) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY, row, true);
}
// A name with no label in the template is passed over, so callers need no check, even after the
// screen has closed.
void SetText(const ViewTools::GameObjectsByName& objects, std::string_view name, const std::string& text) {
    if (auto label = StoreScreen::Find<ui::Label>(objects, name)) label->SetText(text);
}
// The object's tap, replacing the one before (none clears it).
void Bind(const ViewTools::GameObjectsByName& objects, std::string_view name, std::function<void()> tap) {
    auto found = objects.find(name);
    if (found != objects.end() && found->second) ui::Listener::Get(found->second)->onClick = std::move(tap);
}
void PresentGiftShow(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// What the panel of a box shows: the items the box gave (the high box the
// role alone when it gave the role).
std::vector<RewardData> CollectionRewardsOf(ReceiveCollectionRewardViewModule::EGiftType type);

// One gift box: where it stands in the template, what it needs and gives.
struct PresentGiftViewModule::Box {
    // The collectibles that must be held; they are compared, not spent, so 200 opens all three
    // boxes.
    int needs;
    // Name of the box's object, which carries both the picture and the tap.
    const char* sprite;
    // Name of the glow object, lit while the box can be opened.
    const char* light;
    // The picture the widget switches to once the box is opened; width and height below are the
    // size set along with it.
    const char* openSprite;
    int width, height;
    // Config key that holds "1" once the box was claimed.
    Key flag;
    // The box's number in the activity report, 3 to 5; the free and purchase buttons send 1 and 2.
    int button;
    // Pairs of item id and count.
    std::vector<std::pair<int, int>> items;
};

std::string ReceiveCollectionRewardViewModule::GetName() {
    return ViewsName::ReceiveCollectionRewardViewModule;
}

engine::Ref<engine::GameObject> ReceiveCollectionRewardViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "ReceiveCollectionRewardUI");
    mGo = built.root;
    mObjects = std::move(built.objects);
    return mGo;
}

void ReceiveCollectionRewardViewModule::OnOpen() {
    // Indexed by the number behind type, so the names must stay in the order of EGiftType's
    // values.
    static constexpr const char* kPanels[] = {"lowreward", "mediumreward", "mediumreward_cn", "highreward",
                                              "highrewardwithball"};
    // A panel the template lacks is skipped together with its rewards; the title and the button
    // are still set.
    if (mObjects.contains(kPanels[static_cast<int>(type)])) {
        const auto panel = ViewTools::GetObjectOf(mObjects, kPanels[static_cast<int>(type)]);
        PresentGiftShow(panel, true);
        for (const RewardData& reward : CollectionRewardsOf(type)) RewardItem::Create(panel, reward, false);
    }
    SetText(mObjects, "label_title", TextById(273));
    SetText(mObjects, "btn_text", TextById(76));
    Bind(mObjects, "btn_get", [this] { OnClickBtn(); });
}

void ReceiveCollectionRewardViewModule::OnClose() {
    // The map holds references into the tree, so it is emptied along with the root; the next
    // OnCreate fills it again.
    mObjects.clear();
    engine::Destroy(mGo);
    mGo = {};
    ResourcesManager::Unload({kTemplatePath});
}

void ReceiveCollectionRewardViewModule::OnClickBtn() {
    Views().CloseView(GetName());
}

std::string PresentGiftViewModule::GetName() {
    return ViewsName::PresentGiftViewModule;
}

engine::Ref<engine::GameObject> PresentGiftViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "PresentGiftUI");
    mGo = built.root;
    mObjects = std::move(built.objects);
    // Without a root there is nothing to attach the gauge component to, and no tap is bound.
    if (!mGo) return mGo;
    // A component already on the template is reused, so there is never a second one driving the
    // same gauge.
    auto mono = mGo->GetComponent<PresentGiftMono>();
    if (!mono) mono = mGo->AddComponent<PresentGiftMono>();
    mono->mSpriteGauge = StoreScreen::Find<ui::Sprite>(mObjects, "sprite_snow_gauge_front_cn");
    mono->mLabelTime = StoreScreen::Find<ui::Label>(mObjects, "label_time");
    // Emptied first so that index k - 1 holds "scale_k"; PresentGiftMono::Change relies on that
    // order and passes over empty entries.
    mono->mSpriteScaleList.clear();
    for (int k = 1; k <= 15; ++k)
        mono->mSpriteScaleList.push_back(
            StoreScreen::Find<ui::Sprite>(mObjects, "scale_" + std::to_string(k)));
    Bind(mObjects, "close", [this] { OnClickClose(); });
    Bind(mObjects, "btn_free", [this] { OnClickFree(); });
    Bind(mObjects, "btn_purchase", [this] { OnClickPurchase(); });
    Bind(mObjects, "FAQ", [this] { OnClickFAQ(); });
    return mGo;
}

// Null when the screen is not built or the root has no such component, so callers check it.
PresentGiftMono* PresentGiftViewModule::Mono() const {
    return mGo ? mGo->GetComponent<PresentGiftMono>().get() : nullptr;
}

// Gives an empty reference for an unknown name, which PresentGiftShow and SetBox accept.
engine::Ref<engine::GameObject> PresentGiftViewModule::Get(std::string_view name) const {
    return mObjects.contains(name) ? ViewTools::GetObjectOf(mObjects, name)
                                   : engine::Ref<engine::GameObject>();
}

namespace {
// The three boxes last as long as the program, so taps can hold references to them and OpenBox can
// tell them apart by address; a copy would not be recognised. In the items {3, 3} means three of
// item 3.
const PresentGiftViewModule::Box kLowBox{PresentGiftDataModule::kLow,
                                         "sprite_low_gift",
                                         "sprite_low_light",
                                         "pg_low_gift_open",
                                         123,
                                         106,
                                         Key::KEY_RECEIVE_LOW_REWARD,
                                         3,
                                         {{3, 3}, {5, 4}}};
const PresentGiftViewModule::Box kMediumBox{PresentGiftDataModule::kMedium,
                                            "sprite_medium_gift",
                                            "sprite_medium_light",
                                            "pg_medium_gift_open",
                                            150,
                                            119,
                                            Key::KEY_RECEIVE_MEDIUM_REWARD,
                                            4,
                                            {{4, 3}, {3, 6}, {5, 8}}};
// These items are given only to a player who already owns the role; anyone else gets the role
// instead.
const PresentGiftViewModule::Box kHighBox{PresentGiftDataModule::kHigh,
                                          "sprite_high_gift",
                                          "sprite_high_light",
                                          "pg_high_gift_open",
                                          190,
                                          153,
                                          Key::KEY_RECEIVE_HIGH_REWARD,
                                          5,
                                          {{4, 3}, {3, 12}, {5, 16}}};
}  // namespace

// Must agree with what OpenBox adds for the same panel type, since the panel shows this list and
// not the inventory change. Both medium types show the same items.
std::vector<RewardData> CollectionRewardsOf(ReceiveCollectionRewardViewModule::EGiftType type) {
    std::vector<std::pair<int, int>> items;
    switch (type) {
        case Gift::low:
            items = kLowBox.items;
            break;
        case Gift::medium:
        case Gift::medium_cn:
            items = kMediumBox.items;
            break;
        case Gift::high:
            // The role's picture says it all: no count.
            return {{PropUtil::ID_SnowBall, 0, ItemIcons::SpriteOf(PropUtil::ID_SnowBall)}};
        case Gift::high_with_ball:
            items = kHighBox.items;
            break;
    }
    std::vector<RewardData> rewards;
    for (const auto& [item, count] : items) rewards.push_back({item, count, ItemIcons::SpriteOf(item)});
    return rewards;
}

// Meant for a box whose count is reached. A claimed one gets its open picture, no glow and the
// "claimed" toast; an unclaimed one glows and opens on a tap.
void PresentGiftViewModule::SetBox(const Box& box) {
    auto sprite = Get(box.sprite);
    if (EncodeConfig::GetConfigUnecode(box.flag, "0") == "1") {
        // The box may be missing or have no sprite; then only the picture change is skipped.
        if (auto widget = sprite ? sprite->GetComponent<ui::Sprite>() : engine::Ref<ui::Sprite>()) {
            widget->spriteName = box.openSprite;
            widget->SetDimensions(box.width, box.height);
        }
        PresentGiftShow(Get(box.light), false);
        Bind(mObjects, box.sprite, [] { ViewTools::ShowToast(TextById(kGiftTakenText), kGiftToastSeconds); });
    } else {
        PresentGiftShow(Get(box.light), true);
        // The box is captured by reference, which holds because the records are constants of this
        // file and not locals.
        Bind(mObjects, box.sprite, [this, &box] { OpenBox(box); });
    }
}

// Runs at opening and again after a purchase, each time replacing the taps bound before. With 120
// collectibles the high box answers with the rule toast, while the medium and low boxes go through
// SetBox.
void PresentGiftViewModule::SetGiftClickState() {
    const int n = PresentGiftDataModule::GetFragNum();
    for (const Box* box : {&kHighBox, &kMediumBox, &kLowBox}) {
        if (n >= box->needs) {
            SetBox(*box);
        } else {
            // A box not reached yet says how it opens.
            Bind(mObjects, box->sprite,
                 [] { ViewTools::ShowToast(TextById(kGiftRuleText), kGiftToastSeconds); });
        }
    }
}

// Expects a box that is reached and unclaimed, which SetGiftClickState arranges before binding it;
// neither is checked again here.
void PresentGiftViewModule::OpenBox(const Box& box) {
    PresentGiftShow(Get(box.light), false);
    auto sprite = Get(box.sprite);
    if (auto widget = sprite ? sprite->GetComponent<ui::Sprite>() : engine::Ref<ui::Sprite>()) {
        widget->spriteName = box.openSprite;
        widget->SetDimensions(box.width, box.height);
    }
    const bool high = &box == &kHighBox;
    // Read before anything is added, because adding the role would change the answer, and both the
    // panel and the items given depend on it.
    const bool ownsRole = high && PropUtil::HasBall(PropUtil::ID_SnowBall);
    Gift panel = Gift::low;
    if (&box == &kMediumBox) panel = Gift::medium_cn;
    if (high) panel = ownsRole ? Gift::high_with_ball : Gift::high;
    // The type must be set before OpenView, since the panel's OnOpen reads it to choose which
    // layout to show.
    if (auto* confirm = Views().GetViewModule<ReceiveCollectionRewardViewModule>(
            ViewsName::ReceiveCollectionRewardViewModule))
        confirm->type = panel;
    Views().OpenView(ViewsName::ReceiveCollectionRewardViewModule);
    // From here on SetBox and the data module's Have... methods see the box as claimed, in later
    // openings too.
    EncodeConfig::SetConfigUnecode(box.flag, "1");
    // The high box gives either one role or its items, never both: an owner of the role gets 3 of
    // item 4, 12 of item 3 and 16 of item 5.
    if (high && !ownsRole)
        PropUtil::addProp(PropUtil::ID_SnowBall, 1);
    else
        for (const auto& [item, count] : box.items) PropUtil::addProp(item, count);
    // Replaces the opening tap at once, so a second tap shows the toast and does not give the
    // items again.
    Bind(mObjects, box.sprite, [] { ViewTools::ShowToast(TextById(kGiftTakenText), kGiftToastSeconds); });
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_RECEIVE_GIFT));
    // Clearing the flag stops PresentGiftMono::Update from writing the countdown; the subtitle
    // takes the text for a finished event and the time label is hidden.
    if (auto* mono = Mono()) mono->mTimeCorrect = false;
    SetText(mObjects, "label_subtitle", TextById(277));
    PresentGiftShow(Get("label_time"), false);
    Report("entrance=0&item=0&button=" + std::to_string(box.button));
}

void PresentGiftViewModule::OnClickLowGift() {
    OpenBox(kLowBox);
}
void PresentGiftViewModule::OnClickMediumGift() {
    OpenBox(kMediumBox);
}
void PresentGiftViewModule::OnClickHighGift() {
    OpenBox(kHighBox);
}

void PresentGiftViewModule::OnOpen() {
    // The boxes are set up from the current count and flags at every opening, so gains made since
    // the last showing count.
    SetGiftClickState();
    auto texture = StoreScreen::Find<ui::TextureWidget>(mObjects, "texture_bg");
    if (texture) {
        texture->mainTexture = MaterialManager::GetTextureByLevelNumber(94, MaterialName::Background);
        WikloMatchTool::SetArrangement(texture, WikloMatchTool::Arrangement::EqualRatioVertical, 0);
    }
    if (auto bg = StoreScreen::Find<ui::Sprite>(mObjects, "sprite_bg"))
        WikloMatchTool::SetArrangement(bg, WikloMatchTool::Arrangement::EqualRatioVertical, 0);
    SetText(mObjects, "label_title", TextById(271));
    SetText(mObjects, "label_subtitle", TextById(272));
    SetText(mObjects, "label_purchase", TextById(164));
    SetText(mObjects, "label_free", TextById(283));
    SetText(mObjects, "label_purchase_num", "x30");
    // The "_cn" gauge is the one shown, and OnCreate gives the gauge component the front sprite of
    // that same gauge.
    PresentGiftShow(Get("sprite_snow_gauge"), false);
    PresentGiftShow(Get("sprite_snow_gauge_cn"), true);
    auto* data = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PresentGiftDataModule>(
        DataNames::PresentGiftDataModule);
    // These texts are written out by hand and must be changed together with kLow, kMedium and
    // kHigh, which decide when a box opens.
    const std::pair<const char*, const char*> labels[] = {
        {"label_num_low", "50"}, {"label_num_medium", "100"}, {"label_num_high", "200"}};
    for (size_t i = 0; i < 3; ++i) {
        SetText(mObjects, labels[i].first, labels[i].second);
        // Without the label or the data module the label stays where the template puts it.
        if (auto label = Get(labels[i].first); label && data)
            label->transform()->SetLocalPosition(i == 0   ? data->mLowGiftLabelPosCn
                                                 : i == 1 ? data->mMediumGiftLabelPosCn
                                                          : data->mHighGiftLabelPosCn);
    }
    // The full count is shown: 250 held reads "x250", although the gauge is full at 200.
    SetText(mObjects, "label_total_num", "x" + std::to_string(PresentGiftDataModule::GetFragNum()));
    PresentGiftShow(Get("internation"), false);
    PresentGiftShow(Get("cn"), true);
}

void PresentGiftViewModule::OnClose() {
    mObjects.clear();
    engine::Destroy(mGo);
    mGo = {};
    ResourcesManager::Unload({kTemplatePath});
}

void PresentGiftViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

// Sends the player to level 35, where the collectibles are gathered, by a route that depends on
// where the screen was opened from.
void PresentGiftViewModule::OnClickFree() {
    auto leaveRun = [] {
        // The target level is set before the event goes out, so whatever handles the exit already
        // finds it.
        shared::LoginViewModule::m_NextToLevel = PresentGiftDataModule::kLevel;
        Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
    };
    switch (type) {
        case EOpenType::Login:
            // All views are closed before the login view opens; the other order would close the
            // new one as well. The target level is set in between, ready for the login view.
            Views().CloseAllView();
            shared::LoginViewModule::m_NextToLevel = PresentGiftDataModule::kLevel;
            Views().OpenView(ViewsName::LoginViewModule);
            break;
        case EOpenType::SelectRole:
            leaveRun();
            break;
        case EOpenType::Result:
            // When the result belongs to level 35 itself, closing this screen is enough and the
            // run is not left.
            if (shared::GameManager::WorldNum() == PresentGiftDataModule::kLevel)
                Views().CloseView(GetName());
            else
                leaveRun();
            break;
    }
    Report("entrance=0&item=0&button=1");
}

void PresentGiftViewModule::OnClickPurchase() {
    // The success callback holds this module, so the module object must still exist when the
    // purchase ends; the screen itself may be closed by then.
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kProduct), [this](const Prop_product&) { PaySuccess(); },
        [](int) {
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                                      "scenes=6&action=4&purchaseTime=0&purchasetoken=0&signature=0", true);
        });
    Report("entrance=0&item=0&button=2");
    // Sent with action 2 as soon as the purchase call returns, whatever the result; the other
    // callback sends the same row with action 4.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                              "scenes=6&action=2&purchaseTime=0&purchasetoken=0&signature=0", true);
}

// Adds nothing itself but reads the count again, so the bought collectibles must already be stored
// when it runs. If the count goes from 90 to 120, the medium box changes from the rule toast to
// opening. On a closed screen the widget steps find nothing and only the report is sent.
void PresentGiftViewModule::PaySuccess() {
    const int count = PresentGiftDataModule::GetFragNum();
    SetText(mObjects, "label_total_num", "x" + std::to_string(count));
    SetGiftClickState();
    // Restarts the gauge's fill from its present height and reads the end time again.
    if (auto* mono = Mono()) mono->PurchaseSuccess();
    Report("entrance=11&item=" + std::to_string(count) + "&button=0");
}

// Shows the same text 276 as a tap on a box not yet reached, here in a dialog with one button.
void PresentGiftViewModule::OnClickFAQ() {
    ViewTools::ShowYesDialog(TextById(276), TextById(76), nullptr, false);
}

}  // namespace game
