// The main result screen: its widgets, opening and closing, and the layout
// steps the opening and the event handlers run.

#include "screens/hud/ResultNormalViewModule.h"

#include <cmath>

#include "BuildSettings.h"
#include "ball/BallManager.h"
#include "config/CrownRandom.h"
#include "config/LanguageManager.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/CollectViewManager.h"
#include "outcome/ProgressManager.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/UserSettings.h"
#include "run/GameManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultProgressBarMono.h"
#include "screens/hud/ResultScreenTools.h"
#include "screens/store/DiamondCrownUtil.h"
#include "screens/store/PlayPackageDataModule.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "widgets/TweenTime.h"

namespace game {

namespace {
using HudWidgets::RestartTween;
using HudWidgets::SetLocalY;
using HudWidgets::SetText;
using HudWidgets::Show;
using HudWidgets::StopTween;
using ResultScreenTools::Text;
using Slot = CoroutineManagerType;
using LockState = shared::UnlockDataModule::eLockState;

// The first place takes the balls left and the second the maximum, so 3 balls of 8 read "3/8".
constexpr const char* kUnlimitedMark = "{0}/{1}";
// This is only the figure after the slash and does not cap the count: 12 tickets would read
// "12/10".
constexpr int kTicketsMax = 10;
constexpr int kHealthMax = 5;
constexpr int kVideoLives = 10;
// The same scene number must go to the question whether the advert can be shown and to the call
// that shows it.
constexpr int kSmallVideoScene = 33;

int ResultNormalWorld() {
    return GameManager::WorldNum();
}
bool IsClimbing() {
    return shared::ClimbingTowerDataModule::IsClimbing;
}
bool IsIPLevel() {
    return shared::UnlockDataModule::IsIPLevel(ResultNormalWorld());
}
// The privilege is asked about only for an IP level, so for any other world this is false whatever
// privileges exist.
bool IsOwnedIPLevel() {
    return IsIPLevel() && shared::LevelPrivilegeDataModule::HasPrivilege(ResultNormalWorld());
}
// Changes x alone: the position is read, altered and written back, so y and z stay as the layout
// left them. A missing transform is ignored.
void SetLocalX(const engine::Ref<engine::Transform>& transform, float x) {
    if (!transform) return;
    auto p = transform->localPosition();
    p.x = x;
    transform->SetLocalPosition(p);
}
// Turns a missing widget into a missing transform instead of reading through it, so callers can
// pass the result on to setters such as SetLocalX, which test for it.
template <class T>
engine::Ref<engine::Transform> TransformOf(const engine::Ref<T>& widget) {
    return widget ? widget->transform() : engine::Ref<engine::Transform>();
}
void SetLocalPosition(const engine::Ref<engine::GameObject>& object, engine::Vector3 p) {
    if (object) object->transform()->SetLocalPosition(p);
}
}  // namespace

// Maps 0 to 100 percent onto a span symmetric about the middle of the bar: 0 gives kNewScoreLeft,
// 50 gives 0, 100 gives -kNewScoreLeft, and 25 gives half of kNewScoreLeft. The result is rounded
// to a whole unit.
float ResultNormalViewModule::NewScoreX(int percent) {
    const float x = engine::Mathf::Lerp(kNewScoreLeft, -kNewScoreLeft, static_cast<float>(percent) / 100.0f);
    return static_cast<float>(engine::Mathf::RoundToInt(x));
}

// The shift follows the number of digits shown: 7 gives 0, 47 gives 20 and 100 gives 80. The test
// for 100 has to come first, since 100 would also pass the two-digit test.
float ResultNormalViewModule::PercentBlockX(int percent) {
    if (percent == 100) return 80;
    return percent >= 10 ? 20 : 0;
}

ResultNormalViewModule::ResultNormalViewModule() = default;

std::string ResultNormalViewModule::GetName() {
    return ViewsName::ResultNormalViewModule;
}

bool ResultNormalViewModule::IsOpen() const {
    return Views().IsOpened(ViewsName::ResultNormalViewModule);
}

// A WorldSmallNum of -1 means that no mini-level is being played; 0 already counts as one.
bool ResultNormalViewModule::IsSmallLevelRun() {
    return GameManager::WorldSmallNum != -1;
}

bool ResultNormalViewModule::IsTowerWorld() {
    return shared::SmallLevelDataModule::SmallLevelByTower.contains(ResultNormalWorld());
}

// IsAllPass is asked only for a world found in the tower table, so an ordinary world never counts
// as a cleared tower.
bool ResultNormalViewModule::IsTowerCleared() {
    return IsTowerWorld() && shared::SmallLevelDataModule::IsAllPass(ResultNormalWorld());
}

// Takes the root from the view pool instead of making a copy, finds its widgets by name and wires
// the buttons. The root is not destroyed in OnClose, so whatever an opening changes on it must be
// set again by OnOpen or put back by OnClose.
engine::Ref<engine::GameObject> ResultNormalViewModule::OnCreate() {
    mSaleInfiniteBall = CloudUtils::isInfiniteBallSale();
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(
        DataNames::ResultDataModule);
    // The error is only logged and the screen is still built, which is why the layout steps test
    // mData before they read positions from it.
    if (!mData) Debuger::LogError("ResultNormalViewModule: no result data module is registered");
    const auto pool = Views().GetViewPool();
    mGameObj = pool ? pool->m_ResultNormalViewModule : engine::Ref<engine::GameObject>();
    if (!mGameObj) {
        Debuger::LogError("ResultNormalViewModule: the view pool has no result root");
        return {};
    }
    // The hierarchy is walked once and the lookups below search this list by name, so renaming an
    // object in the layout breaks its lookup here.
    const auto objects = ViewTools::CollectAllGameObjects(mGameObj);
    auto object = [&](std::string_view name) { return ViewTools::GetObjectOf(objects, name); };
    auto label = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Label>(objects, name); };
    auto sprite = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Sprite>(objects, name); };
    // Unlike the component lookups, this one goes through the object, so the object has to be
    // tested before its transform is asked for.
    auto transform = [&](std::string_view name) {
        auto found = object(name);
        return found ? found->transform() : engine::Ref<engine::Transform>();
    };

    // The slides are started by the screen only; a tween of its own keeps
    // the parked root where it is until then.
    mTPMove = mGameObj->GetComponent<ui::TweenPosition>();
    if (!mTPMove) {
        mTPMove = mGameObj->AddComponent<ui::TweenPosition>();
        mTPMove->enabled = false;
        mTPMove->ignoreTimeScale = false;
    }
    mTPMove->duration = kSlideSeconds;

    mGameObjCrownNode = object("crown");
    // Fills this screen's crown widgets, which SetCrown later passes to PlayCrowns, using the
    // sprite lookup above.
    HudWidgets::FindCrowns(*this, sprite);
    mTransProgressContainer = transform("container_progress");
    mSpriteProgressCurrentBar = sprite("fore_current");
    mSpriteProgressHistoryBar = sprite("fore_history");
    mSpriteNewScore = sprite("sprite_new_score");
    mPTNewScore = ViewTools::GetComponentOf<ui::TweenGroupPlayer>(objects, "sprite_new_score");
    mTPNewScore = ViewTools::GetComponentOf<ui::TweenPosition>(objects, "sprite_new_score");
    mLabelNewScore = label("label_new_score");
    mContainerPercent = transform("container_percent");
    mLabelPercentNum = label("label_percent_num");
    mLabelPercent = label("label_percent");
    mSpriteDiamond = sprite("sprite_diamond");
    mLabelDiamond = label("label_diamond");
    mLabelMaxDiamond = label("label_diamond_max");
    sprite_lianshua = object("sprite_lianshua");
    mLabelLianshuaNum = label("label_lianshua_num");
    m_DiaObj = object("diaobj");
    mLabelRemainBalls = label("label_remain_balls");
    mGoTicketsContainer = object("container_tickets");
    mLabelTicketsNum = label("ticket_num");
    mGoHealthContainer = object("container_health");
    mLabelHealthNum = label("health_num");
    sprite_health_unm = sprite("sprite_health_unm");
    mGoUnlimitedBall = object("container_unlimited_ball_time");
    mLabelUnlimitedBallTime = label("unlimited_ball_time");
    mGoLevelPrivilegeContainer = object("container_level_privilege");
    mTransBtnContainer = transform("container_bottom_btn");
    mGameObjPlay = object("btn_play");
    mGameObjRestart = object("btn_restart");
    mGameObjNext = object("btn_next");
    mGameObjVideoFree = object("btn_video_free");
    mLabelVideoFree = label("label_for_video_free");
    mGameObjCharge = object("btn_charge");
    mLabelCharge = label("label_for_charge");
    mLabelCharge2 = label("label_for_charge2");
    mGameObjShare = object("btn_share");
    mBtnMore = sprite("arrow");
    mSpriteMenu = sprite("sprite_menu");
    mIconNoAd = object("icon_no_ad");
    mAddSign = object("addsign");
    mGameObjSurpriseBox = object("SuperiseBox");
    mPTBoxBall = ViewTools::GetComponentOf<ui::TweenGroupPlayer>(objects, "group_box_ball");
    mPTBoxDun = ViewTools::GetComponentOf<ui::TweenGroupPlayer>(objects, "group_box_dun");
    mLabelSurpriseBoxBall = label("box_ball_label");
    mLabelSurpriseBoxShield = label("box_dun_label");
    mSpriteFrag = sprite("sprite_frag");
    mScrollView = object("scroll_view_recommend");
    mGrid = ViewTools::GetComponentOf<UIResultRecommendGrid>(objects, "grid");
    // A layout with no recommendation list at all is accepted silently; only a list that lacks its
    // grid is reported.
    if (mScrollView && !mGrid)
        Debuger::LogError("ResultNormalViewModule: the recommendation list has no grid");
    mSpriteScrollBg = sprite("sprite_scroll_bg");
    mGameObjEffectUp = object("sprite_effect_up");
    mGameObjEffectDown = object("sprite_effect_down");
    testobj = sprite("testSprite");
    testobj2 = sprite("testSprite2");
    // Kept for two uses: ShowSmallVideo turns a marker's position into screen pixels with it, and
    // OnClose needs it to swap the camera tags back.
    if (const auto camera = engine::GameObject::Find("Camera"))
        uiCamera = camera->GetComponent<engine::Camera>();

    // The handler is assigned, not added, so creating the screen again on the same pooled root
    // replaces the old handler and a tap still runs one. Buttons missing from the layout are
    // passed over.
    auto tap = [](const engine::Ref<engine::GameObject>& target, std::function<void()> handler) {
        if (target) ui::Listener::Get(target)->onClick = std::move(handler);
    };
    auto tapSprite = [&](const engine::Ref<ui::Sprite>& target, std::function<void()> handler) {
        if (target) tap(target->gameObject(), std::move(handler));
    };
    tap(mGameObjShare, [this] { OnClickShare(); });
    tap(mGameObjVideoFree, [this] { OnClickVideo(); });
    tap(mGameObjCharge, [this] { OnClickPay(); });
    tapSprite(mBtnMore, [this] { OnClickCharge(); });
    tap(mGameObjRestart, [this] { OnClickRestart(); });
    tap(mGameObjNext, [this] { OnClickNext(); });
    tap(mGameObjPlay, [this] { OnClickPlay(); });
    tapSprite(mSpriteMenu, [this] { OnClickMenu(); });
    tapSprite(mSpriteFrag, [this] { OnClickActivity(); });
    return mGameObj;
}

// Lays the screen out afresh for the run just ended. The order matters: the counters are hidden
// before a case shows its own, and the carousel is set before the crown, progress and button
// steps, which ask ShowRecommendScroll where to place themselves.
void ResultNormalViewModule::OnOpen() {
    auto& events = Singleton<EventSystem>::GetSingleton();
    // 1. The opening counter.
    if (mData) mData->mOpenTimes += 1;
    // 2. The counters.
    Show(mGoTicketsContainer, false);
    // All counters start hidden because the pooled root may still show those of the last opening.
    Show(mGoHealthContainer, false);
    Show(mGoUnlimitedBall, false);
    Show(mGoLevelPrivilegeContainer, false);
    // The lives label goes back to its normal height first, since an earlier opening may have
    // moved it for the ticket row.
    SetLocalPosition(mLabelRemainBalls ? mLabelRemainBalls->gameObject() : engine::Ref<engine::GameObject>(),
                     {0, kLivesLabelY, 0});
    if (IsOwnedIPLevel()) Show(mGoLevelPrivilegeContainer, true);
    // Tickets matter only while an IP level is still locked and the player holds enough of them;
    // an unlocked one shows no ticket row.
    if (IsIPLevel() && shared::UnlockDataModule::GetLockState(ResultNormalWorld()) != LockState::UNLOCK &&
        shared::UnlockDataModule::IsPlayBooksEnough()) {
        Show(mGoTicketsContainer, true);
        // The maximum is joined into the pattern first and the count is filled in after, so 3
        // tickets go through "{0}/10" to "3/10".
        SetText(mLabelTicketsNum,
                TextFormat::Format("{0}/" + std::to_string(kTicketsMax),
                                   {std::to_string(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK))}));
        // The label moves to its other height so that it and the ticket row have separate places.
        SetLocalY(TransformOf(mLabelRemainBalls), kLivesLabelWithTicketsY);
    }
    // The three cases exclude one another and the first match wins: a climb shows health even in a
    // tower world, and the timed trial is looked at only when neither a climb nor an uncleared
    // tower applies.
    if (IsClimbing()) {
        Show(mGoHealthContainer, true);
        SetText(mLabelHealthNum, TextFormat::Format("{0}/" + std::to_string(kHealthMax),
                                                    {std::to_string(PropUtil::health())}));
        Show(mLabelRemainBalls, false);
    } else if (IsTowerWorld() && !IsTowerCleared()) {
        Show(mGoHealthContainer, true);
        // Number and infinity sprite are both hidden first, and then exactly one is shown,
        // depending on whether the player owns an infinite ball prop.
        Show(mLabelHealthNum, false);
        Show(sprite_health_unm, false);
        if (PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL) < 1) {
            const auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
                DataNames::PlayerDataModule);
            // Without a player data module the count reads as 0.
            const int balls = player ? player->GetTowerLevelBall() : 0;
            Show(mLabelHealthNum, true);
            SetText(mLabelHealthNum,
                    TextFormat::Format(
                        kUnlimitedMark,
                        {std::to_string(balls), std::to_string(shared::SmallLevelDataModule::mMaxCaiBall)}));
        } else {
            Show(sprite_health_unm, true);
        }
    } else if (!PlayerProfiler::HavePurchasedPermanentPremium() && !IsOwnedIPLevel() &&
               PlayPackageDataModule::IsInExperience()) {
        Show(mLabelRemainBalls, false);
        Show(mGoUnlimitedBall, true);
        if (mLabelUnlimitedBallTime) {
            auto countDown = mLabelUnlimitedBallTime->gameObject()->GetComponent<TweenTime>();
            // The countdown component is reused if the label still has one.
            // RefreshPlayPackageTimeEnd destroys it when the time runs out, so a later trial adds
            // a new one here.
            if (!countDown) countDown = mLabelUnlimitedBallTime->gameObject()->AddComponent<TweenTime>();
            const auto record = PlayPackageDataModule::ReadLocalData();
            const auto start = record ? DateTimeTool::StringToDateTime(record->m_startTime) : std::nullopt;
            // A missing record or a start time that cannot be parsed counts as starting now, which
            // gives a full 24 hours. A start at 10:00 yesterday ends at 10:00 today.
            countDown->m_startTime = start.value_or(DateTimeTool::NowTime());
            countDown->m_endTime = countDown->m_startTime + TimeSpan::FromHours(24);
            countDown->onFinished = [this] { RefreshPlayPackageTimeEnd(); };
            countDown->enabled = true;
        }
    }
    // 3. The role-fragment module notes the best before this run.
    events.DispatchEvent(EventObject(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    // 4. A play of the recommended world.
    shared::RecommendLevelDataModule::TryAddRecommendLevelNum();
    // 5. The level's role fragments, once per run.
    if (mIsAddRoleNum) {
        // The flag guards against adding the same run's fragments again; OnClose sets it back to
        // true for the next run.
        shared::RoleFragCollectDataModule::AddLevelFragNum(ResultNormalWorld(),
                                                           ProgressManager::GetLastProgress());
        if (shared::ReceiveUnlockFragDataModule::fragNum > 0)
            Views().OpenView(ViewsName::ReceiveUnlockLevelFragViewModule);
    }
    // 6. A climbed floor.
    if (IsClimbing()) {
        // The floor's progress is stored only while some health is left; with none, the phase
        // stays as it was.
        if (PropUtil::health() != 0)
            shared::ClimbingTowerDataModule::SetPhase(ProgressManager::GetLastProgress());
        // The tower view opens over the result only when a reward is waiting and the level was not
        // passed.
        if (shared::ClimbingTowerDataModule::HasReward() && !ResultDataModule::PassLevel())
            Views().OpenView(ViewsName::ClimbingTowerViewModule);
    }
    // 7. The cameras' tags are as they were.
    isCameraChanged = false;
    // 8. The collectibles of the run.
    CollectViewManager::GetInstance().SaveCollectData(ResultNormalWorld());
    // 9. The background behind every result screen.
    if (mData) mData->CreateBackground();
    // 10. The carousel, whose presence the layout reads.
    SetRecommendScroll();
    // 11. The layout.
    SetSurpriseBox();
    // Crowns come before progress and buttons, but each step works out its own place from
    // ResultDataModule, so none reads a position set by another.
    SetCrown(ProgressManager::GetLastCrowns());
    SetProgress();
    SetButton();
    SetActivityEntry();
    JudgeWhetherOpenRoleView();
    SetDiaObj();
    // 12. The floating promotion icon.
    ShowGifIcon();
}

void ResultNormalViewModule::ShowGifIcon() {
    // The icon belongs to failed runs only, and a build without an image address shows none.
    if (ResultDataModule::PassLevel() || BuildSettings::RESULT_GIF_IMAGE_URL.empty()) return;
    NativeUtils::ShowGifIcon(kGifIconX, kGifIconY, BuildSettings::RESULT_GIF_IMAGE_URL,
                             BuildSettings::RESULT_GIF_CLICK_URL);
}

// Undoes what the opening left on the pooled root and outside it: bar fills, camera tags, shared
// background, carousel slots, and the native icon and video, which are drawn by native calls and
// would not go away with the screen.
void ResultNormalViewModule::OnClose() {
    // The filler added in SetProgress works on this bar, so emptying it here lets the next opening
    // start from nothing and not from the old percent.
    if (mSpriteProgressCurrentBar) mSpriteProgressCurrentBar->fillAmount = 0;
    if (mSpriteProgressHistoryBar) mSpriteProgressHistoryBar->fillAmount = 0;
    mIsAddRoleNum = true;
    // The tags are swapped back only if they stand swapped now; a second swap of the same two
    // cameras restores both.
    if (isCameraChanged) {
        const auto script = GameManager::Script();
        SwapCameraTag(script ? script->m_mainCamera : engine::Ref<engine::Camera>(), uiCamera);
    }
    if (mData) mData->DestroyBackgroundWhenNoResult();
    // The slots go, the native advert's among them.
    for (auto& [kind, item] : mRecommendDic)
        if (item) engine::Destroy(item);
    // The advert's object is one of the slots destroyed above, so its separate reference must be
    // dropped as well.
    mGameObjNativeAd = {};
    mRecommendDic.clear();
    NativeUtils::HideGifIcon();
    ADUtils::hideResultSmallVideo();
}

// ---- layout ----

void ResultNormalViewModule::SetSurpriseBox() {
    const int balls = GameManager::BallThisGame;
    const int shields = GameManager::ShieldThisGame;
    // The props are paid out whether or not the box is shown, and the flag keeps a repeated layout
    // from paying them twice.
    if (!mSurpriseBoxGranted) {
        if (balls != 0) PropUtil::addProp(PropUtil::ID_BALL, balls);
        if (shields != 0) PropUtil::addProp(PropUtil::ID_SHIELD, shields);
        mSurpriseBoxGranted = true;
    }
    // The box needs the feature switched on, at least one ball or shield, and a run that either
    // failed or passed a level for which IsPassedLevel holds. With 0 balls and 2 shields it still
    // shows, reading "+ 0" and "+ 2".
    const bool show = CrownRandom::getCrownRandomEanble() &&
                      (!ResultDataModule::PassLevel() || ResultDataModule::IsPassedLevel()) &&
                      (balls != 0 || shields != 0);
    Show(mGameObjSurpriseBox, show);
    if (!show) return;
    SetText(mLabelSurpriseBoxBall, "+ " + std::to_string(balls));
    SetText(mLabelSurpriseBoxShield, "+ " + std::to_string(shields));
    for (const auto& group : {mPTBoxBall, mPTBoxDun}) {
        if (!group) continue;
        // The groups are played again at each showing, so they must start from their first frame
        // and not from where the last showing ended.
        group->resetOnPlay = true;
        group->Play(true);
    }
}

void ResultNormalViewModule::SetCrown(int count) {
    // The cap keeps the sound and animation steps to three crowns: a count of 5 is treated as 3.
    // PlayCrownSound uses its loop counter as an index and relies on this limit.
    const int n = std::min(count, 3);
    const bool recommend = mData && mData->ShowRecommendScroll();
    if (ResultDataModule::ShowCrown()) {
        if (mGameObjCrownNode && mData)
            SetLocalY(mGameObjCrownNode->transform(),
                      recommend ? mData->mPosYCrownWithRecommend : mData->mPosYCrownWithoutRecommend);
        Show(mGameObjCrownNode, true);
        // With sound off the routine is not started at all, while the crown animation below plays
        // either way.
        if (UserSettings::IsSoundOn())
            CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_A_SECOND, PlayCrownSound(n));
        HudWidgets::PlayCrowns(n, mTAFrontCrowns, mTSFrontCrowns, mTAShadeCrowns, mTSShadeCrowns);
    } else {
        Show(mGameObjCrownNode, false);
    }
    // A mini-level's run has no crown row, whatever its world shows.
    if (IsSmallLevelRun()) Show(mGameObjCrownNode, false);
}

engine::Routine ResultNormalViewModule::PlayCrownSound(int times) {
    for (int i = 0; i < times; ++i) {
        // The wait comes before each sound, so three crowns sound at about 0.4, 0.8 and 1.2
        // seconds. A count of 0 plays nothing.
        co_await engine::Seconds{0.4f};
        if (const auto& sound = mAudioCrowns[static_cast<size_t>(i)]) sound->Play();
    }
    if (QvLog::LOG_SOUND) engine::Log::Error("播放声音PlayCrownSound");
}

// Fills in the bar, the marker, the percent, the gems and the streak, then leaves the lives to
// SetLivesLabel. A mini-level takes its percent and gems from the small counterparts and shows
// neither a new best nor a streak.
void ResultNormalViewModule::SetProgress() {
    const bool small = IsSmallLevelRun();
    const int p = small ? ProgressManager::GetLastSmallProgress() : ProgressManager::GetLastProgress();
    const int best = mData ? mData->mLastMaxScore : 0;
    // Only a strictly higher percent is a new best: after a best of 60, another 60 shows no marker
    // and 61 does.
    const bool newBest = best < p && !small;
    // 1. The bar's filler, told whether the marker follows the fill.
    if (mGameObj) {
        auto filler = mGameObj->AddComponent<ResultProgressBarMono>();
        filler->mSpriteProgressBar = mSpriteProgressCurrentBar;
        filler->mPTNewScore = mPTNewScore;
        filler->mShowNew = newBest;
    }
    // 2. The block's place.
    if (mTransProgressContainer) {
        // This place stands only when there is no data module; otherwise y is replaced below and x
        // stays 0.
        mTransProgressContainer->SetLocalPosition({0, 50, 0});
        if (mData) {
            const bool crown = ResultDataModule::ShowCrown();
            const bool recommend = mData->ShowRecommendScroll();
            // One of four heights is picked from two questions, whether crowns show and whether
            // the carousel shows. The test for both has to come first, because either single test
            // would also match that case.
            SetLocalY(mTransProgressContainer, crown && recommend ? mData->mPosYProgressWithCrownAndRecommend
                                               : crown            ? mData->mPosYProgressWithCrown
                                               : recommend        ? mData->mPosYProgressWithRecommend
                                                                  : mData->mPosYProgress);
        }
    }
    // Hidden first, since the marker may still be visible from an earlier run on the pooled root.
    Show(mSpriteNewScore, false);
    // 3. The gem and percent rows.
    AdjustProgress();
    // 4 and 5. A new best.
    if (newBest) {
        Show(mSpriteNewScore, true);
        const float x = NewScoreX(p);
        if (mSpriteNewScore) SetLocalX(mSpriteNewScore->transform(), x);
        if (mTPNewScore) {
            // The tween's two ends must share the marker's x; otherwise playing it would pull the
            // marker away from the percent it points at. Their y values are left alone, so any
            // vertical movement stays.
            mTPNewScore->from.x = x;
            mTPNewScore->to.x = x;
        }
        SetText(mLabelNewScore, Text(kNewScoreText));
    }
    // 6. The percent block, the percent and the best before the run.
    SetLocalX(mContainerPercent, PercentBlockX(p));
    SetText(mLabelPercentNum, std::to_string(p));
    // Fill amounts run from 0 to 1, so a best of 45 percent fills 0.45 of the history bar.
    if (mSpriteProgressHistoryBar) mSpriteProgressHistoryBar->fillAmount = static_cast<float>(best) / 100.0f;
    // 7. Gems and the streak badge.
    int gems = 0;
    int max = 0;
    if (small) {
        gems = ProgressManager::GetLastSmallGems();
        max = DiamondCrownUtil::GetSmallDiamondsByWorld(ResultNormalWorld(), GameManager::WorldSmallNum);
    } else {
        gems = ProgressManager::GetLastGems();
        max = DiamondCrownUtil::GetDiamondsByWorld(ResultNormalWorld());
    }
    // The streak badge stands for a streak: with none going it would read " X 0".
    const int streak = ProgressPassStreak::Read(ResultNormalWorld()).streak;
    Show(sprite_lianshua, !small && streak > 0);
    // 8. The labels.
    SetText(mLabelDiamond, std::to_string(gems));
    SetText(mLabelLianshuaNum, " X " + std::to_string(streak));
    // White marks a full haul and red anything else: 10 of 10 is white and 7 of 10 is red.
    if (mLabelDiamond) mLabelDiamond->color = gems == max ? engine::Color::white() : engine::Color::red();
    SetText(mLabelMaxDiamond, "/" + std::to_string(max));
    // 9. The lives.
    SetLivesLabel();
}

// Decides between hiding the label and writing the lives into it. It runs at the end of
// SetProgress and again when the trial countdown finishes, so it must depend on current state
// alone.
void ResultNormalViewModule::SetLivesLabel() {
    if (PlayerProfiler::HavePurchasedPremium() || IsOwnedIPLevel()) {
        Show(mLabelRemainBalls, false);
        return;
    }
    // Climbs, IP levels and uncleared towers do not show lives. A cleared tower does, because the
    // second half of the test overrides the first.
    const bool shown = (!IsClimbing() && !IsIPLevel() && !IsTowerWorld()) || IsTowerCleared();
    Show(mLabelRemainBalls, shown);
    SetText(mLabelRemainBalls,
            TextFormat::Format(Text(kLivesText), {std::to_string(LivesManager::LivesLeft())}));
}

// Moves the gem and percent rows between two sets of heights, depending on whether crowns show.
// Without a data module the rows keep the place they have.
void ResultNormalViewModule::AdjustProgress() {
    if (!mData) return;
    const bool crown = ResultDataModule::ShowCrown();
    const float diamondY = crown ? mData->mPosYDiamondWithCrown : mData->mPosYDiamondWithoutCrown;
    const float percentY = crown ? mData->mPosYLabelPercentWithCrown : mData->mPosYLabelPercentWithoutCrown;
    const int percentHeight =
        crown ? mData->mHeightLabelPercentWithCrown : mData->mHeightLabelPercentWithoutCrown;
    SetLocalY(TransformOf(mSpriteDiamond), diamondY);
    SetLocalY(TransformOf(mLabelDiamond), diamondY);
    SetLocalY(TransformOf(mLabelMaxDiamond), diamondY);
    // The number and its companion label must change together, in both height and text size box,
    // to stay on one line.
    for (const auto& label : {mLabelPercent, mLabelPercentNum}) {
        if (!label) continue;
        SetLocalY(label->transform(), percentY);
        label->SetHeight(percentHeight);
    }
}

void ResultNormalViewModule::SetButton() {
    // Everything is hidden first so that the branches below only have to show the buttons they
    // want.
    for (const auto& button : {mGameObjRestart, mGameObjPlay, mGameObjNext, mGameObjVideoFree, mGameObjCharge,
                               mGameObjShare, mIconNoAd, mAddSign})
        Show(button, false);
    Show(mLabelCharge2, false);
    if (mLabelCharge) mLabelCharge->transform()->SetLocalPosition({50, 0, 0});

    // The offers for more lives appear only where lives count: not in a climb, an IP level or an
    // uncleared tower. An ordinary world with no lives left gets them, and so does a cleared
    // tower.
    const bool offers = LivesManager::OutOfLives() && !IsClimbing() && !IsOwnedIPLevel() && !IsIPLevel() &&
                        (!IsTowerWorld() || IsTowerCleared());
    if (offers) {
        // The video button depends on the platform supporting the scene; the charge button below
        // appears in either case, so the player always has one way on.
        if (NativeUtils::IsSupportVideoScene(1)) {
            Show(mGameObjVideoFree, true);
            SetText(mLabelVideoFree,
                    TextFormat::Format(Text(kVideoLivesText), {std::to_string(kVideoLives)}));
        }
        Show(mGameObjCharge, true);
        SetText(mLabelCharge, Text(kChargeText));
        SetText(mLabelCharge2, Text(kChargeSecondText));
        // Returning here leaves play, restart and next hidden while the offers are up.
        return;
    }
    if (mData)
        SetPosY(mTransBtnContainer, mData->ShowRecommendScroll() ? mData->mPosYBottomBtnWithRecommend
                                                                 : mData->mPosYBottomBtnWithoutRecommend);
    // Play stands alone after a failed run, in a climb, or after a pass of a whole world for which
    // IsPassedLevel is false. A passed mini-level, or a pass where IsPassedLevel holds, shows
    // restart and next instead.
    const bool play = !ResultDataModule::PassLevel() ||
                      (!ResultDataModule::IsPassedLevel() && !IsSmallLevelRun()) || IsClimbing();
    Show(mGameObjPlay, play);
    Show(mGameObjRestart, !play);
    Show(mGameObjNext, !play);
}

void ResultNormalViewModule::SetActivityEntry() {
    JudgeWhetherCloseEntry();
}

void ResultNormalViewModule::JudgeWhetherCloseEntry() {
    // The present-gift activity never starts nor runs, so its entry never
    // shows.
    Show(mSpriteFrag, false);
}

// Opens the role page once a ball trial is over. Nothing happens while the current ball is in any
// state other than the two NOT_TEST ones, or when the fragment module says the page may not be
// shown.
void ResultNormalViewModule::JudgeWhetherOpenRoleView() {
    const auto role = BallManager::m_currentBallType;
    const auto trial = BallManager::IsCanTestBall(role);
    if ((trial != BallManager::BallTestType::NOT_TEST &&
         trial != BallManager::BallTestType::NOT_TEST_MERGE) ||
        !shared::RoleFragCollectDataModule::IsCanShowWhenBallTestOver())
        return;
    using Page = shared::RoleFragCollectDataModule;
    const Page::OpenRolePageData data(Page::EOpenType::OutOfTest, static_cast<int>(role));
    // The page is requested by event, with the role passed as a plain number, so this screen needs
    // no direct hold on the page's view.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, data));
}

void ResultNormalViewModule::SetDiaObj() {
    // The plain position is written out as well, because a mini-level opening before this one
    // would have left the object 80 to the right.
    SetLocalPosition(m_DiaObj, IsSmallLevelRun() ? engine::Vector3(80, 0, 0) : engine::Vector3(0, 0, 0));
}

// Runs when the trial's countdown ends: the timer goes, its component is removed, and the lives
// label is worked out again for a player without the trial.
void ResultNormalViewModule::RefreshPlayPackageTimeEnd() {
    Show(mGoUnlimitedBall, false);
    if (mLabelUnlimitedBallTime)
        if (auto countDown = mLabelUnlimitedBallTime->gameObject()->GetComponent<TweenTime>())
            engine::Destroy(countDown);
    SetLivesLabel();
}

// Places a native video by two marker sprites: the first gives its screen position and the
// distance between them its size. When the advert cannot be shown, one still on screen is hidden.
void ResultNormalViewModule::ShowSmallVideo() {
    if (!ADUtils::canShowResultSmallVideo(kSmallVideoScene, false)) {
        ADUtils::hideResultSmallVideo();
        return;
    }
    if (!testobj || !testobj2 || !uiCamera) return;
    const auto screen = uiCamera->WorldToScreenPoint(testobj->transform()->position());
    const float width = static_cast<float>(NativeUtils::GetScreenWidth());
    const float height = static_cast<float>(NativeUtils::GetScreenHeight());
    const auto a = testobj->transform()->localPosition();
    const auto b = testobj2->transform()->localPosition();
    int d = static_cast<int>(std::abs(a.y - b.y));
    float e = height / 1280.0f;
    // On screens narrower than 9:16 the horizontal distance and the width set the scale, otherwise
    // the vertical distance and the height. 1080 by 1920 is exactly 0.5625 and uses the height, a
    // factor of 1.5; 1080 by 2400 uses the width, also 1.5. The height test also prevents a
    // division by zero.
    if (height > 0 && width / height < 0.5625f) {
        d = static_cast<int>(std::abs(a.x - b.x));
        e = width / 720.0f;
    }
    // A distance of 200 at a factor of 1.5 gives a width of 300, and the height passed below is
    // then 300 + 60 + 10 = 370.
    const int w = engine::Mathf::RoundToInt(static_cast<float>(d) * e);
    ADUtils::showResultSmallVideo(static_cast<int>(screen.x), static_cast<int>(screen.y), w, w + w / 5 + 10,
                                  kSmallVideoScene);
}

// Exchanges the two cameras' tags and flips the flag, so calling it twice with the same pair
// brings everything back. OnClose relies on this to undo a swap.
void ResultNormalViewModule::SwapCameraTag(const engine::Ref<engine::Camera>& a,
                                           const engine::Ref<engine::Camera>& b) {
    isCameraChanged = !isCameraChanged;
    if (!a || !b) return;
    std::swap(a->gameObject()->tag, b->gameObject()->tag);
}

engine::Routine ResultNormalViewModule::WaitForShowToast() {
    // Toasts are held back for three seconds from the start of this routine; the flag is raised
    // only after the wait.
    co_await engine::Seconds{3.0f};
    canShowToast = true;
}

}  // namespace game
