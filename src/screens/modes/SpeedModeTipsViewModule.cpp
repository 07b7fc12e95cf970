/*
 * Drives one screen with two forms, the goal of a speed run and the notice that it was reached,
 * and picks the form from mIsOver on opening. The mode-over event sets that flag, saves progress,
 * pauses the run and opens the screen, then sends a report row. OnOpen fills the texts and binds
 * the buttons, whose handlers close the screen, restart the run or move on to the next mode. The
 * mode is kept in SpeedModeDataModule, so a choice made here outlasts the screen.
 */
#include "screens/modes/SpeedModeTipsViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "framework/DateTime.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/FinishManager.h"
#include "outcome/ProgressManager.h"
#include "repository/ResourcesManager.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/SpeedModeDataModule.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GetBallCurrentTileByAudio.h"

namespace game {

namespace {
using Type = LocalMessageType;
using SpeedMode = shared::SpeedModeDataModule::ESpeedMode;

// Hard has no case of its own: it and a value outside the enum both take text 433.
int ModeNameText(SpeedMode mode) {
    switch (mode) {
        case SpeedMode::Easy:
            return 431;
        case SpeedMode::Normal:
            return 432;
        default:
            return 433;
    }
}
// 2018-12-03 08:00:00 UTC: the end of the Hard goal's limited-time line.
DateTime ExplainCutOff() {
    return *DateTime::FromParts(2018, 12, 3, 8, 0, 0, 0, DateTimeKind::Utc);
}
std::string Title(SpeedMode mode) {
    return TextFormat::Format(TextById(434), {TextById(ModeNameText(mode))});
}
}  // namespace

std::string SpeedModeTipsViewModule::GetName() {
    return ViewsName::SpeedModeTipsViewModule;
}

// The comparison is strict, so at the cut-off instant itself the line already counts as expired.
bool SpeedModeTipsViewModule::BeforeExplainCutOff() {
    return SystemClock::NowUtc() < ExplainCutOff();
}

void SpeedModeTipsViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(Type::CC_EASY_SPEED_MODE_OVER, this);
    eventSystem.SubscribeEvent(Type::CC_REFRESH_TIME, this);
}

void SpeedModeTipsViewModule::HandleEvent(const EventObject& event) {
    const auto type = static_cast<Type>(event.m_eventId);
    if (type == Type::CC_EASY_SPEED_MODE_OVER) {
        OnEasyModeOver();
    } else if (type == Type::CC_REFRESH_TIME) {
        // The IsOpened test comes first because OnClose replaces mWidgets with an empty set; a
        // time refresh has nothing to hide while the screen is closed. It lets a screen left open
        // across the cut-off drop the line without being reopened.
        if (Views().IsOpened(GetName()) && SystemClock::NowUtc() > ExplainCutOff())
            mWidgets.Show("goal_explain_1", false);
    }
}

void SpeedModeTipsViewModule::OnEasyModeOver() {
    // Must be set before OpenView below, since OnOpen reads it to choose the success form over the
    // goal form.
    mIsOver = true;
    FinishManager::SaveProgress(true, false);
    FinishManager::SaveProgress(false, false);
    GetBallCurrentTileByAudio::ExportTileNumTxt();
    GameInput::OnPause(true);
    Views().SetUIRootActive(true);
    Views().OpenView(GetName());
    GameManager::PauseGameWithoutAni();
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Pause();
    const int world = GameManager::WorldNum();
    // Leaving here skips just the report: the progress is saved and the screen is open by now.
    if (!SpeedModeDataModule::IsSpeedLevel(world)) return;
    // Worlds count from 1 and the progress records from 0, so world 3 reads record 2. The row
    // itself still carries the world number, and the mode is sent one above its enum value.
    const int index = world - 1;
    const std::string row =
        TextFormat::Format("level={0}&score={1}&diamond={2}&crown={3}&mode={4}",
                           {std::to_string(world), std::to_string(ProgressManager::GetLastProgress(index)),
                            std::to_string(ProgressManager::GetLastGems(index)),
                            std::to_string(ProgressManager::GetLastCrowns(index)),
                            std::to_string(static_cast<int>(SpeedModeDataModule::Mode()) + 1)});
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_MODELEVELNUM, row, true);
}

engine::Ref<engine::GameObject> SpeedModeTipsViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "SpeedModeTipsUI");
    mGo = built.root;
    // The widgets look things up under mGo, so the root has to be stored first.
    mWidgets = ModeWidgets(mGo);
    return mGo;
}

void SpeedModeTipsViewModule::OnOpen() {
    mWidgets.Bind("goal_btn", [this] { OnClickKnow(); });
    mWidgets.Bind("success_yes_btn", [this] { OnClickYes(); });
    const SpeedMode mode = SpeedModeDataModule::Mode();
    const int world = GameManager::WorldNum();
    mWidgets.Show("goal", !mIsOver);
    mWidgets.Show("success", mIsOver);
    if (!mIsOver) {
        // Uses up the request that OnClickYes makes with SetShowOnStart(true), so one request
        // shows the goal once.
        SpeedModeDataModule::SetShowOnStart(false);
        mWidgets.Text("goal_explain_1", TextById(437));
        mWidgets.Text("goal_explain_2", TextById(438));
        mWidgets.Text("goal_btn_text", TextById(30));
        mWidgets.Text("goal_title", Title(mode));
        if (mode != SpeedMode::Hard) {
            // The goal is a fraction: 0.5 becomes 50 and is shown as "50%". A world without a goal
            // for this mode reads as 0 and shows "0%".
            const float goal = SpeedModeDataModule::Goal(world, mode).value_or(0.0f);
            const std::string percent =
                TextFormat::Format("{0}%", {engine::text::FormatFloat(goal * 100.0f)});
            mWidgets.Text("goal_progress", TextFormat::Format(TextById(435), {percent}));
        } else {
            mWidgets.Text("goal_progress", TextById(436));
            // The arguments "12" and "3" match the month and day in ExplainCutOff, so the two
            // places have to change together. From the cut-off on, the line is hidden instead,
            // which also covers the general text 437 set above.
            if (BeforeExplainCutOff())
                mWidgets.Text("goal_explain_1", TextFormat::Format(TextById(439), {"12", "3"}));
            else
                mWidgets.Show("goal_explain_1", false);
            mWidgets.Place("goal_explain_1", engine::Vector3(0, 82, 0));
            mWidgets.Show("goal_explain_2", false);
            mWidgets.Bind("success_replay_btn", [this] { OnClickRestart(); });
        }
    } else {
        mWidgets.Text("success_text", TextById(442));
        mWidgets.Text("success_yes_btn_text", TextById(446));
        mWidgets.Show("sprite_continuous", false);
        mWidgets.Text("success_title", Title(mode));
        mWidgets.Text("success_explain", TextById(443));
        mWidgets.Text("success_replay_btn_text", TextById(445));
        mWidgets.Bind("success_replay_btn", [this] { OnClickRestart(); });
    }
}

void SpeedModeTipsViewModule::OnClose() {
    // The widgets are dropped before the objects they refer to are destroyed, and the template is
    // unloaded last, once its instance has been given up.
    mWidgets = ModeWidgets();
    engine::Destroy(mGo);
    ResourcesManager::Unload({kTemplatePath});
}

void SpeedModeTipsViewModule::OnClickKnow() {
    Views().CloseView(GetName());
}

void SpeedModeTipsViewModule::Restart() {
    // The player may not exist, hence the test. Nothing restarts inside this call: it sets the
    // end-of-game flag, which leaves OnClickYes time to change the mode afterwards.
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Stop();
    Views().CloseView(GetName());
    Views().CloseView(ViewsName::ResultDoubleRewardViewModule);
    GameManager::SetEndGame(true);
}

void SpeedModeTipsViewModule::OnClickRestart() {
    Restart();
}

void SpeedModeTipsViewModule::OnClickYes() {
    Restart();
    const SpeedMode mode = SpeedModeDataModule::Mode();
    // Easy leads to Normal and Normal to Hard. Hard maps to itself, so accepting after a Hard run
    // plays Hard again.
    const SpeedMode next = mode == SpeedMode::Easy     ? SpeedMode::Normal
                           : mode == SpeedMode::Normal ? SpeedMode::Hard
                                                       : mode;
    // Written after Restart but still in the same call, so the restarted run finds the new mode,
    // the stored last-played state and the request for the goal screen all in place.
    SpeedModeDataModule::mMode = next;
    SpeedModeDataModule::SetLastPlaySpeedState(GameManager::WorldNum(), next);
    SpeedModeDataModule::SetShowOnStart(true);
}

void SpeedModeTipsViewModule::OnPhysicalReturn() {
    if (mIsOver)
        OnClickRestart();
    else
        Views().CloseView(GetName());
}

}  // namespace game
