// The double-reward result screen: its widgets, opening and closing, and the
// layout steps of the opening.

#include "screens/hud/ResultDoubleRewardViewModule.h"

#include <algorithm>

#include "config/LanguageManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/media/Collider.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/CollectViewManager.h"
#include "outcome/ProgressManager.h"
#include "outcome/PropsShield.h"
#include "persistence/DataNames.h"
#include "persistence/UserSettings.h"
#include "repository/ResourcesManager.h"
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
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PreRunScreens.h"
#include "state/PresentGiftDataModuleShared.h"
#include "state/PropUtil.h"
#include "state/SideModeScreens.h"

namespace game {

namespace {
using HudWidgets::RestartTween;
using HudWidgets::SetLocalY;
using HudWidgets::SetText;
using HudWidgets::Show;
using HudWidgets::StopTween;
using ResultScreenTools::Text;
using Slot = CoroutineManagerType;

// Text ids looked up through Text(): the caption of the new-score marker and the format string of
// the lives line.
constexpr int kNewScoreText = 306, kLivesText = 11;
// Left end of the new-score marker's x range; the right end is its negation, so 0% sits at -312.5,
// 50% at 0 and 100% at 312.5 before rounding.
constexpr float kNewScoreLeft = -312.5f;
// Local y of the progress container: 175 while the crowns are shown, 235 when they are hidden.
constexpr float kProgressWithCrownY = 175, kProgressY = 235;

int ResultDoubleRewardWorld() {
    return GameManager::WorldNum();
}
// Takes a widget rather than a transform, and skips a null one, so a name absent from the template
// costs that one move and nothing else.
template <class T>
void SetLocalY(const engine::Ref<T>& widget, float y) {
    if (widget) SetLocalY(widget->transform(), y);
}
// The sprite of a prize's item; none for an item the screen does not know.
const char* IconOf(int item) {
    switch (item) {
        case PropUtil::ID_BALL:
            return "ball_1";
        case PropUtil::ID_SHIELD:
            return "shield_1";
        case PropUtil::ID_LEVITATE:
            return "飞行免死";
        default:
            return nullptr;
    }
}
}  // namespace

// Keys per grant, chosen so that the best case is the same either way: with the scene supported a
// watched video grants twice, 1 + 1 = 2 keys, and without it the single grant brings 2. It asks
// about scene support, not whether a video is ready, so a supported scene with no video to show
// still gives 1.
int ResultDoubleRewardViewModule::KeyCount() {
    return NativeUtils::IsSupportVideoScene(kDoublePrizeScene) ? 1 : 2;
}

// The limit itself still shows in full: 999 gives "X999", 1000 gives "X999+".
std::string ResultDoubleRewardViewModule::CountText(int count) {
    return count > kMaxShownCount ? "X999+" : "X" + std::to_string(count);
}

std::string ResultDoubleRewardViewModule::GetName() {
    return ViewsName::ResultDoubleRewardViewModule;
}

// Asks the view manager instead of keeping a flag here. Delayed routines, tween callbacks and
// video answers can arrive after closing, so they test this before touching widgets.
bool ResultDoubleRewardViewModule::IsOpen() const {
    return Views().IsOpened(ViewsName::ResultDoubleRewardViewModule);
}

// Both must hold: the platform supports the scene and a video can be shown right now. The answer
// can change between two calls, which is why OnClickDoubleReward checks again at the tap.
bool ResultDoubleRewardViewModule::CanDouble() {
    return NativeUtils::IsSupportVideoScene(kDoublePrizeScene) &&
           ADUtils::adCanShow(ADUtils::SENCE_DOUBLE_PRIZE, ADUtils::TYPE_AD_VIDEO);
}

void ResultDoubleRewardViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_RECEIVE_GIFT, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_ENTER_SPECITAL_LEVEL, this);
}

void ResultDoubleRewardViewModule::HandleEvent(const EventObject& event) {
    // The subscription does not depend on the screen being open, so events that arrive while it is
    // closed are dropped here.
    if (!IsOpen()) return;
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_PROP_REFRESH:
            // Redraws the lives line and leaves the title counters alone; those wait for
            // RefreshLater, so the numbers change after the prize has flown in.
            SetRemainBalls();
            break;
        case LocalMessageType::CC_RECEIVE_GIFT:
            // Once a gift is received and the activity is no longer running, its entry button has
            // nothing to lead to and is hidden.
            if (!shared::PresentGiftDataModule::IsInActivity() && mSpriteFrag) Show(mSpriteFrag, false);
            break;
        case LocalMessageType::CC_ENTER_SPECITAL_LEVEL:
            // Leaving for a special level must not lose the prize, so it is granted here without
            // the flight. If it was granted already, mIsAddProp turns this into a no-op.
            AddProp(false);
            break;
        default:
            break;
    }
}

// Instantiates the template, resolves the widgets by object name and attaches the tap handlers.
// The names are a contract with the template: renaming an object there breaks its lookup here.
engine::Ref<engine::GameObject> ResultDoubleRewardViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    // Without the template nothing can be looked up, so an empty object is returned before any
    // widget member is assigned.
    if (!source) {
        Debuger::LogError("ResultDoubleRewardViewModule: no template " + kTemplatePath);
        return {};
    }
    mGameObj = engine::Instantiate(source);
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(
        DataNames::ResultDataModule);
    // A missing data module is logged but does not stop creation. Code that uses mData has to keep
    // its null check and its fallback.
    if (!mData) Debuger::LogError("ResultDoubleRewardViewModule: no result data module is registered");
    // This tween sits on the root object itself; JumpToNextLevel uses it to slide the whole screen
    // out.
    mTPMove = mGameObj->GetComponent<ui::TweenPosition>();

    // The object list is collected once and shared by the lookups below, which capture it by
    // reference and so must not outlive this call.
    const auto objects = ViewTools::CollectAllGameObjects(mGameObj);
    auto object = [&](std::string_view name) { return ViewTools::GetObjectOf(objects, name); };
    auto label = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Label>(objects, name); };
    auto sprite = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Sprite>(objects, name); };
    auto scale = [&](std::string_view name) {
        return ViewTools::GetComponentOf<ui::TweenScale>(objects, name);
    };
    auto move = [&](std::string_view name) {
        return ViewTools::GetComponentOf<ui::TweenPosition>(objects, name);
    };
    auto alpha = [&](std::string_view name) {
        return ViewTools::GetComponentOf<ui::TweenAlpha>(objects, name);
    };

    mGameObjCrownNode = object("crown");
    // The crown arrays are not assigned in this method; the helper gets the screen itself and the
    // sprite lookup instead.
    HudWidgets::FindCrowns(*this, sprite);
    if (auto container = object("container_progress")) mTransProgressContainer = container->transform();
    mLabelPercent = label("label_percent");
    mLabelPercentNum = label("label_percent_num");
    mSpriteProgressCurrentBar = sprite("fore_current");
    mSpriteProgressHistoryBar = sprite("fore_history");
    mSpriteNewScore = sprite("sprite_new_score");
    // The sprite, the group player and the position tween of the marker all come from the same
    // object. SetProgress moves the sprite and the tween's ends together.
    mPTNewScore = ViewTools::GetComponentOf<ui::TweenGroupPlayer>(objects, "sprite_new_score");
    mTPNewScore = move("sprite_new_score");
    mLabelNewScore = label("label_new_score");
    mSpriteDiamond = sprite("sprite_diamond");
    mLabelDiamond = label("label_diamond");
    mLabelMaxDiamond = label("label_diamond_max");
    mLabelRemainBalls = label("label_remain_balls");
    mGameObjReward = object("reward");
    mSpriteUnknownIcon = sprite("sprite_unknown");
    mLabelUnknownCount = label("label_unknown_count");
    mSpriteUnknownX2 = sprite("sprite_unknownx2");
    mSpriteKeyX2 = sprite("sprite_keyx2");
    // These two scale tweens make the prize and key icons pop in, one after the other, in
    // ShowRewardIcons. The two on "sprite_key" below are the key's breathing, started after both
    // have appeared.
    mTSUnknown = scale("sprite_reward_unknown");
    mTSKey = scale("sprite_reward_key");
    mTSBreathKey = scale("sprite_key");
    mTPBreathKey = move("sprite_key");
    mTPTitleDown = move("title");
    mLabelTitleBallNum = label("label_ball_num");
    mLabelTitleShieldNum = label("label_shield_num");
    mLabelTitleKeyNum = label("label_key_num");
    mLabelTitleLevitatedNum = label("label_levitate_num");
    mTSTitleBall = scale("sprite_title_ball");
    mTSTitleShield = scale("sprite_title_shield");
    mTSTitleKey = scale("sprite_title_key");
    mTSTitleLevitate = scale("sprite_title_levitate");
    mSpriteTitleBall = sprite("sprite_title_ball");
    mSpriteTitleShield = sprite("sprite_title_shield");
    mSpriteTitleKey = sprite("sprite_title_key");
    // Flying copies of the icons, kept hidden until PlayAddPropTweenAnim shows the prize's one and
    // the key. Each has a position, a scale and an alpha tween on the same object.
    mGameObjFlyBall = object("sprite_fly_ball");
    mGameObjFlyShield = object("sprite_fly_shield");
    mGameObjFlyLevitate = object("sprite_fly_levitate");
    mGameObjFlyKey = object("sprite_fly_key");
    mTPRewardBall = move("sprite_fly_ball");
    mTSRewardBall = scale("sprite_fly_ball");
    mTARewardBall = alpha("sprite_fly_ball");
    mTPRewardShield = move("sprite_fly_shield");
    mTSRewardShield = scale("sprite_fly_shield");
    mTARewardShield = alpha("sprite_fly_shield");
    mTPRewardLevitate = move("sprite_fly_levitate");
    mTSRewardLevitate = scale("sprite_fly_levitate");
    mTARewardLevitate = alpha("sprite_fly_levitate");
    mTPRewardKey = move("sprite_fly_key");
    mTSRewardKey = scale("sprite_fly_key");
    mTARewardKey = alpha("sprite_fly_key");
    mSpriteGetReward = sprite("btn_get");
    mSpriteQuitReward = sprite("btn_quit");
    mSpriteDoubleReward = sprite("btn_double_prize");
    mLabelGet = label("Label_get");
    mLabelQuit = label("label_quit");
    mLabelDoubleReward = label("label_double_prize");
    mSpriteFrag = sprite("sprite_frag");
    mTSFrag = scale("sprite_frag");
    mTPFrag = move("sprite_frag");
    mSpriteGiftBox = sprite("sprite_gift_box");
    mLabelFragNum = label("label_frag_num");
    mGoLevelPrivilegeContainer = object("container_level_privilege");

    // Counterpart of DestroyBackgroundWhenNoResult in OnClose.
    if (mData) mData->CreateBackground();
    // The handlers capture this, so the module has to outlive the widgets they are attached to.
    SetTap(mSpriteDoubleReward, [this] { OnClickDoubleReward(); });
    SetTap(mSpriteGetReward, [this] { OnClickGetReward(); });
    SetTap(mSpriteQuitReward, [this] { OnClickQuitReward(); });
    SetTap(mSpriteFrag, [this] { OnClickActivity(); });
    return mGameObj;
}

// Assigning onClick replaces an earlier handler, so setting a tap twice does not make it fire
// twice.
void ResultDoubleRewardViewModule::SetTap(const engine::Ref<ui::Sprite>& button,
                                          std::function<void()> handler) {
    if (button) ui::Listener::Get(button->gameObject())->onClick = std::move(handler);
}

// Makes a button one-shot: its handler goes, while the sprite stays visible and its collider stays
// enabled.
void ResultDoubleRewardViewModule::ClearTap(const engine::Ref<ui::Sprite>& button) {
    if (button) ui::Listener::Get(button->gameObject())->onClick = nullptr;
}

// Disables the button's collider and leaves the handler attached, unlike ClearTap. Does nothing
// for a button without a collider.
void ResultDoubleRewardViewModule::SwitchOffCollider(const engine::Ref<ui::Sprite>& button) {
    if (!button) return;
    if (auto collider = button->gameObject()->GetComponent<engine::Collider>()) collider->enabled = false;
}

// Prepares one showing of the screen. The open count and the grant flags are settled before the
// layout steps, because those steps and the later taps read them.
void ResultDoubleRewardViewModule::OnOpen() {
    const int world = ResultDoubleRewardWorld();
    // Raised before SetActivityEntry reads it, so the first opening counts as 1.
    if (mData) mData->mOpenTimes += 1;
    shared::RoleFragCollectDataModule::AddLevelFragNum(world, ProgressManager::GetLastProgress());
    if (shared::ReceiveUnlockFragDataModule::fragNum > 0)
        Views().OpenView(ViewsName::ReceiveUnlockLevelFragViewModule);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    shared::RecommendLevelDataModule::TryAddRecommendLevelNum();
    // Both flags describe the prize of this opening. Left set from an earlier one, they would
    // block the new prize and its doubling.
    mIsAddProp = false;
    mIsAdsAddPrize = false;
    CollectViewManager::GetInstance().SaveCollectData(world);
    SetCrown(ProgressManager::GetLastCrowns());
    // Draws the prize that every later grant reads from mRandomProp, so it has to run before the
    // player can tap anything.
    SetReward();
    SetProgress();
    SetActivityEntry();
    SetButton();
    SetLanguage();
    // One key per world, for example "Pass_Level35" for world 35. Opening again for the same world
    // rewrites the same 1.
    engine::PlayerPrefs::SetInt("Pass_Level" + std::to_string(world), 1);
    if (shared::LevelPrivilegeDataModule::HasPrivilege(world)) Show(mGoLevelPrivilegeContainer, true);
}

// Shows the run's crowns, or hides the whole crown node when crowns do not apply.
void ResultDoubleRewardViewModule::SetCrown(int count) {
    // The crown arrays hold three entries, so a larger count is cut: 5 plays 3.
    const int n = std::min(count, 3);
    if (!ResultDataModule::ShowCrown()) {
        Show(mGameObjCrownNode, false);
        return;
    }
    Show(mGameObjCrownNode, true);
    // The sound setting silences the crowns only; their animation below plays either way.
    if (UserSettings::IsSoundOn())
        CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_A_SECOND, PlayCrownSound(n));
    HudWidgets::PlayCrowns(n, mTAFrontCrowns, mTSFrontCrowns, mTAShadeCrowns, mTSShadeCrowns);
}

engine::Routine ResultDoubleRewardViewModule::PlayCrownSound(int times) {
    return HudWidgets::PlayCrownSounds(times, mAudioCrowns);
}

// Chooses between two exclusive button sets: "get" alone, or "quit" beside "double" when a video
// can be shown. The offer is reported only in the second case.
void ResultDoubleRewardViewModule::SetButton() {
    const bool video = CanDouble();
    Show(mSpriteGetReward, !video);
    Show(mSpriteQuitReward, video);
    Show(mSpriteDoubleReward, video);
    if (video) TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=9&action=1&source=0", true);
}

// Puts the prize area into its starting state, picks the prize and starts the staggered appearance
// of its icons.
void ResultDoubleRewardViewModule::SetReward() {
    // The flying copies stay out of sight until a grant is animated.
    for (const auto& fly : {mGameObjFlyBall, mGameObjFlyShield, mGameObjFlyLevitate, mGameObjFlyKey})
        Show(fly, false);
    SetButton();
    Show(mGameObjReward, false);
    Show(mSpriteUnknownX2, false);
    Show(mSpriteKeyX2, false);
    Show(mGameObjReward, true);
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_A_SECOND, ShowRewardIcons());
    RefreshMyProp();
    // Matches KeyCount: where the scene is not supported the single grant already brings two keys,
    // so the doubled mark shows from the start. Otherwise Ads_Call_Success turns it on.
    Show(mSpriteKeyX2, !NativeUtils::IsSupportVideoScene(kDoublePrizeScene));
    // Picked once and kept as text for the whole opening, so the first grant and the one after the
    // video give the same item and count. Without a data module the fallback prize is used.
    mRandomProp = mData ? mData->GetRandomPropID() : std::string(ResultDataModule::kFallbackProp);
    // The label gets the part after the comma: "7,3" shows "3". A prize without a comma shows an
    // empty label.
    const auto comma = mRandomProp.find(',');
    SetText(mLabelUnknownCount, comma == std::string::npos ? std::string() : mRandomProp.substr(comma + 1));
    // Both conditions guard the change: an item IconOf does not know, or a missing sprite, leaves
    // the icon untouched.
    if (const char* icon = IconOf(Prize().first); icon && mSpriteUnknownIcon) {
        mSpriteUnknownIcon->spriteName = icon;
        // Called after the sprite name changes, so that the size is taken from the new sprite.
        mSpriteUnknownIcon->MakePixelPerfect();
    }
    RestartTween(mTPTitleDown);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=9&action=5&source=0", true);
}

// Pops the icons in by turns: the prize after 0.2 s, the key after 0.4 s, the key's breathing
// after 0.6 s. The screen can close during any of the waits, so each one is followed by an IsOpen
// check.
engine::Routine ResultDoubleRewardViewModule::ShowRewardIcons() {
    // The icon objects are reached through their tweens, so a missing tween means its icon is
    // neither hidden nor shown here.
    auto unknown = mTSUnknown ? mTSUnknown->gameObject() : engine::Ref<engine::GameObject>();
    auto key = mTSKey ? mTSKey->gameObject() : engine::Ref<engine::GameObject>();
    Show(unknown, false);
    Show(key, false);
    co_await engine::Seconds{0.2f};
    if (!IsOpen()) co_return;
    Show(unknown, true);
    RestartTween(mTSUnknown);
    co_await engine::Seconds{0.2f};
    if (!IsOpen()) co_return;
    Show(key, true);
    RestartTween(mTSKey);
    co_await engine::Seconds{0.2f};
    if (!IsOpen()) co_return;
    // Both tweens are converted to the common Tweener type so that one loop can start a scale and
    // a position tween.
    for (const engine::Ref<ui::Tweener> breath :
         {engine::Ref<ui::Tweener>(mTSBreathKey), engine::Ref<ui::Tweener>(mTPBreathKey)})
        if (breath) {
            breath->enabled = true;
            breath->PlayForward();
        }
}

// Fills the progress area from the last run and the earlier best. A run counts as a new best only
// when it is strictly higher: 60 after 60 shows no marker.
void ResultDoubleRewardViewModule::SetProgress() {
    const int p = ProgressManager::GetLastProgress();
    // Without the data module the earlier best counts as 0, so any progress above 0 is shown as a
    // new best.
    const int best = mData ? mData->mLastMaxScore : 0;
    if (mGameObj) {
        // A component is added on every call, so this step should run once per created object; a
        // second call would leave two fillers on the same bar.
        auto filler = mGameObj->AddComponent<ResultProgressBarMono>();
        // The current bar's fill is left to this component. This method sets the fill of the
        // history bar only.
        filler->mSpriteProgressBar = mSpriteProgressCurrentBar;
        filler->mPTNewScore = mPTNewScore;
        filler->mShowNew = best < p;
    }
    if (mData) mData->mIsRecommendScrollActive = false;
    if (mTransProgressContainer) {
        // Fixes x and z at 0; the y given here is replaced by the next statement.
        mTransProgressContainer->SetLocalPosition({0, 50, 0});
        SetLocalY(mTransProgressContainer, ResultDataModule::ShowCrown() ? kProgressWithCrownY : kProgressY);
    }
    // Hidden first, so that a run without a new best leaves no marker from the template.
    Show(mSpriteNewScore, false);
    AdjustProgress();
    if (best < p) {
        Show(mSpriteNewScore, true);
        // Places the marker along the bar by percentage. At 80% the interpolation gives -312.5 +
        // 625 * 0.8 = 187.5, rounded to 188.
        const float x = static_cast<float>(engine::Mathf::RoundToInt(
            engine::Mathf::Lerp(kNewScoreLeft, -kNewScoreLeft, static_cast<float>(p) / 100)));
        if (mSpriteNewScore) {
            auto position = mSpriteNewScore->transform()->localPosition();
            position.x = x;
            mSpriteNewScore->transform()->SetLocalPosition(position);
        }
        // Both ends of the tween get the marker's x. Otherwise the tween would pull it sideways to
        // the template's x while it plays.
        if (mTPNewScore) {
            mTPNewScore->from.x = x;
            mTPNewScore->to.x = x;
        }
        SetText(mLabelNewScore, Text(kNewScoreText));
    }
    SetText(mLabelPercentNum, std::to_string(p));
    // Fill amounts are fractions, so a best of 45 becomes 0.45.
    if (mSpriteProgressHistoryBar) mSpriteProgressHistoryBar->fillAmount = static_cast<float>(best) / 100.0f;
    const int gems = ProgressManager::GetLastGems();
    const int max = DiamondCrownUtil::GetDiamondsByWorld(ResultDoubleRewardWorld());
    SetText(mLabelDiamond, std::to_string(gems));
    // White marks a full collection and red anything else: 10 of 10 is white, 9 of 10 is red.
    if (mLabelDiamond) mLabelDiamond->color = gems == max ? engine::Color::white() : engine::Color::red();
    SetText(mLabelMaxDiamond, "/" + std::to_string(max));
    SetRemainBalls();
}

// Moves the gem row and the percent labels to the heights kept in the data module, one set for the
// layout with crowns and one without. Without the module the template's own layout stays.
void ResultDoubleRewardViewModule::AdjustProgress() {
    if (!mData) return;
    const bool crown = ResultDataModule::ShowCrown();
    const float gemY = crown ? mData->mPosYDiamondWithCrown : mData->mPosYDiamondWithoutCrown;
    const float percentY = crown ? mData->mPosYLabelPercentWithCrown : mData->mPosYLabelPercentWithoutCrown;
    const int percentHeight =
        crown ? mData->mHeightLabelPercentWithCrown : mData->mHeightLabelPercentWithoutCrown;
    SetLocalY(mSpriteDiamond, gemY);
    SetLocalY(mLabelDiamond, gemY);
    SetLocalY(mLabelMaxDiamond, gemY);
    // The number and its companion label share position and height, so they have to be changed
    // together to stay on one line.
    for (const auto& percent : {mLabelPercent, mLabelPercentNum}) {
        if (!percent) continue;
        SetLocalY(percent, percentY);
        percent->SetHeight(percentHeight);
    }
}

void ResultDoubleRewardViewModule::SetRemainBalls() {
    if (!mLabelRemainBalls) return;
    // A premium player, or one with a privilege for this world, sees no lives line. The other
    // branch shows it again, because this also runs on every prop refresh.
    if (PlayerProfiler::HavePurchasedPremium() ||
        shared::LevelPrivilegeDataModule::HasPrivilege(ResultDoubleRewardWorld())) {
        Show(mLabelRemainBalls, false);
        return;
    }
    Show(mLabelRemainBalls, true);
    SetText(mLabelRemainBalls,
            TextFormat::Format(Text(kLivesText), {std::to_string(LivesManager::LivesLeft())}));
}

// Reads the four title counters afresh from their stores. It runs at opening and again from
// RefreshLater after a grant.
void ResultDoubleRewardViewModule::RefreshMyProp() {
    SetText(mLabelTitleBallNum,
            PlayerProfiler::HavePurchasedPremium() ? "X∞" : CountText(LivesManager::LivesLeft()));
    SetText(mLabelTitleShieldNum, CountText(PropsShield::ShieldLeft()));
    SetText(mLabelTitleKeyNum, CountText(PropUtil::Get_YaoShi()));
    SetText(mLabelTitleLevitatedNum, CountText(PropUtil::Get_Levitate()));
}

void ResultDoubleRewardViewModule::SetLanguage() {
    SetText(mLabelDoubleReward, Text(109));
    SetText(mLabelQuit, Text(110));
    std::string get;
    // This lookup can throw. The error is logged and the label stays empty, so a missing text does
    // not break off the opening.
    try {
        get = Singleton<LanguageManager>::GetSingleton().GetCnInfoByID(12);
    } catch (const std::exception& error) {
        Debuger::LogError(std::string("Result text: ") + error.what());
    }
    SetText(mLabelGet, get);
}

void ResultDoubleRewardViewModule::SetActivityEntry() {
    // Hidden up front, so the early return below leaves no entry on screen.
    Show(mSpriteFrag, false);
    const int world = ResultDoubleRewardWorld();
    using Gift = shared::PresentGiftDataModule;
    // Runs before the IsInActivity check, so that check sees the state left by the activation.
    if (Gift::CanActive() && world == 94 && Gift::mAddNum != 0) {
        Views().OpenView(ViewsName::FirstCollectFragUI);
        Gift::Active();
    }
    const int openTimes = mData ? mData->mOpenTimes : 0;
    // World 35 shows the entry for as long as the activity runs. Other worlds stop after 20
    // openings: the 20th still shows it, the 21st does not.
    if (!Gift::IsInActivity() || (world != 35 && openTimes > 20)) return;
    Show(mSpriteFrag, true);
    RestartTween(mTPFrag);
    RestartTween(mTSFrag);
    // At 15 pieces the gift box takes the place of the piece count.
    const bool full = Gift::GetFragNum() == 15;
    Show(mSpriteGiftBox, full);
    Show(mLabelFragNum, !full);
    SetText(mLabelFragNum, Gift::mAddNum == 0 ? std::string() : "x" + std::to_string(Gift::mAddNum));
    // The gained amount is shown in world 35 only: 3 new pieces read "x3" there and nothing
    // elsewhere.
    if (world != 35) SetText(mLabelFragNum, std::string());
}

void ResultDoubleRewardViewModule::OnClickActivity() {
    using Gift = shared::PresentGiftDataModule;
    if (Gift::CanActive()) Gift::Active();
    // Set before the view opens, so that it is already in place when the view reads how it was
    // opened.
    shared::PresentGiftViewModule::type = shared::PresentGiftViewModule::EOpenType::Result;
    Views().OpenView(ViewsName::PresentGiftViewModule);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY, "entrance=3&item=0&button=0", true);
}

void ResultDoubleRewardViewModule::OnClose() {
    if (mData) mData->DestroyBackgroundWhenNoResult();
    // Stops this screen's pending routines before the widgets go, since ShowRewardIcons and
    // RefreshLater work on them after their waits.
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_A_SECOND);
    if (mGameObj) engine::Destroy(mGameObj);
    // Cleared because SetProgress and JumpToNextLevel use this reference to tell whether there is
    // a root object.
    mGameObj = {};
    ResourcesManager::Unload({kTemplatePath});
}

}  // namespace game
