/*
 * Drives the revive button of the HUD: whether it is there, what its caption reads and whether a
 * tap opens the revive offer. Open decides visibility once and SetActive later works within that
 * decision. Init subscribes to the shared revive item's count-down, stops one left from another
 * world and lets RefreshModel turn the item's state into caption and clickability. Each count-down
 * tick rewrites the caption, and the end of a count-down or of a timed unlimited span leads back
 * to RefreshModel.
 */
#include "screens/hud/MainViewPropFuHuoItem.h"

#include <optional>

#include "config/LanguageManager.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "framework/DateTimeTool.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/PropReviveHeart.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/PlayPackageDataModule.h"
#include "services/bridge/CloudUtils.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"
#include "widgets/TweenTime.h"

namespace game {

namespace {
PropReviveHeart& Heart() {
    return PropReviveHeart::PropFuHuo();
}
int MainViewPropFuHuoItemWorld() {
    return shared::GameManager::WorldNum();
}
int SmallWorld() {
    return shared::GameManager::WorldSmallNum;
}
}  // namespace

std::string MainViewPropFuHuoItem::TimeText(int64_t seconds) {
    const DateTime time = DateTimeTool::MillisecondsToDateTime(seconds * 1000);
    // Only minutes and seconds are kept, so 125 seconds reads "02:05" and whole hours drop out.
    return TextFormat::FormatDigits(time.Minute(), 2) + ":" + TextFormat::FormatDigits(time.Second(), 2);
}

MainViewPropFuHuoItem::MainViewPropFuHuoItem(engine::Ref<engine::GameObject> gameobj,
                                             engine::Ref<ui::Grid> grid)
    : gameobj(std::move(gameobj)), grid(std::move(grid)) {
    // `this->` matters here: the parameters hide the members of the same name and have already
    // been moved from.
    const auto objects = ViewTools::CollectAllGameObjects(this->gameobj);
    adfree = ViewTools::GetObjectOf(objects, "fuhuoFree");
    label = ViewTools::GetComponentOf<ui::Label>(objects, "label_fuhuo_title");
    if (this->gameobj) ui::Listener::Get(this->gameobj)->onClick = [this] { BtnClick(); };
}

MainViewPropFuHuoItem::~MainViewPropFuHuoItem() {
    // The count-down handlers capture this item, so the subscription must not outlive it. Destroy
    // may have given it back already.
    Heart().ReDelegate(m_subscription);
}

bool MainViewPropFuHuoItem::CheckShow() const {
    const std::string hidden = CloudUtils::GameCloudValue("key_fuhuoactivity_show", "0");
    // A non-zero cloud value hides the button. The default "0" and text that is not a number leave
    // the decision to CanShow.
    if (engine::text::ParseInt(hidden).value_or(0) != 0) return false;
    return Heart().CanShow(MainViewPropFuHuoItemWorld(), SmallWorld());
}

void MainViewPropFuHuoItem::Open() {
    isShow = CheckShow();
    ViewTools::SetActive(gameobj, isShow);
}

void MainViewPropFuHuoItem::Init() {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_START_PROP_TIME));
    // Dropping the old subscription first keeps a repeated Init from receiving every tick twice.
    Heart().ReDelegate(m_subscription);
    m_subscription =
        Heart().ADDDelegate({[this](int lv, int64_t time) { PropTimeSecondBlock(lv, time); },
                             [this](int lv) { PropTimeFinishBlock(lv); }, [](int, int64_t) {}, [](int) {}});
    // Must precede RefreshModel, which may start a count-down for the present world.
    StopOtherTime();
    RefreshModel();
}

void MainViewPropFuHuoItem::SetActive(bool active) {
    // A button that CheckShow ruled out at Open stays hidden whatever the caller asks.
    if (isShow) ViewTools::SetActive(gameobj, active);
}

void MainViewPropFuHuoItem::Destroy() {
    SetCaption("");
    if (label) {
        // The tween's finish handler captures this item, so the tween is removed along with the
        // subscription.
        if (auto tween = label->gameObject()->GetComponent<TweenTime>()) engine::Destroy(tween);
    }
    Heart().ReDelegate(m_subscription);
}

void MainViewPropFuHuoItem::StopOtherTime() {
    const int level = Heart().GetCurrentLevel();
    // -1 means no count-down is running. One for level 3 is stopped when the world is 5 and left
    // alone when it is 3.
    if (level != -1 && level != MainViewPropFuHuoItemWorld()) Heart().StopPropCountDown(level);
}

void MainViewPropFuHuoItem::SetCaption(const std::string& text) {
    if (label) label->SetText(text);
}

void MainViewPropFuHuoItem::RefreshModel() {
    const PropDataModel model = Heart().GetPropDataModel(MainViewPropFuHuoItemWorld(), SmallWorld());
    switch (model.propUseState) {
        case PropUseState::None:
            btnCanClick = false;
            break;
        case PropUseState::Infinite:
            SetCaption(kInfinite);
            btnCanClick = false;
            break;
        case PropUseState::Global:
            btnCanClick = false;
            SetGlobTime();
            break;
        case PropUseState::Time: {
            btnCanClick = false;
            const auto propTime = Heart().GetPropItem(MainViewPropFuHuoItemWorld(), SmallWorld());
            // A missing or finished item starts a new count-down; a running one is only displayed,
            // so reopening the screen does not restart it.
            if (!propTime || propTime->isFinishTime) {
                SetCaption(TimeText(propTime ? propTime->time : kCountDownSeconds));
                Heart().StartPropCountDown(MainViewPropFuHuoItemWorld(), kCountDownSeconds);
            } else {
                SetCaption(TimeText(propTime->remainingTime));
            }
            break;
        }
        default:
            SetCaption(
                Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(kOfferText, "", "revive button: "));
            btnCanClick = true;
            break;
    }
    // The free marker follows clickability, so it shows only in the default case, where the offer
    // can be opened.
    ViewTools::SetActive(adfree, btnCanClick);
}

void MainViewPropFuHuoItem::SetGlobTime() {
    std::optional<DateTime> start;
    int spanHours = kUnlimitedReviveHours;
    // The unlimited revive takes precedence over the play package; each brings its own start time
    // and length in hours.
    if (PropUtil::Unlimited_Revive() != 0) {
        start = DateTimeTool::StringToDateTime(
            EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, ""));
    } else {
        spanHours = kPlayPackageHours;
        if (const auto data = PlayPackageDataModule::ReadLocalData())
            start = DateTimeTool::StringToDateTime(data->m_startTime);
    }
    if (!label) return;
    // A start that does not read leaves a span already over: the tween
    // finishes at its first frame and the button shows its next state.
    const DateTime begin = start.value_or(DateTime{});
    auto tween = label->gameObject()->GetComponent<TweenTime>();
    // An existing tween is reused, so repeated refreshes do not stack several on one label. Its
    // times and handler are replaced below.
    if (!tween) {
        tween = label->gameObject()->AddComponent<TweenTime>();
        tween->format = ETimeFormat::HOUR_MINUTE_SECOND;
    }
    tween->enabled = true;
    tween->m_startTime = begin;
    tween->m_endTime = begin + TimeSpan::FromHours(spanHours);
    tween->onFinished = [this] {
        PropUtil::SetUnlimited_Revive(0);
        if (label) {
            if (auto own = label->gameObject()->GetComponent<TweenTime>()) engine::Destroy(own);
        }
        RefreshModel();
    };
}

void MainViewPropFuHuoItem::ADAction() {
    const std::string text = CloudUtils::GameCloudValue("key_fuhuoactivity_time", "300");
    // The length comes from the cloud, 300 seconds by default; kCountDownSeconds is used only when
    // the text does not parse.
    const int64_t seconds = engine::text::ParseInt64(text).value_or(kCountDownSeconds);
    Heart().StartPropCountDown(MainViewPropFuHuoItemWorld(), seconds);
    btnCanClick = false;
    ViewTools::SetActive(adfree, false);
    if (label) ViewTools::SetActive(label->gameObject(), true);
    if (const auto propTime = Heart().GetPropItem(MainViewPropFuHuoItemWorld(), SmallWorld()))
        SetCaption(TimeText(propTime->time));
}

void MainViewPropFuHuoItem::BtnClick() {
    // The click handler stays attached in every state, so this flag alone keeps taps from opening
    // the offer during a count-down or an unlimited span.
    if (btnCanClick)
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ReviveActiviyViewModule);
}

void MainViewPropFuHuoItem::PropTimeSecondBlock(int, int64_t time) {
    SetCaption(TimeText(time));
}

void MainViewPropFuHuoItem::PropTimeFinishBlock(int) {
    RefreshModel();
}

}  // namespace game
