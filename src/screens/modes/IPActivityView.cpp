/*
 * Runs an activity panel that grows out of its button, shows three counted tasks, sells one level
 * and leads into another. The constructor finds the widgets, settles what is visible and only then
 * subscribes to events. The counts live behind the static calls of the data module: an event
 * raises one there, and RefreshUI reads them all again, redraws the rows and, with every goal
 * reached, unlocks the running stage's level. Opening and closing share the tweeners; the flags
 * show and animationFinish tell the finish callback which of the two is under way.
 */
#include "screens/modes/IPActivityView.h"

#include <cmath>

#include "config/LanguageManager.h"
#include "dialogs/ViewTexts.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "screens/catalogue/LevelSetViewModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "screens/modes/IPActivityDataModule.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "screens/modes/UnlockDataModule.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LoginDataModuleShared.h"

namespace game {

namespace {
namespace Prefs = engine::PlayerPrefs;
using Data = IPActivityDataModule;
using Stage = shared::IPActivityState;
using Lock = UnlockDataModule::eLockState;

// One row of the panel: label is shown while count is below goal and done from there on; reportKey
// names the stored flag that keeps the finish report to one.
struct Task {
    int (*count)();
    int goal;
    const char* label;
    const char* message;
    const char* slider;
    const char* done;
    const char* reportKey;
    int scene;
};
// The goals 30 and 4 stand again as plain numbers in HandleEvent, which stops counting there; a
// new goal has to be set in both places.
const Task kTasks[] = {
    {&Data::GetTask1, 3, "task1", "task1label", "taskSlider1", "task1ok", "task1infoKey_", 32},
    {&Data::GetTask2, 30, "task2", "task2label", "taskSlider2", "task2ok", "task2infoKey_", 33},
    {&Data::GetTask3, 4, "task3", "task3label", "taskSlider3", "task3ok", "task3infoKey_", 34},
};

void Report(const std::string& row) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1, row, true);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// Swaps each plain space for a no-break space, which takes two bytes in UTF-8, so the text is
// rebuilt in a second string.
void ReplaceSpaces(std::string& text) {
    std::string out;
    for (char c : text) out += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    text = std::move(out);
}
}  // namespace

IPActivityView::IPActivityView(engine::Ref<engine::GameObject> button, engine::Ref<engine::GameObject> panel,
                               engine::Ref<engine::GameObject> mask_)
    : ipactiveBtn(std::move(button)), gameobject(std::move(panel)), mask(std::move(mask_)) {
    if (!Data::isOpen || !LevelSetDataModule::IsShowIP()) {
        SetAll(false);
        return;
    }
    // The order matters: InitUI needs the tweeners and widgets found here, and OnLanguageChange
    // comes last because the try button's text depends on isFinishTask, which RefreshUI sets.
    FindChildUI();
    InitUI();
    RefreshUI();
    RegisterMessage();
    OnLanguageChange();
}

IPActivityView::~IPActivityView() {
    // The callbacks hold a bare this, so a tween that ended after the panel's death would run on a
    // destroyed object.
    if (mTP) mTP->onFinished.Remove(mFinishedP);
    if (mTS) mTS->onFinished.Remove(mFinishedS);
}

void IPActivityView::SetAll(bool shown) {
    for (const auto& object : {ipactiveBtn, gameobject, mask})
        if (object) object->SetActive(shown);
}

void IPActivityView::FindChildUI() {
    mWidgets = ModeWidgets(gameobject);
    if (gameobject) {
        mTP = gameobject->GetComponent<ui::TweenPosition>();
        if (!mTP) mTP = gameobject->AddComponent<ui::TweenPosition>();
        mTS = gameobject->GetComponent<ui::TweenScale>();
        if (!mTS) mTS = gameobject->AddComponent<ui::TweenScale>();
        mTP->enabled = false;
        mTS->enabled = false;
    }
    if (mask) {
        mTA = mask->GetComponent<ui::TweenAlpha>();
        if (!mTA) mTA = mask->AddComponent<ui::TweenAlpha>();
        mTA->enabled = false;
    }
    mWidgets.Bind("buybtn", [this] { BuyBtnClick(); });
    mWidgets.Bind("trybtn", [this] { TryBtnClick(); });
    mWidgets.Bind("CloseBtn", [this] { CloseViewBtn(); });
    if (ipactiveBtn) ViewTools::subscribeButtonEvent(ipactiveBtn, [this] { OpenViewBtn(); });
}

void IPActivityView::RegisterMessage() {
    auto& bus = Singleton<EventSystem>::GetSingleton();
    bus.SubscribeEvent(LocalMessageType::CC_AD_VIDEO_SUCCESS, this);
    bus.SubscribeEvent(LocalMessageType::CC_FINISH_SMALL_LV, this);
    bus.SubscribeEvent(LocalMessageType::CC_BUY_LV, this);
    bus.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void IPActivityView::InitUI() {
    // Taken before any tween moves the panel or fades the mask: Show restores this place and
    // colour, and the opening animation ends at this place.
    if (gameobject) currentPos = gameobject->transform()->localPosition();
    if (mask)
        if (auto sprite = mask->GetComponent<ui::Sprite>()) currentColor = sprite->color;
    // Without video support the tasks are switched off as a whole: RefreshUI and CheckTaskFinsh
    // return at once, isFinishTask stays false and no level is unlocked through tasks.
    isShowTask = NativeUtils::IsSupportVideoScene(1);
    if (!isShowTask) {
        mWidgets.Show("DownPanel", false);
        if (auto bg = mWidgets.Get<ui::Sprite>("Bg")) {
            bg->SetHeight(chinaWidth);
            const auto p = bg->transform()->localPosition();
            bg->transform()->SetLocalPosition({p.x, -223, 0});
        }
    }
    if (mTP) mFinishedP = mTP->onFinished.Add([this] { OnTweenFinished(); });
    if (mTS) mFinishedS = mTS->onFinished.Add([this] { OnTweenFinished(); });
    InitTask3();
    const auto data = Data::GetActiveState();
    SetAll(false);
    if (data.state == Stage::WystraRemix) {
        SetAll(true);
        if (data.isUnLock) {
            SetAll(false);
            return;
        }
        // After the third closing the panel no longer opens by itself: a count of 2 still leaves
        // it open here, a count of 3 leaves just the button.
        if (Data::GetCloseViewCount() > 2) {
            if (gameobject) gameobject->SetActive(false);
            if (mask) mask->SetActive(false);
        }
    }
    if (data.state == Stage::None) return;
    if (const Prop_product* product = IAPManager::getProductInfo(kProduct))
        mWidgets.Text("Money", IAPManager::GetProductPrice(*product));
    RefreshUI();
}

void IPActivityView::InitTask3() {
    // Towers passed before the panel could hear of them are counted here; without the guard each
    // new home page would add them again. With two of the four passed, task 3 gains 2.
    if (!Data::FirstLevelSmall()) return;
    for (int tower : {32, 61, 3, 65})
        if (SmallLevelDataModule::IsAllPass(tower)) Data::SetTask3();
}

// Closing sets show to true and animationFinish to false: the first tween to end sets
// animationFinish back to true, the second finds both true and hides the panel. Opening sets show
// to false, so both ends merely leave animationFinish true. With just one tweener reporting, a
// closed panel would stay active.
void IPActivityView::OnTweenFinished() {
    if (show && animationFinish) {
        if (gameobject) gameobject->SetActive(false);
        if (mTA) mTA->enabled = false;
        if (mask) mask->SetActive(false);
    } else {
        animationFinish = true;
    }
}

// Gives the button's place in the coordinates of the panel's parent, looking one parent up on each
// side and leaving scale out. Button (100, 50) under a parent at (200, 0), panel under a parent at
// (50, 0): (100 + 200 - 50 + 10, 50 + 30) = (260, 80).
engine::Vector3 IPActivityView::ButtonPoint() const {
    engine::Vector3 t;
    if (ipactiveBtn) {
        t = ipactiveBtn->transform()->localPosition();
        if (auto parent = ipactiveBtn->transform()->parent()) t = t + parent->localPosition();
    }
    if (gameobject)
        if (auto parent = gameobject->transform()->parent()) t = t - parent->localPosition();
    return t + engine::Vector3(10, 30, 0);
}

void IPActivityView::OpenViewBtn() {
    // The panel stays active until its closing animation ends, so a tap on the button during the
    // closing is ignored too.
    if (Shown(gameobject)) return;
    show = false;
    if (gameobject) gameobject->SetActive(true);
    if (mask) mask->SetActive(true);
    const engine::Vector3 t = ButtonPoint();
    if (mTP) mTP->from = t, mTP->to = currentPos;
    if (mTS) mTS->from = engine::Vector3(0, 0, 0), mTS->to = engine::Vector3::one();
    if (mTA) mTA->from = 0, mTA->to = 0.7f;
    for (ui::Tweener* tween : {static_cast<ui::Tweener*>(mTS.get()), static_cast<ui::Tweener*>(mTA.get()),
                               static_cast<ui::Tweener*>(mTP.get())})
        if (tween) tween->ResetToBeginning(), tween->PlayForward();
}

void IPActivityView::CloseViewBtn() {
    // A second tap right after the first is dropped; otherwise it would raise the stored close
    // count again and restart the tweens.
    if (!animationFinish) return;
    show = true;
    animationFinish = false;
    Data::SetCloseViewCount();
    const engine::Vector3 t = ButtonPoint();
    if (mTP) mTP->from = currentPos, mTP->to = t;
    if (mTS) mTS->from = engine::Vector3::one(), mTS->to = engine::Vector3(0, 0, 0);
    if (mTA) mTA->from = 0.7f, mTA->to = 0;
    for (ui::Tweener* tween : {static_cast<ui::Tweener*>(mTA.get()), static_cast<ui::Tweener*>(mTS.get()),
                               static_cast<ui::Tweener*>(mTP.get())})
        if (tween) tween->ResetToBeginning(), tween->PlayForward();
}

void IPActivityView::Show() {
    if (!Shown(ipactiveBtn) || Data::GetCloseViewCount() > 1) return;
    // A finished closing leaves the panel at the button with scale 0 and the mask with alpha 0, so
    // all of that is put back before they are switched on.
    if (gameobject) {
        gameobject->transform()->SetLocalPosition(currentPos);
        gameobject->transform()->SetLocalScale(engine::Vector3::one());
    }
    if (mask) {
        if (auto sprite = mask->GetComponent<ui::Sprite>()) sprite->color = currentColor;
        mask->SetActive(true);
    }
    if (gameobject) gameobject->SetActive(true);
}

// Marks every task as done first, then turns back those below their goal. With counts 3, 12 and 4
// only task 2 shows its label again, and the result is false.
bool IPActivityView::CheckTaskFinsh() {
    if (!isShowTask) return false;
    bool allDone = true;
    for (const Task& task : kTasks) {
        mWidgets.Show(task.done, true);
        mWidgets.Show(task.label, false);
    }
    for (const Task& task : kTasks) {
        if (task.count() < task.goal) {
            mWidgets.Show(task.label, true);
            mWidgets.Show(task.done, false);
            allDone = false;
        } else if (Prefs::GetInt(task.reportKey, 0) == 0) {
            Report(TextFormat::Format("scenes=" + std::to_string(task.scene) + "&action={0}&source={1}",
                                      {"3", "0"}));
            Prefs::SetInt(task.reportKey, 1);
        }
    }
    return allDone;
}

void IPActivityView::RefreshUI() {
    if (!isShowTask) return;
    for (const Task& task : kTasks) {
        const int count = task.count();
        mWidgets.Text(task.label, std::to_string(count) + "/" + std::to_string(task.goal));
        // The casts keep the fraction: 12 of 30 fills 0.4 of the bar, where whole-number division
        // would give 0 until the goal.
        if (auto slider = mWidgets.Get<ui::Sprite>(task.slider))
            slider->fillAmount = static_cast<float>(count) / static_cast<float>(task.goal);
    }
    isFinishTask = CheckTaskFinsh();
    mWidgets.Show("downlabel", false);
    mWidgets.Text("trylabel", TextById(354));
    if (!isFinishTask) return;
    mWidgets.Show("downlabel", true);
    mWidgets.Text("trylabel", TextById(355));
    if (EncodeConfig::getConfig(EncodeConfig::KeyName(EncodeConfig::Key::key_wystra_task), "0") == "0") {
        Report(TextFormat::Format("scenes=31&action={0}&source={1}", {"1", "0"}));
        EncodeConfig::setConfig(EncodeConfig::KeyName(EncodeConfig::Key::key_wystra_task), "1");
    }
    const auto stage = Data::GetActiveState().state;
    if (stage == Stage::None) return;
    // The stage's number picks the level: a stage numbered 1 gives 46. Later refreshes find it
    // unlocked and write nothing.
    const int level = 45 + static_cast<int>(stage);
    if (UnlockDataModule::GetLockState(level) != Lock::UNLOCK)
        UnlockDataModule::SetLockState(level, Lock::UNLOCK);
}

void IPActivityView::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            OnLanguageChange();
            break;
        case LocalMessageType::CC_AD_VIDEO_SUCCESS:
            // Videos count only while the button is shown and the goal is not reached; SetTask2
            // itself has no upper limit, so this test keeps further videos from carrying the count
            // past 30.
            if (Shown(ipactiveBtn) && Data::GetTask2() < 30) {
                Data::SetTask2();
                RefreshUI();
            }
            break;
        case LocalMessageType::CC_FINISH_SMALL_LV:
            if (Shown(ipactiveBtn) && Data::GetTask3() < 4) {
                Data::SetTask3();
                RefreshUI();
            }
            break;
        case LocalMessageType::CC_BUY_LV:
            if (const int* level = event.GetPayload<int>(); level && *level == 47) SetAll(false);
            break;
        default:
            break;
    }
}

void IPActivityView::OnLanguageChange() {
    mWidgets.Text("task1label", TextById(508));
    mWidgets.Text("task2label", TextById(509));
    mWidgets.Text("task3label", TextById(510));
    mWidgets.Text("title", TextById(504));
    mWidgets.Text("taskget", TextById(507));
    mWidgets.Text("downlabel", TextById(511));
    mWidgets.Text("trylabel", TextById(isFinishTask ? 355 : 354));
    const DateTime end = *DateTime::FromParts(2019, 7, 26, 0, 0, 0, 0, DateTimeKind::Local);
    const auto days =
        static_cast<int64_t>(DateTimeTool::TimeSpanForDateTime(DateTimeTool::NowTime(), end).TotalDays());
    // The cast drops the part of a day and the added 1 puts it back as a full one: 2.5 days left
    // read as 3.
    std::string line = TextFormat::Format(TextById(505), {std::to_string(days + 1)}) + "," + TextById(506);
    const LanguageType language = Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage();
    const int number = static_cast<int>(language);
    if (number == 2 || number == 3 || number == 4 || number == 11) ReplaceSpaces(line);
    mWidgets.Text("titlemessage", line);
}

// Static, so the purchase callback can use it without a panel. The level button is pressed only
// when GetIsPerfectForLevelNumber agrees; a screen that is not registered is skipped.
void IPActivityView::EnterGame(int level) {
    GameTools::JumpToLevelInMenu(level, true);
    if (auto* sets = Views().GetViewModule<LevelSetViewModule>(ViewsName::LevelSetViewModule))
        sets->ItemClickWithLevel(level);
    if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(level)) return;
    auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    if (login && login->m_selectView) login->m_selectView->OnClickLevelButton();
}

void IPActivityView::TryBtnClick() {
    EnterGame(46);
    if (isFinishTask) SetAll(false);
}

void IPActivityView::BuyBtnClick() {
    if (UnlockDataModule::GetLockState(47) == Lock::UNLOCK) {
        EnterGame(46);
        return;
    }
    const Prop_product* product = IAPManager::getProductInfo(kProduct);
    if (!product) return;
    Views().OpenView(ViewsName::ProcessViewModule);
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_NEIGOU,
        "scenes=" + std::to_string(product->sence) + "&action=2&purchaseTime=0&purchasetoken=0&signature=0",
        true);
    // Neither callback holds this, since the home page may build a new panel while the purchase is
    // pending. Each has to close the overlay, or it would stay up.
    IAPManager::PurchaseProduct(
        product,
        [](const Prop_product&) {
            Views().CloseView(ViewsName::ProcessViewModule);
            EnterGame(47);
        },
        [](int) {
            Views().CloseView(ViewsName::ProcessViewModule);
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                                      "scenes=108&action=4&purchaseTime=0&purchasetoken=0&signature=0", true);
        });
}

bool IPActivityView::CloseIPActivityView() {
    // Also true while a closing is already running: the panel is still active then, even if
    // CloseViewBtn ignores the call.
    if (!s_home || !Shown(s_home->ipactiveBtn) || !Shown(s_home->gameobject)) return false;
    s_home->CloseViewBtn();
    return true;
}

void IPActivityView::ShowIPView() {
    if (s_home) s_home->Show();
}

}  // namespace game
