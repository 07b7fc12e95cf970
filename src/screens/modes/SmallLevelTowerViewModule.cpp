/*
 * Shows the small-level tower, a row per world with a node per small level, and starts runs from
 * taps while a colour ball is left or the world is finished. Opening first settles the stored
 * state (lost progress, a due refill) and then draws from it, so the drawing code only reads. Rows
 * are rebuilt on each refresh, and the world and level travel to the tap handlers inside the
 * object names. The countdown and the shaking buy button run as coroutines in two slots, which
 * closing stops.
 */
#include "screens/modes/SmallLevelTowerViewModule.h"

#include <cmath>
#include <numbers>

#include "config/LanguageManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/media/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "screens/modes/ColourBallRefill.h"
#include "screens/modes/ModeWidgets.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "services/bridge/NativeUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Small = SmallLevelDataModule;
// Each coroutine has its own slot, by which it is found and stopped, so ending one leaves the
// other running.
constexpr auto kSmallLevelTowerCountDownSlot = CoroutineManagerType::WAIT_FOR_SMALL_TOWER_COUNT_DOWN;
constexpr auto kShakeSlot = CoroutineManagerType::WAIT_FOR_SMALL_TOWER_LEVEL_SHAKE;

std::string Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "Small tower text: ");
}

engine::Color HexColor(const std::string& hex) {
    // A colour text that cannot be read falls back to white.
    return engine::Color::FromHex(hex).value_or(engine::Color::white());
}

std::string StoredRefillStart() {
    return ColourBallRefill::StoredStart();
}

std::optional<DateTime> RefillTime() {
    return ColourBallRefill::RefillTime("SmallLevelTowerViewModule");
}

void RefillToCap() {
    // Sets the count to the cap, not one ball more, and then writes "0" as the start, the value
    // the checks below take as no refill under way.
    PlayerDataModule().SetTowerLevelBall(Small::mMaxCaiBall);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_END_COLORBBALL_TIME, "0");
}

constexpr auto Child = ModeWidgets::Child;
constexpr void (*Show)(const engine::Ref<engine::GameObject>&, bool) = ModeWidgets::Show;
constexpr auto EnableCollider = ModeWidgets::EnableCollider;

void SetAlpha(const engine::Ref<engine::GameObject>& object, float alpha) {
    if (!object) return;
    if (auto sprite = object->GetComponent<ui::Sprite>()) sprite->SetAlpha(alpha);
}

SelectView* TheSelectView() {
    auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    // The pointer is borrowed from the login view, so it is fetched for each tap and not kept. It
    // is null while that view or its selection is missing.
    return login && login->m_selectView ? login->m_selectView.get() : nullptr;
}

void EnterTower(int world, int small) {
    if (auto* select = TheSelectView())
        select->OnLevelByTower(world, small);
    else
        Debuger::LogError("SmallLevelTowerViewModule: no world selection to enter " + std::to_string(world));
}
}  // namespace

std::string SmallLevelTowerViewModule::GetName() {
    return std::string(ViewsName::SmallLevelTowerViewModule);
}

void SmallLevelTowerViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_SMALLTOWERSHAKE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_SMALLTOWER, this);
}

void SmallLevelTowerViewModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_SMALLTOWER:
            if (!IsOpen()) return;
            // The countdown writes the same label as RefreshNode, so it is stopped first;
            // otherwise its next tick would put the time over the fresh ball count.
            CoroutineManager::DestroyCoroutine(kSmallLevelTowerCountDownSlot);
            SetPool();
            RefreshNode();
            break;
        case LocalMessageType::CC_REFRESH_SMALLTOWERSHAKE:
            SetShake();
            break;
        default:
            break;
    }
}

engine::Ref<engine::GameObject> SmallLevelTowerViewModule::OnCreate() {
    auto uiRoot = Views().GetUIRoot();
    const std::string path = std::string("Prefab/UI/") + kTemplate;
    auto source = ResourcesManager::Load<engine::Template>(path);
    // Without the template no root is made and the caller gets an empty reference.
    if (!source) {
        Debuger::LogError("SmallLevelTowerViewModule: no template " + path);
        return {};
    }
    mGo = engine::Instantiate(source, uiRoot ? uiRoot->transform() : engine::Ref<engine::Transform>());
    mObjects = ViewTools::CollectAllGameObjects(mGo);
    // Gives an empty reference for a name the template lacks, which is why the widgets are tested
    // before each use.
    auto get = [this](std::string_view name) {
        return mObjects.contains(name) ? ViewTools::GetObjectOf(mObjects, name)
                                       : engine::Ref<engine::GameObject>();
    };
    mLevelListGroup = get("LevelListGroup");
    BottonLabel = get("BottonLabel");
    TimeLabel = get("TimeLabel");
    InfballSprite = get("InfballSprite");
    BuySprite = get("BuySprite");
    if (auto close = get("close")) ViewTools::subscribeButtonEvent(close, [this] { OnClickClose(); });
    // The buy button is bound once per root: a refresh only shows or hides it.
    if (BuySprite) ViewTools::subscribeButtonEvent(BuySprite, [this] { OnClickBuy(); });
    return mGo;
}

void SmallLevelTowerViewModule::OnOpen() {
    if (NativeUtils::IsIphoneX() && BottonLabel)
        if (auto widget = BottonLabel->GetComponent<ui::Widget>())
            widget->SetAnchor(ui::Side::Top, widget->transform()->parent(), 200);
    // Must run before the refill: once balls are back, HasCaiBall is true and the progress lost by
    // running out would be kept.
    CheckTowerSmallLv();
    // Must run before the countdown test, so that a refill already due is given at once instead of
    // starting a timer for it.
    CheckAddBallByTime();
    if (IsStartCountDown()) StartCountDown();
    SetPool();
    RefreshNode();
    SetShake();
}

void SmallLevelTowerViewModule::OnClose() {
    // Both coroutines use this screen's widgets, so they stop before the root is destroyed.
    CoroutineManager::DestroyCoroutine(kSmallLevelTowerCountDownSlot);
    CoroutineManager::DestroyCoroutine(kShakeSlot);
    if (mGo) engine::Destroy(mGo);
    mGo = {};
    // The name table holds references to the root's objects and is emptied with it; the next
    // OnCreate collects them anew.
    mObjects.clear();
    ResourcesManager::Unload({std::string("Prefab/UI/") + kTemplate});
    ResourcesManager::UnloadUnusedAssets();
}

void SmallLevelTowerViewModule::RefreshUI() {
    // Only redraws: the stored flags, the balls and the two coroutines stay as they are.
    SetPool();
    RefreshNode();
}

void SmallLevelTowerViewModule::CheckTowerSmallLv() {
    // Running out of balls costs the progress of every unfinished tower world: with 61 passed up
    // to 3, all three flags go back to "0". Finished worlds keep theirs.
    if (Small::HasCaiBall()) return;
    for (const auto& entry : Small::SmallLevelByTower) {
        if (Small::IsAllPass(entry.first)) continue;
        // Stops at 5 because the sixth flag is what IsAllPass reads in a world of six, and it is
        // known to be unset here.
        for (int n = 1; n <= 5; ++n) Small::DelSmallLevelConfigUnecode(entry.first, n);
    }
}

void SmallLevelTowerViewModule::CheckAddBallByTime() {
    if (Small::HasCaiBall() || StoredRefillStart() == "0") return;
    const auto refill = RefillTime();
    // Without a readable refill time nothing is given here; the value has to be tested before it
    // is compared.
    if (refill && DateTimeTool::NowTime() >= *refill) RefillToCap();
}

bool SmallLevelTowerViewModule::IsStartCountDown() {
    return !Small::HasCaiBall() && StoredRefillStart() != "0";
}

bool SmallLevelTowerViewModule::CheckCanClick(int world) {
    // A finished world can be played again without a ball; an unfinished one needs one.
    return Small::IsAllPass(world) || Small::HasCaiBall();
}

void SmallLevelTowerViewModule::StartCountDown() {
    // Opening again or a second call must not start a second timer for the same label.
    if (!CoroutineManager::ContainsCoroutine(kSmallLevelTowerCountDownSlot))
        CoroutineManager::CreateCoroutine(kSmallLevelTowerCountDownSlot, Timing(1.0f));
}

engine::Routine SmallLevelTowerViewModule::Timing(float step) {
    while (true) {
        const auto refill = RefillTime();
        const DateTime now = DateTimeTool::NowTime();
        // The empty case is tested first because the comparison needs a value; here it ends the
        // wait with a refill, as a time that has come does.
        if (!refill || now >= *refill) {
            RefillToCap();
            CoroutineManager::DestroyCoroutine(kSmallLevelTowerCountDownSlot);
            // Turns the label from the time back to the ball count. The rows need no rebuild, as
            // their taps check the balls when they happen.
            RefreshNode();
            co_return;
        }
        if (auto label = TimeLabel ? TimeLabel->GetComponent<ui::Label>() : engine::Ref<ui::Label>()) {
            // The rest is taken from the clock on each pass, so a late wake-up does not add up. It
            // is cut to whole seconds: 754 gives "12:34", and as there are no hours, 4000 gives
            // "66:40".
            const TimeSpan left = *refill - now;
            const int64_t seconds = left.ticks / TimeSpan::TicksPerSecond;
            label->color = HexColor("FFE30EFF");
            label->SetText(Text(499) + " " + TextFormat::FormatDigits(seconds / 60, 2) + ":" +
                           TextFormat::FormatDigits(seconds % 60, 2));
        }
        co_await engine::RealSeconds{step};
    }
}

void SmallLevelTowerViewModule::SetPool() {
    if (!mLevelListGroup) return;
    // A refresh builds the rows again: the old ones go first, so no object
    // or tap is doubled.
    auto group = mLevelListGroup->transform();
    while (group->childCount() > 0) {
        auto old = group->GetChild(0);
        // Detaching lowers childCount at once, so the loop ends without depending on when Destroy
        // takes effect.
        old->SetParent({});
        engine::Destroy(old->gameObject());
    }
    auto rowSource = ResourcesManager::Load<engine::Template>(kRowTemplate);
    auto nodeSource = ResourcesManager::Load<engine::Template>(kNodeTemplate);
    // Tested after the old rows are gone, so a missing template leaves the list empty rather than
    // outdated.
    if (!rowSource || !nodeSource) {
        Debuger::LogError("SmallLevelTowerViewModule: no row or node template");
        return;
    }
    int k = 0;
    for (const auto& [world, levels] : Small::SmallLevelByTower) {
        auto row = engine::Instantiate(rowSource, mLevelListGroup->transform());
        row->transform()->SetLocalScale(engine::Vector3::one());
        // The name must be set before SetTowerItem, which reads the world back from it.
        row->name = "item_" + std::to_string(world);
        row->transform()->SetLocalPosition(engine::Vector3(0, static_cast<float>(k * ItemSize), 0));
        SetTowerItem(row, k);
        auto grid = Child(row, "SmallGrid");
        for (int n = 1; n <= Small::mMaxNum; ++n) {
            // A row without a grid takes the nodes directly.
            auto node = engine::Instantiate(nodeSource, grid ? grid->transform() : row->transform());
            node->transform()->SetLocalScale(engine::Vector3::one());
            // World 32 and level 3 give "itemNode_323", which NodeOfName takes apart again.
            node->name = "itemNode_" + std::to_string(world) + std::to_string(n);
            SetItemInfo(node, world, n);
        }
        ++k;
    }
}

// Starts with both backgrounds hidden and both colliders off, then turns on one pair: the level
// background for a finished world, the whole row for an unfinished one. A tap therefore has a
// single receiver.
void SmallLevelTowerViewModule::SetTowerItem(const engine::Ref<engine::GameObject>& row, int index) {
    Show(Child(row, "wbg"), false);
    Show(Child(row, "ybg"), false);
    auto levelBg = Child(row, "LevelBg");
    EnableCollider(levelBg, false);
    EnableCollider(row, false);
    const int world = WorldOfName(row->name);
    if (levelBg) {
        // The sprite follows the row's place, not its world: the first row uses "1", whatever
        // world it holds.
        if (auto sprite = levelBg->GetComponent<ui::Sprite>()) sprite->spriteName = std::to_string(index + 1);
        // From here on the object no longer answers to "LevelBg", so later code has to use the
        // reference already held.
        levelBg->name = std::to_string(world);
    }
    if (Small::IsAllPass(world)) {
        Show(Child(row, "ybg"), true);
        if (levelBg) {
            const std::string name = levelBg->name;
            // The name is captured by value because the handler outlives this call.
            ViewTools::subscribeButtonEvent(levelBg, [this, name] { OnClickLevel(name); });
            EnableCollider(levelBg, true);
            Show(Child(levelBg, "PlaySprite"), true);
        }
    } else {
        Show(Child(row, "wbg"), true);
        const std::string name = row->name;
        ViewTools::subscribeButtonEvent(row, [this, name] { OnClickGetSmalllv(name); });
        EnableCollider(row, true);
    }
}

// Begins with the look of a passed level and overrides it step by step, so the order of the blocks
// decides what is seen: first not passed, then next to play.
void SmallLevelTowerViewModule::SetItemInfo(const engine::Ref<engine::GameObject>& node, int world, int n) {
    EnableCollider(node, false);
    auto label = Child(node, "smallLabel");
    auto lock = Child(node, "lockSprite");
    float fAlpha = finshfA, bAlpha = finshbA;
    if (!Small::IsPass(world, n)) {
        Show(label, false);
        // The sixth level shows its reward sprite where the others show a lock.
        if (n == 6) {
            Show(Child(node, "RewSprite"), true);
        } else {
            Show(lock, true);
            SetAlpha(lock, unFinshLockA);
        }
        fAlpha = unFinshfA, bAlpha = unFinshbA;
    }
    // "bSprite" takes the first value of each pair, "fSprite" the second.
    SetAlpha(Child(node, "bSprite"), fAlpha);
    SetAlpha(Child(node, "fSprite"), bAlpha);
    // The level to play next is also not passed, so its highlight has to come after that block to
    // undo the lock, the hidden number and the faint colours.
    const int next = Small::GetClearanceForLevelsByTower(world);
    if (next != 0 && next == n) {
        if (label)
            if (auto text = label->GetComponent<ui::Label>()) text->color = HexColor(mLabelColor);
        SetAlpha(Child(node, "bSprite"), SelectionfA);
        SetAlpha(Child(node, "fSprite"), SelectionbA);
        Show(lock, false);
        Show(label, true);
    }
    // Nodes take taps only in a finished world, where any level can be chosen; before that the tap
    // belongs to the row.
    if (Small::IsAllPass(world)) {
        const std::string name = node->name;
        ViewTools::subscribeButtonEvent(node, [this, name] { OnClickSmallLevel(name); });
        EnableCollider(node, true);
    }
    if (label)
        if (auto text = label->GetComponent<ui::Label>()) text->SetText(std::to_string(n));
}

// Hides both sprites, then picks one of three states: no balls, counted balls or infinite balls.
// Without balls the time label is left alone, because the countdown writes it.
void SmallLevelTowerViewModule::RefreshNode() {
    Show(InfballSprite, false);
    Show(BuySprite, false);
    auto showBuy = [this] { Show(BuySprite, true); };
    auto label = TimeLabel ? TimeLabel->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
    if (!Small::HasCaiBall()) {
        showBuy();
    } else if (PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL) < 1) {
        showBuy();
        Show(TimeLabel, true);
        if (label) {
            label->color = engine::Color::white();
            // With 3 balls left and a cap of 5 the label reads "3/5". The colour is set as well,
            // since the countdown may have left its own.
            label->SetText(std::to_string(PlayerDataModule().GetTowerLevelBall()) + "/" +
                           std::to_string(Small::mMaxCaiBall));
        }
    } else {
        Show(TimeLabel, false);
        Show(InfballSprite, true);
    }
    if (BottonLabel)
        if (auto text = BottonLabel->GetComponent<ui::Label>()) text->SetText(Text(491));
}

void SmallLevelTowerViewModule::SetShake() {
    // Infinite balls leave nothing to buy, so the shake ends; otherwise it is started unless it
    // already runs.
    if (PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL) > 0) {
        CoroutineManager::DestroyCoroutine(kShakeSlot);
        return;
    }
    if (!CoroutineManager::ContainsCoroutine(kShakeSlot))
        CoroutineManager::CreateCoroutine(kShakeSlot, WaitForRot());
}

engine::Routine SmallLevelTowerViewModule::WaitForRot() {
    float t = 0;
    while (true) {
        co_await engine::Seconds{0.025f};
        // The angle is 10 * sin(10 * pi * t), a swing between -10 and 10 that repeats every 0.2
        // seconds, or 8 steps: the first step gives about 7.1, the second 10.
        t += 0.025f;
        if (BuySprite)
            BuySprite->transform()->SetLocalRotation(
                engine::Quaternion::Euler(0, 0, 10 * std::sin(t * std::numbers::pi_v<float> * 10)));
    }
}

// Gathers all digits of the name, so "item_32" and "32" both give 32, and a name without digits
// gives 0. A name must hold no digits besides the world's.
int SmallLevelTowerViewModule::WorldOfName(const std::string& name) {
    std::string digits;
    for (char c : name)
        if (c >= '0' && c <= '9') digits += c;
    return engine::text::ParseInt(digits).value_or(0);
}

std::pair<int, int> SmallLevelTowerViewModule::NodeOfName(const std::string& name) {
    if (name.empty()) return {0, 0};
    // Only the last character is the small level, which holds while a world has fewer than ten:
    // "itemNode_653" splits into world 65 and level 3. An empty name or a last character that is
    // no digit gives 0.
    const int small = name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 0;
    return {WorldOfName(name.substr(0, name.size() - 1)), small};
}

void SmallLevelTowerViewModule::OnClickGetSmalllv(const std::string& objectName) {
    const int world = WorldOfName(objectName);
    // The balls are checked at the tap, not when the row was built, so a refill in between counts.
    // Without one the tap opens the view about more balls instead of a run.
    if (CheckCanClick(world))
        EnterTower(world, Small::GetClearanceForLevelsByTower(world));
    else
        Views().OpenView(std::string(ViewsName::AddBallTimeViewModule));
}

void SmallLevelTowerViewModule::OnClickLevel(const std::string& objectName) {
    // The tap on a finished world's background names no small level, so -1 goes in its place.
    EnterTower(WorldOfName(objectName), -1);
}

void SmallLevelTowerViewModule::OnClickSmallLevel(const std::string& objectName) {
    const auto [world, small] = NodeOfName(objectName);
    EnterTower(world, small);
}

void SmallLevelTowerViewModule::OnClickBuy() {
    Views().OpenView(std::string(ViewsName::BuyColorBallViewModule));
}

void SmallLevelTowerViewModule::OnClickClose() {
    Views().CloseView(std::string(ViewsName::SmallLevelTowerViewModule));
}

}  // namespace game
