/*
 * Builds a scroll list of set headers and level items, fills it from mData and keeps it current
 * while open. OnCreate makes the root and finds the grid and scroll view; OnOpen has mData work
 * out the states, adds the cards, scrolls to one item and hooks ChangeLight to the late update;
 * OnClose takes it down again. A diamond event or a finished countdown first recomputes the set's
 * states, then redraws its header through RefreshTop and its items through RefreshLevelSetItem,
 * since both read those states.
 */
#include "screens/catalogue/LevelSetViewModule.h"

#include <algorithm>

#include "config/LanguageManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/QvDelayTools.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "scene_helpers/LocalPlovinPlayShakeMono.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelSetTopItem.h"
#include "screens/store/DiamondCrownUtil.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"
#include "state/UnlockDataModuleShared.h"
#include "state/WorldNode.h"
#include "widgets/ImageTools.h"
#include "widgets/TweenTime.h"

namespace game {

namespace {
using Name = LevelSetDataModule::ELevelSetName;
using LevelInSetState = LevelSetDataModule::ELevelInSetState;
using Lock = shared::UnlockDataModule::eLockState;
using Objects = ViewTools::GameObjectsByName;

// Label colours on an open item: full when the gems found equal the level's diamonds, complete
// when progress reaches 100, plain otherwise.
const engine::Color kLevelSetFullColor = engine::Color32(58, 62, 124, 255);
const engine::Color kLevelSetCompleteColor = engine::Color32(127, 65, 215, 255);
const engine::Color kLevelSetPlainColor = engine::Color32(255, 255, 255, 160);
constexpr int kTitleHalloWeen = 410, kTitleChristmas = 458, kAllOpenText = 416, kCountdownText = 411,
              kPercentText = 412, kRestOfSetExplain = 413, kUnlockOneText = 414, kUnlockAllText = 415,
              kConditionOtherText = 418, kLockedNameText = 417, kCanUnlockText = 419, kPlayNowText = 149,
              kIpTitleText = 476, kIpExplainText = 477, kBuyAllText = 512;
// The role whose ownership hides the get-role button.
constexpr int kGetRoleBall = 112;

// Text that does not parse as a colour gives white, so a mistyped constant shows as a white tint
// and the refresh goes on.
engine::Color Hex(std::string_view hex) {
    return engine::Color::FromHex(hex).value_or(engine::Color::white());
}
std::string LevelSetText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id);
}
std::string LevelSetText(int id, const std::vector<std::string>& args) {
    return TextFormat::Format(LevelSetText(id), args);
}
// Follows a path of child names down from the root. An empty root or a missing child gives an
// empty reference, which the helpers below accept, so a template that lacks a part simply goes
// without it.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& root, std::string_view path) {
    if (!root) return {};
    auto found = root->transform()->Find(path);
    return found ? found->gameObject() : engine::Ref<engine::GameObject>();
}
engine::Ref<ui::Label> LabelAt(const engine::Ref<engine::GameObject>& root, std::string_view path) {
    auto object = Child(root, path);
    return object ? object->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
}
void SetLabel(const engine::Ref<engine::GameObject>& root, std::string_view path, const std::string& text) {
    if (auto label = LabelAt(root, path)) label->SetText(text);
}
void LevelSetShow(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) ViewTools::SetActive(object, show);
}
// Replaces the object's click with the action (none clears it).
void SetClick(const engine::Ref<engine::GameObject>& object, std::function<void()> action) {
    if (!object) return;
    ui::Listener::Get(object)->onClick = std::move(action);
}
std::string Price(int productID) {
    return "x" + std::to_string(LevelSetDataModule::ProductPrice(productID));
}
// States other than the two named give 20, even those that are no percentage condition, so the
// result has a meaning only once the one-minute state has been dealt with.
int PercentOf(LevelInSetState state) {
    return state == LevelInSetState::Pre_Level_Percent30   ? 30
           : state == LevelInSetState::Pre_Level_Percent10 ? 10
                                                           : 20;
}
// Start of the one-minute wait, read from the saved settings, so that closing and reopening the
// screen does not restart the countdown. A saved text that does not parse as a time gives the
// present moment, and with it a full 60 seconds.
DateTime UnlockStart() {
    const auto start = DateTimeTool::StringToDateTime(
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, ""));
    return start.value_or(DateTimeTool::NowTime());
}
engine::Ref<engine::GameObject> Build(const char* path, const engine::Ref<engine::Transform>& parent,
                                      const std::string& name) {
    auto source = ResourcesManager::Load<engine::Template>(path);
    // If the template does not load, a bare object takes its place, so callers can go on to fill
    // it; the lookups of its parts then find nothing.
    auto object = source ? engine::Instantiate(source, parent) : engine::GameObject::Create(name, parent);
    // A template copy needs the name too: for an item it carries the set and the index, which
    // LevelOfItemName reads back.
    object->name = name;
    object->transform()->SetLocalScale(engine::Vector3::one());
    return object;
}
}  // namespace

void LevelSetViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LVSET, this);
}

void LevelSetViewModule::HandleEvent(const EventObject& event) {
    // Events that arrive after closing are dropped: the cards they would redraw are gone, and the
    // next OnOpen computes the states afresh.
    if (!m_isOpen || !mData) return;
    if (event.m_eventId == static_cast<int>(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND)) {
        const int* id = event.GetPayload<int>();
        if (!id) return;
        // The payload is an id from which mData tells the set. The states are recomputed before
        // the two redraws because both read them.
        const Name set = mData->GetLevelState(*id);
        mData->RefreshLevelStateInSet(set);
        RefreshTop(set == Name::IP ? IPObj : set == Name::Christmas ? ChristmasObj : HalloWeenObj, set);
        RefreshLevelSetItem(set);
    } else if (event.m_eventId == static_cast<int>(LocalMessageType::CC_REFRESH_LVSET)) {
        const auto* set = event.GetPayload<Name>();
        // Handles the IP set alone and leaves the states as they are. While that set is hidden it
        // has no header, and the item refresh runs over an empty list.
        if (!set || *set != Name::IP || !mGO) return;
        if (IPObj) RefreshTop(IPObj, Name::IP);
        RefreshLevelSetItem(Name::IP);
    }
}

engine::Ref<engine::GameObject> LevelSetViewModule::OnCreate() {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    auto uiRoot = views.GetUIRoot();
    mGO = Build(kRootTemplate, uiRoot ? uiRoot->transform() : engine::Ref<engine::Transform>(), GetName());
    if (uiRoot) mGO->layer = uiRoot->layer;
    mData =
        Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelSetDataModule>("LevelSetDataModule");
    mLevelSets.clear();
    // The parts are looked up by object name. If one is missing its reference stays empty: without
    // a grid the cards go directly under the root, without a scroll view centring and lighting are
    // skipped.
    const Objects objects = ViewTools::CollectAllGameObjects(mGO);
    if (auto grid = objects.find("grid"); grid != objects.end())
        mGrid = grid->second->GetComponent<ui::Grid>();
    if (auto view = objects.find("scroll_view"); view != objects.end())
        mScrollView = view->second->GetComponent<ui::ScrollView>();
    mUpdateDelegate = UpdateDelegate::Get(mGO);
    return mGO;
}

// Finds the set's item list and adds an empty one on first use, so callers need not test for a set
// without items. The lists live in a vector, where adding another set can move them: do not keep
// the returned reference across a call that may add one.
std::vector<LevelSetViewModule::LevelSetItemMessage>& LevelSetViewModule::ItemsOf(ELevelSetName set) {
    for (auto& [name, items] : mLevelSets)
        if (name == set) return items;
    return mLevelSets.emplace_back(set, std::vector<LevelSetItemMessage>{}).second;
}

void LevelSetViewModule::OnOpen() {
    if (!mGO || !mData) return;
    m_isOpen = true;
    // The states come first, because the headers and items built below read them from mData.
    for (Name set : {Name::HalloWeen, Name::Christmas, Name::IP}) mData->RefreshLevelStateInSet(set);
    IPDic.clear();
    mLevelSets.clear();
    const auto parent = mGrid ? mGrid->transform() : mGO->transform();
    const bool showIP = LevelSetDataModule::IsShowIP();
    for (const auto& [set, levels] : mData->LevelSets()) {
        const std::string name(LevelSetDataModule::SetNameText(set));
        // A hidden IP set still gets its empty list here, but neither header nor items.
        auto& items = ItemsOf(set);
        if (set != Name::IP || showIP) {
            auto header = Build(kHeaderTemplate, parent, name);
            (set == Name::IP ? IPObj : set == Name::Christmas ? ChristmasObj : HalloWeenObj) = header;
            RefreshTop(header, set);
        }
        if (set == Name::IP && !showIP) continue;
        for (const auto& level : levels) {
            auto item = Build(kItemTemplate, parent, name + "_" + std::to_string(level.index));
            LevelSetItemMessage message{item->transform(), {}, {}, level};
            if (auto light = Child(item, "bglight")) message.spriteLight = light->GetComponent<ui::Widget>();
            if (auto big = Child(item, "bglight/bigbglight"))
                message.spritebigLight = big->GetComponent<ui::Widget>();
            items.push_back(message);
            // Despite its name the map takes the items of each set shown, keyed by level number;
            // if two entries had the same level, the later item would replace the earlier.
            IPDic[level.level] = item;
            SetLevelItem(level, item->transform(), set);
        }
    }
    // The grid must place the cards before CenterOn runs, since that scrolls by the distance
    // between the item's position and the middle of the panel.
    if (mGrid) mGrid->Reposition();
    // Run on late update so that the light follows the scrolling. The callback holds this object's
    // pointer, and OnClose clears it before destroying the root.
    if (mUpdateDelegate) mUpdateDelegate->m_onLateUpdate = [this] { ChangeLight(); };

    int index = 0;
    // Turns the reason for opening into an index for CenterOn, where values below 100 are a place
    // in the set entered last and higher ones name the set themselves.
    switch (LevelSetDataModule::Type()) {
        case LevelSetDataModule::ELevelSetOpenType::LastComeIn:
            index = LevelSetDataModule::LastComeInIndex();
            break;
        case LevelSetDataModule::ELevelSetOpenType::CanEnable:
            // The tie-in index stays as it is: it is read against the set
            // entered last.
            if (auto first = mData->FirstIPCanEnable())
                index = first->index;
            else
                index = LevelSetDataModule::LastComeInIndex();
            break;
        case LevelSetDataModule::ELevelSetOpenType::Next: {
            const std::string last = LevelSetDataModule::LastComeInName();
            const Name set = last == "HalloWeen" ? Name::HalloWeen
                             : last == "IP"      ? Name::IP
                                                 : Name::Christmas;
            const int count = static_cast<int>(mData->Set(set).size());
            index = LevelSetDataModule::LastComeInIndex() + 1;
            // Wraps past the last level: with 5 levels and index 4 entered last, 4 + 1 = 5 becomes
            // 0. An empty set must skip the modulo, which would divide by zero.
            if (count > 0) index %= count;
            break;
        }
        case LevelSetDataModule::ELevelSetOpenType::Special:
            index = mData->SpecialLevelIndex();
            break;
        default:
            break;
    }
    CenterOn(index);
    ChangeLight();
    LevelSetDataModule::AutoOpen = false;
    // Type() gives a reference, so this assignment resets the stored mode: a special way of
    // opening holds for one opening, and the next returns to the level entered last unless it is
    // set again.
    LevelSetDataModule::Type() = LevelSetDataModule::ELevelSetOpenType::LastComeIn;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=101&action=1&vipshow=0", true);
}

void LevelSetViewModule::OnClose() {
    m_isOpen = false;
    // mData is not cleared on closing; it is still needed here to name the levels whose world
    // pictures are released.
    if (mData)
        for (const auto& entry : mData->GetLevelList()) ImageTools::UnLoadWorldTexture(entry.level);
    if (mUpdateDelegate) mUpdateDelegate->m_onLateUpdate = nullptr;
    mLevelSets.clear();
    IPDic.clear();
    HalloWeenObj = ChristmasObj = IPObj = {};
    centredItem = {};
    if (mGO) engine::Destroy(mGO);
    mGO = {};
    mGrid = {};
    mScrollView = {};
    mUpdateDelegate = {};
    // The templates are unloaded at the end, after the objects built from them were given up and
    // the references held here were cleared.
    ResourcesManager::Unload({kRootTemplate, kHeaderTemplate, kItemTemplate});
    ResourcesManager::UnloadUnusedAssets();
}

// The index can carry its set: 200 and up is IP, 100 to 199 Christmas, anything lower a place in
// the set entered last. So 203 is position 3 of IP, or position 3 of Christmas while IP is hidden,
// and 2 is the third item of the last set.
void LevelSetViewModule::CenterOn(int index) {
    Name set;
    int position = index;
    const bool showIP = LevelSetDataModule::IsShowIP();
    if (index >= 200) {
        set = showIP ? Name::IP : Name::Christmas;
        position = index - 200;
    } else if (index >= 100) {
        set = Name::Christmas;
        position = index - 100;
    } else {
        const std::string last = LevelSetDataModule::LastComeInName();
        set = last == "HalloWeen" ? Name::HalloWeen : (last == "IP" && showIP) ? Name::IP : Name::Christmas;
    }
    const auto& items = ItemsOf(set);
    // A position outside the list, for instance from a longer set, falls back to the first item;
    // an empty list leaves centredItem empty and nothing scrolls.
    if (position < 0 || position >= static_cast<int>(items.size())) position = 0;
    centredIndex = position;
    centredItem = items.empty() ? engine::Ref<engine::Transform>() : items[position].trans;
    if (!centredItem || !mScrollView) return;
    auto panel = mScrollView->panel();
    if (!panel) return;
    const auto corners = panel->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the panel.
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    // The offset leads from the item to the middle, both in world space: an item 3 units below the
    // middle moves the content up by 3.
    mScrollView->MoveAbsolute(middle - centredItem->position());
}

void LevelSetViewModule::ChangeLight() {
    if (!mScrollView) return;
    auto panel = mScrollView->panel();
    if (!panel) return;
    const auto corners = panel->localCorners();
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const auto view = mScrollView->transform();
    for (const auto& [set, items] : mLevelSets) {
        const engine::Color colour = Hex(set == Name::HalloWeen ? mWhileColor
                                         : set == Name::IP      ? mIpColor
                                                                : mColor);
        for (const auto& item : items) {
            if (!item.trans) continue;
            // Item positions are brought into the scroll view's local space to match the panel's
            // local corners; mLocalDistance is therefore in local units, unaffected by the scale
            // of the UI root.
            const engine::Vector3 local = view->InverseTransformPoint(item.trans->position());
            const float d = (local - middle).magnitude();
            if (d < mLocalDistance) {
                if (item.spritebigLight) item.spritebigLight->color = colour;
                // The light falls off linearly with distance: 1 at the middle, 0.5 at 235, and 0
                // from 470 on, where the other branch takes over.
                if (item.spriteLight) item.spriteLight->SetAlpha(1 - d / mLocalDistance);
            } else if (item.spriteLight) {
                item.spriteLight->SetAlpha(0);
            }
        }
    }
}

// Fills one header and can be called on it repeatedly. Both the lock and the unlock part are
// hidden first, then exactly one is shown again: unlock for a fully open set, lock with its prices
// and condition otherwise.
void LevelSetViewModule::RefreshTop(engine::Ref<engine::GameObject> go, ELevelSetName set) {
    if (!go || !mData) return;
    SetLabel(go, "lock/btn_buy_all/label_unlock_all", LevelSetText(kBuyAllText));
    LevelSetShow(Child(go, "lock/btn_buy_all"), false);
    if (auto top = go->GetComponent<LevelSetTopItem>())
        if (auto background = Child(go, "tex_top_bg"))
            if (auto picture = background->GetComponent<ui::TextureWidget>()) {
                const auto& levels = mData->Set(set);
                // A set without levels passes 0, for which Picture looks for no world card and
                // returns the template's own picture, empty or not.
                top->Show(*picture, set, levels.empty() ? 0 : levels.front().level);
            }
    auto unlock = Child(go, "unlock"), lock = Child(go, "lock");
    auto oneButton = Child(go, "lock/btn_unlock"), allButton = Child(go, "lock/btn_unlock_all");
    auto explain1 = Child(go, "lock/label_lock_explain1");
    LevelSetShow(unlock, false);
    LevelSetShow(lock, false);
    if (set == Name::Christmas)
        for (auto path : {"unlock/label_unlock_title", "lock/label_lock_title"})
            if (auto title = LabelAt(go, path)) {
                title->color = Hex(mTitleColor);
                title->effectColor = Hex(mTitleEffectColor);
            }
    const int title = set == Name::Christmas ? kTitleChristmas : kTitleHalloWeen;
    // IP is kept out of this branch, so its header shows the lock part even when its levels are
    // open.
    if (set != Name::IP && mData->UnlockAll(set)) {
        LevelSetShow(unlock, true);
        LevelSetShow(oneButton, false);
        LevelSetShow(allButton, false);
        SetLabel(go, "unlock/label_unlock_title", LevelSetText(title));
        SetLabel(go, "unlock/label_unlock_explain", LevelSetText(kAllOpenText));
        return;
    }
    if (set == Name::IP) {
        if (auto label = LabelAt(go, "lock/label_lock_title")) {
            label->SetText(LevelSetText(kIpTitleText));
            label->transform()->SetLocalPosition(engine::Vector3(0, -98, 0));
            label->color = Hex(mIpTitleColor);
            label->effectColor = Hex(mIpTitleEffectColor);
        }
        if (auto label = LabelAt(go, "lock/label_lock_explain1")) {
            label->SetText(LevelSetText(kIpExplainText));
            label->transform()->SetLocalPosition(engine::Vector3(0, -158, 0));
            label->color = Hex(mIpContentColor);
        }
        LevelSetShow(Child(go, "lock/label_lock_explain2"), false);
    } else {
        SetLabel(go, "lock/label_lock_title", LevelSetText(title));
    }
    LevelSetShow(lock, true);
    LevelSetShow(oneButton, true);
    LevelSetShow(allButton, true);
    // The level whose unlock condition is pending, if there is one. It decides whether the header
    // below shows a condition with that level's price or just the offer for the next level.
    std::optional<LevelInSetMessage> waiting;
    if (set == Name::HalloWeen) {
        SetClick(oneButton, [this] { OnClickUnlockOne(); });
        SetClick(allButton, [this] { OnClickUnlockAll(); });
        waiting = mData->LatestLevelMessageInCondition();
    } else if (set == Name::Christmas) {
        SetClick(oneButton, [this] { OnClickChristmasUnlockOne(); });
        SetClick(allButton, [this] { OnClickChristmasUnlockAll(); });
        waiting = mData->LatestChristmasLevelMessageInCondition();
    } else {
        // IP offers no diamond unlocks in its header: the buttons lose their actions and are
        // hidden, and the return below skips the prices.
        SetClick(oneButton, nullptr);
        SetClick(allButton, nullptr);
        LevelSetShow(oneButton, false);
        LevelSetShow(allButton, false);
    }
    SetLabel(go, "lock/btn_unlock_all/label_unlock_all", LevelSetText(kUnlockAllText));
    SetLabel(go, "lock/label_lock_explain2", LevelSetText(kRestOfSetExplain));
    if (set == Name::IP) return;

    const std::string rest = "x" + std::to_string(mData->RestOfSetPrice(set));
    if (waiting) {
        SetLabel(go, "lock/btn_unlock/diamond/label_diamond_num", Price(waiting->productID));
        SetLabel(go, "lock/btn_unlock/label_unlock_one",
                 LevelSetText(kUnlockOneText, {std::to_string(waiting->index + 1)}));
        SetLabel(go, "lock/btn_unlock_all/diamond/label_diamond_all_num", rest);
        LevelSetShow(explain1, true);
        const LevelInSetState state = mData->GetState(waiting->level, set);
        if (state == LevelInSetState::Time_1min && explain1) {
            auto countdown = explain1->GetComponent<TweenTime>();
            // The component is reused when an earlier refresh has already added it; otherwise each
            // refresh would put one more countdown on the same label.
            if (!countdown) countdown = explain1->AddComponent<TweenTime>();
            countdown->format = ETimeFormat::LANGUAGE_MINUTE_SECOND;
            countdown->languageID = kCountdownText;
            countdown->index = waiting->index + 1;
            countdown->m_startTime = UnlockStart();
            countdown->m_endTime = countdown->m_startTime + TimeSpan::FromSeconds(60);
            countdown->onFinished = [this, set] {
                // The states must be recomputed before the redraw, or header and items would read
                // the one-minute state again and set up the finished countdown once more.
                mData->RefreshLevelStateInSet(set);
                RefreshTop(set == Name::Christmas ? ChristmasObj : HalloWeenObj, set);
                RefreshLevelSetItem(set);
            };
        } else if (LevelSetDataModule::IsConditionState(state)) {
            // index counts from 0, so it is also the 1-based number of the level before. A waiting
            // index of 3 passes 3, 4 and the percentage, naming level 3 as the one to play and
            // level 4 as the one to open.
            SetLabel(go, "lock/label_lock_explain1",
                     LevelSetText(kPercentText,
                                  {std::to_string(waiting->index), std::to_string(waiting->index + 1),
                                   std::to_string(PercentOf(state))}));
        }
        return;
    }
    LevelSetShow(explain1, false);
    // With nothing pending, the single unlock offers the level mData names next for this set. If
    // there is none, the button keeps the price and text it had.
    const auto first = set == Name::HalloWeen ? mData->LatestUnlock() : mData->LatestChristmasUnlock();
    SetLabel(go, "lock/label_lock_title", LevelSetText(title));
    if (first) {
        SetLabel(go, "lock/btn_unlock/diamond/label_diamond_num", Price(first->productID));
        SetLabel(go, "lock/btn_unlock/label_unlock_one",
                 LevelSetText(kUnlockOneText, {std::to_string(first->index + 1)}));
    }
    SetLabel(go, "lock/btn_unlock_all/diamond/label_diamond_all_num", rest);
}

void LevelSetViewModule::RefreshTop() {
    // The root itself serves as the header, so paths such as "lock/btn_unlock" are looked up
    // directly below it.
    RefreshTop(mGO, Name::HalloWeen);
}

void LevelSetViewModule::RefreshGetRole() {
    auto anchor = Child(mGO, "anchor_btn");
    if (!anchor) return;
    if (PropUtil::HasBall(kGetRoleBall)) {
        LevelSetShow(anchor, false);
        return;
    }
    LevelSetShow(anchor, true);
    if (auto button = Child(anchor, "btn_GetRole"))
        ViewTools::subscribeButtonEvent(button, [] {
            Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::GetRoleDialogViewModule);
        });
}

void LevelSetViewModule::RefreshLevelSetItem(ELevelSetName set) {
    // info is the copy taken at opening and supplies level, index and product; the state is asked
    // from mData anew, which is why a refresh needs no rebuilding of the items.
    for (const auto& item : ItemsOf(set)) SetLevelItem(item.info, item.trans, set);
}

// Fills one item according to its level's state: Can_Enable shows the play-now part, Enable the
// open card with its results, and the remaining states the locked card. It runs again on the same
// object at each refresh, so it first undoes what an earlier state may have left.
void LevelSetViewModule::SetLevelItem(const LevelInSetMessage& levelMessage,
                                      engine::Ref<engine::Transform> trans, ELevelSetName set) {
    if (!trans || !mData) return;
    const auto go = trans->gameObject();
    const Objects objects = ViewTools::CollectAllGameObjects(go);
    const auto find = [&](std::string_view name) {
        const auto found = objects.find(name);
        return found == objects.end() ? engine::Ref<engine::GameObject>() : found->second;
    };
    const auto labelOf = [&](std::string_view name) {
        auto object = find(name);
        return object ? object->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
    };
    const auto set_text = [&](std::string_view name, const std::string& text) {
        if (auto found = labelOf(name)) found->SetText(text);
    };
    const int level = levelMessage.level;
    const LevelInSetState state = mData->GetState(level, set);
    const auto waiting = set == Name::Christmas ? mData->LatestChristmasLevelMessageInCondition()
                                                : mData->LatestLevelMessageInCondition();
    // Stays empty when there is no view pool or no node with this number; the name label is then
    // left alone and no stars are shown.
    std::shared_ptr<WorldNode> world;
    if (auto pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool())
        for (const auto& node : pool->m_worlds)
            if (node && node->m_levelNumber == level) world = node;
    const auto levelName = [&] {
        if (world && world->m_skinFonts)
            set_text("level_name", LevelSetText(world->m_skinFonts->m_levelNameLanguageID));
    };
    const auto worldPicture = [&] {
        if (auto icon = find("level_icon"))
            if (auto texture = icon->GetComponent<ui::TextureWidget>())
                texture->mainTexture = ImageTools::GetWorldNodeTexture(level, kWorldFallback);
    };

    auto listener = ui::Listener::Get(go);
    // Only the Enable branch makes the whole card clickable. Clearing the click first keeps an
    // action from an earlier state from surviving the refresh.
    listener->onClick = nullptr;
    auto effect = find("buttoneffect");
    listener->onPress = [effect](bool pressed) { LevelSetShow(effect, pressed); };
    // A press that turns into scrolling hides the effect at once, without waiting for the release.
    listener->onDragStart = [effect] { LevelSetShow(effect, false); };

    for (auto name : {"can_unlock", "lock", "unlock", "sale"}) LevelSetShow(find(name), false);
    LevelSetShow(find("lockIcon"), true);
    const int count = static_cast<int>(mData->Set(set).size());
    // Place within the set, counted from 1: index 1 in a set of 5 gives "2/5".
    set_text("angle_label", std::to_string(levelMessage.index + 1) + "/" + std::to_string(count));
    if (level >= 46 && level <= 49) LevelSetShow(find("sale"), true);
    // The lock icon and the sale mark follow the level's own lock state, not its state in the set.
    // This check must come after the sale mark is shown for levels 46 to 49, so that an unlocked
    // one loses it again.
    const Lock lock = shared::UnlockDataModule::GetLockState(level);
    if (lock == Lock::UNLOCK || lock == Lock::VIDEO_TEMPORARY_UNLOCK) {
        LevelSetShow(find("lockIcon"), false);
        LevelSetShow(find("sale"), false);
    }

    if (state == LevelInSetState::Can_Enable) {
        auto canUnlock = find("can_unlock");
        LevelSetShow(canUnlock, true);
        levelName();
        if (auto play = find("btn_play_now")) {
            auto button = play;
            SetClick(play, [this, button] { OnClickPlayNow(button); });
            // Tested first because a refresh in the same state comes through here again and would
            // add a second shake component.
            if (!play->GetComponent<LocalPlovinPlayShakeMono>())
                play->AddComponent<LocalPlovinPlayShakeMono>();
        }
        set_text("label_level_can_unlock",
                 LevelSetText(kCanUnlockText, {std::to_string(levelMessage.index + 1)}));
        set_text("label_play_now", LevelSetText(kPlayNowText));
        worldPicture();
    } else if (state == LevelInSetState::Enable) {
        listener->onClick = [this, go] { OnClickLevel(go); };
        LevelSetShow(find("unlock"), true);
        levelName();
        const int difficulty = world ? static_cast<int>(world->m_LevelDifficulty) : 0;
        for (int k = 1; k <= 6; ++k) LevelSetShow(find("star" + std::to_string(k)), difficulty >= k);
        // ProgressManager is asked with level - 1, as it counts from 0, while DiamondCrownUtil
        // takes the level number itself: level 46 reads gems at 45 and diamonds at 46.
        const int gems = ProgressManager::GetGems(level - 1),
                  diamonds = DiamondCrownUtil::GetDiamondsByWorld(level);
        if (auto label = labelOf("label_diamond_num")) {
            label->SetText(std::to_string(gems) + "/" + std::to_string(diamonds));
            label->color = gems == diamonds ? kLevelSetFullColor : kLevelSetPlainColor;
        }
        const int progress = ProgressManager::GetProgress(level - 1);
        auto progressLabel = labelOf("progress");
        if (progressLabel) {
            progressLabel->SetText(std::to_string(progress) + "%");
            progressLabel->color = progress >= 100 ? kLevelSetCompleteColor : kLevelSetPlainColor;
        }
        const bool crowns = DiamondCrownUtil::ifUseCrownInWorld(level);
        LevelSetShow(find("crowns"), crowns);
        LevelSetShow(find("crowns_bg"), crowns);
        auto diamond = find("diamond");
        if (crowns) {
            const int best = ProgressManager::GetCrowns(level - 1);
            for (int k = 1; k <= 3; ++k) LevelSetShow(find("crown" + std::to_string(k)), best >= k);
        }
        // Both positions are set in either case, since the item may be refreshed: with crowns the
        // progress label sits at -112 and the diamond at -56, without them they move up to -89 and
        // -2.
        if (progressLabel)
            progressLabel->transform()->SetLocalPosition(engine::Vector3(0, crowns ? -112 : -89, 0));
        if (diamond) diamond->transform()->SetLocalPosition(engine::Vector3(-44, crowns ? -56 : -2, 0));
        worldPicture();
    } else {
        LevelSetShow(find("lock"), true);
        set_text("level_name", LevelSetText(kLockedNameText));
        auto button = find("btn_unlock_level");
        const bool isWaiting = waiting && waiting->level == level;
        // A single unlock is offered on the pending level alone. Other locked items offer the rest
        // of the set at its total price and name the pending level as their condition, then leave
        // early so that the countdown and percentage below do not apply to them.
        if (!isWaiting) {
            SetClick(button, [this, set] {
                set == Name::Christmas ? OnClickChristmasUnlockAll() : OnClickUnlockAll();
            });
            set_text("label_diamond_level_num", "x" + std::to_string(mData->RestOfSetPrice(set)));
            set_text("label_unlock_level", LevelSetText(kUnlockAllText));
            if (waiting)
                set_text("label_level_unlock_condition",
                         LevelSetText(kConditionOtherText, {std::to_string(waiting->index + 1)}));
            return;
        }
        auto condition = find("label_level_unlock_condition");
        if (state == LevelInSetState::Time_1min && condition) {
            auto countdown = condition->GetComponent<TweenTime>();
            if (!countdown) countdown = condition->AddComponent<TweenTime>();
            countdown->format = ETimeFormat::LANGUAGE_MINUTE_SECOND;
            countdown->languageID = kCountdownText;
            countdown->index = levelMessage.index + 1;
            // Reads the same saved start as the header's countdown, so with a readable saved time
            // the two end together.
            countdown->m_startTime = UnlockStart();
            countdown->m_endTime = countdown->m_startTime + TimeSpan::FromSeconds(60);
            countdown->onFinished = [this, set] {
                mData->RefreshLevelStateInSet(set);
                RefreshTop(set == Name::Christmas ? ChristmasObj : HalloWeenObj, set);
                RefreshLevelSetItem(set);
            };
        } else {
            // Reached for the percentage states. For index 2 in the 10 percent state the text
            // receives 2, 3 and 10.
            set_text("label_level_unlock_condition",
                     LevelSetText(kPercentText,
                                  {std::to_string(levelMessage.index), std::to_string(levelMessage.index + 1),
                                   std::to_string(PercentOf(state))}));
        }
        // The click carries the set but no level: the unlock action takes none from here, which
        // fits because this branch is left to the one pending level.
        SetClick(button,
                 [this, set] { set == Name::Christmas ? OnClickChristmasUnlockOne() : OnClickUnlockOne(); });
        set_text("label_diamond_level_num", Price(levelMessage.productID));
        set_text("label_unlock_level",
                 LevelSetText(kUnlockOneText, {std::to_string(levelMessage.index + 1)}));
    }
}

}  // namespace game
