/*
 * Fills the weekly result screen from figures the finished run left in ProgressManager, so those
 * must be stored before the screen opens. OnCreate looks the widgets up once and binds the two
 * buttons; each opening then runs Refresh, which writes the labels and ends the crown part through
 * SetCrown. Both ways out hand control to other code: the menu tap through an event, the restart
 * tap through a flag on GameManager.
 */
#include "screens/modes/ResultWeekCompetitionViewModule.h"

#include <algorithm>

#include "dialogs/ViewTexts.h"
#include "framework/CoroutineManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "persistence/UserSettings.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultProgressBarMono.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/modes/WeekCompetitionDataModule.h"
#include "screens/modes/WeekCompetitionViewModule.h"
#include "screens/store/DiamondCrownUtil.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"

namespace game {

namespace {
// Puts a single number, turned to text, into the text row of that id.
std::string TextWith(int id, int value) {
    return TextFormat::Format(TextById(id), {std::to_string(value)});
}
}  // namespace

ResultWeekCompetitionViewModule::ResultWeekCompetitionViewModule()
    : ModeScreen(ViewsName::ResultWeekCompetitionViewModule, "ResultWeekCompetitionUI") {}

engine::Ref<engine::GameObject> ResultWeekCompetitionViewModule::OnCreate() {
    // The base call comes first because the lookups below search the root it builds.
    auto root = ModeScreen::OnCreate();
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(
        DataNames::ResultDataModule);
    const auto sprite = [this](const std::string& name) { return mWidgets.Get<ui::Sprite>(name); };
    mSpriteProgressCurrentBar = sprite("fore_current");
    mGameObjCrownNode = mWidgets.Object("crown");
    // The helper gets the screen itself and the sprite lookup, since the crown arrays that
    // SetCrown plays are not filled one by one here.
    HudWidgets::FindCrowns(*this, sprite);
    mLabelPercentNum = mWidgets.Label("label_percent_num");
    mLabelDiamond = mWidgets.Label("label_diamond");
    mLabelMaxDiamond = mWidgets.Label("label_diamond_max");
    label_store = mWidgets.Label("label_store");
    label_key_explain = mWidgets.Label("label_key_explain");
    label_dis = mWidgets.Label("label_dis");
    mLabelRemainBalls = mWidgets.Label("label_remain_balls");
    m_DiaObj = mWidgets.Object("diaobj");
    mGameObjRestart = mWidgets.Object("btn_fill");
    mSpriteMenu = sprite("sprite_menu");
    guang = sprite("guang");
    mWidgets.Bind("sprite_menu", [this] { OnClickMenu(); });
    mWidgets.Bind("btn_fill", [this] { OnClickRestart(); });
    return root;
}

void ResultWeekCompetitionViewModule::Refresh() {
    using HudWidgets::SetText;
    using HudWidgets::Show;
    // Read once, so the restart button and the lives label follow the same rule throughout this
    // pass.
    const bool ticketRule = WeekCompetitionViewModule::IsTicketMode();
    // 1. Play again needs a ticket, or in the lives rule a life (step 7
    // shows it there in any case).
    Show(mGameObjRestart, ticketRule ? UnlockDataModule::IsPlayBooksEnough() : PropUtil::Get_Ball() > 0);
    // 2, 3. The bar fills to the run's weekly percentage.
    if (mGo) mGo->AddComponent<ResultProgressBarMono>()->mSpriteProgressBar = mSpriteProgressCurrentBar;
    SetText(mLabelPercentNum, std::to_string(ProgressManager::GetLastWeekProgress()));
    // 4. Gems: white only when all of the level's were taken.
    const int gems = ProgressManager::GetLastWeekGems();
    const int max = DiamondCrownUtil::GetDiamondsByWorld(GameManager::WorldNum());
    SetText(mLabelDiamond, std::to_string(gems));
    // A run with 8 of 10 gems shows a red 8 before "/10"; 10 of 10 is white, and so is 0 in a
    // level without gems.
    if (mLabelDiamond) mLabelDiamond->color = gems == max ? engine::Color::white() : engine::Color::red();
    SetText(mLabelMaxDiamond, "/" + std::to_string(max));
    // 5.
    SetCrown(ProgressManager::GetLastWeekCrowns());
    // 6. A level without a score table keeps the label's text.
    const int score = ProgressManager::GetLastScore();
    auto* week = Singleton<DataModuleManager>::GetSingleton().GetDataModule<WeekCompetitionDataModule>(
        DataNames::WeekCompetitionDataModule);
    // A missing data module and a level without a rank take the same path: no value, so label_dis
    // is not written.
    if (const auto rank = week ? week->GetCurrRank(GameManager::WorldNum(), score) : std::nullopt)
        SetText(label_dis, TextWith(533, *rank));
    // Kept empty, it is hidden.
    if (label_dis) Show(label_dis, !label_dis->text().empty());
    SetText(label_store, TextWith(547, score));
    SetText(label_key_explain, TextById(534));
    // 7, 8.
    if (ticketRule) {
        Show(mLabelRemainBalls, false);
    } else {
        Show(mLabelRemainBalls, true);
        SetText(mLabelRemainBalls, TextWith(11, LivesManager::LivesLeft()));
        Show(mGameObjRestart, true);
    }
    // Has to come after the lives rule, which has just shown the label; a premium player ends with
    // it hidden under either rule.
    if (PlayerProfiler::HavePurchasedPremium()) Show(mLabelRemainBalls, false);
}

void ResultWeekCompetitionViewModule::SetCrown(int count) {
    // Returning here also skips the sounds and the pop-in, not only the group.
    if (!ResultDataModule::ShowCrown()) {
        HudWidgets::Show(mGameObjCrownNode, false);
        return;
    }
    // The height comes from the result data module; without the group or the module the crowns
    // stay where the template put them.
    if (mGameObjCrownNode && mData)
        HudWidgets::SetLocalY(mGameObjCrownNode->transform(), mData->mPosYCrownWithRecommend);
    HudWidgets::Show(mGameObjCrownNode, true);
    // A record above three crowns shows (and sounds) three.
    const int n = std::clamp(count, 0, 3);
    // The sounds run as a coroutine of their own, so the crown tweens below start without waiting
    // for them. Both get the same clamped n: a count of 5 plays 3, a negative one 0.
    if (UserSettings::IsSoundOn())
        CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_A_SECOND, PlayCrownSound(n));
    HudWidgets::PlayCrowns(n, mTAFrontCrowns, mTSFrontCrowns, mTAShadeCrowns, mTSShadeCrowns);
}

// Does no clamping itself; SetCrown passes 0 to 3, which fits the three audio sources.
engine::Routine ResultWeekCompetitionViewModule::PlayCrownSound(int times) {
    return HudWidgets::PlayCrownSounds(times, mAudioCrowns);
}

void ResultWeekCompetitionViewModule::OnClickMenu() {
    // The views close before the event goes out, so its listeners run with this screen already
    // told to close.
    Singleton<ViewModuleManager>::GetSingleton().CloseAllView();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
}

void ResultWeekCompetitionViewModule::OnClickRestart() {
    // There may be no player instance, in which case there is no music to stop and the restart
    // goes on.
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Stop();
    Close();
    GameManager::SetEndGame(true);
}

}  // namespace game
