/*
 * Draws the week's dates, level, picture and best score, and turns taps into toasts, an advert
 * request or the start of the level. Refresh does the drawing, at each opening and again once a
 * video has granted tickets. OnClickLevel checks the switches, tickets and schedule afresh at the
 * tap, so what is drawn does not decide whether a run may start. Advert answers come back through
 * the two Ads_Call methods, matched by scene.
 */
#include "screens/modes/WeekCompetitionViewModule.h"

#include <algorithm>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/ui/Sprite.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/modes/WeekCompetitionDataModule.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"
#include "themes/MaterialManager.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
// The picture texture's size without the native loader's records.
constexpr int kPictureWidth = 256;
constexpr int kPictureHeight = 512;
}  // namespace

WeekCompetitionViewModule::WeekCompetitionViewModule()
    : ModeScreen(ViewsName::WeekCompetitionViewModule, "WeekCompetitionUI") {}

bool WeekCompetitionViewModule::IsTicketMode() {
    return CloudUtils::Get_Cloud_Smashed_Model() == "0";
}

engine::Ref<engine::GameObject> WeekCompetitionViewModule::OnCreate() {
    auto root = ModeScreen::OnCreate();
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<WeekCompetitionDataModule>(
        DataNames::WeekCompetitionDataModule);
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_fill", [this] { OnClickFill(); });
    mWidgets.Bind("texture_level", [this] { OnClickLevel(); });
    mWidgets.Bind("btn_play", [this] { OnClickLevel(); });
    mWidgets.Bind("FAQ", [this] { OnClickFAQ(); });
    return root;
}

void WeekCompetitionViewModule::OnClose() {
    // The widget lets go of the picture before the base class closes the screen, and the member
    // handles follow, so the screen keeps no hold on the texture it made.
    if (auto texture = mWidgets.Get<ui::TextureWidget>("texture_level")) texture->mainTexture = {};
    m_texture = {};
    m_defaultTexture = {};
    ModeScreen::OnClose();
}

void WeekCompetitionViewModule::Refresh() {
    // 1. The ticket rule: play with a ticket, the advert without one.
    if (IsTicketMode()) {
        // One answer drives all three widgets, so exactly one of the play and fill buttons shows
        // in the ticket rule.
        const bool tickets = UnlockDataModule::IsPlayBooksEnough();
        mWidgets.Show("health_Dis", tickets);
        mWidgets.Show("btn_play", tickets);
        mWidgets.Show("btn_fill", !tickets);
        mWidgets.Place("btn_play", engine::Vector3(0, -524, 0));
    } else {
        mWidgets.Place("btn_play", engine::Vector3(0, -471, 0));
        mWidgets.Show("btn_play", true);
        mWidgets.Show("btn_fill", false);
        mWidgets.Show("health_Dis", false);
        mWidgets.Show("sprite_health", false);
    }
    // 2, 3. The count may pass 10 and shows in full.
    mWidgets.Text(
        "health_num",
        TextFormat::Format("{0}/10", {std::to_string(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK))}));
    mWidgets.Text("health_Dis", TextById(538));
    mWidgets.Text("label_key_explain", TextById(374));
    if (!mData) {
        Debuger::LogError("WeekCompetitionViewModule: no WeekCompetitionDataModule");
        return;
    }
    // 4, 5. Outside the schedule the first week's dates stand in.
    const double now = WeekCompetitionDataModule::Now();
    // span holds start and end in seconds; a start of 0 is read as no week running.
    auto span = mData->GetWeekCometitionTime(now);
    if (span[0] == 0 && !mData->mWeekCometitionList.empty())
        span = {mData->mWeekCometitionList.front().StartTime, mData->mWeekCometitionList.front().EndTime};
    const DateTime start = DateTimeTool::secondsToDateTime(span[0]);
    const DateTime end = DateTimeTool::secondsToDateTime(span[1]);
    // Six values fill the text in order: month, day and hour of the start, then of the end. A week
    // from 3 May 8:00 to 10 May 20:30 passes 5, 3, 8, 5, 10, 20.
    mWidgets.Text(
        "label_date",
        TextFormat::Format(TextById(550), {std::to_string(start.Month()), std::to_string(start.Day()),
                                           std::to_string(start.Hour()), std::to_string(end.Month()),
                                           std::to_string(end.Day()), std::to_string(end.Hour())}));
    // 6 to 9.
    mWidgets.Text("label_dis", TextById(536));
    mWidgets.Text("label_key_play", TextById(539));
    // The first week's level stands in for display only: OnClickLevel asks the schedule itself and
    // refuses level 0, so it cannot be started from here while no week runs.
    int level = mData->GetWeekCometitionLevel(now);
    if (level == 0 && !mData->mWeekCometitionList.empty())
        level = mData->mWeekCometitionList.front().mLevelId;
    // Scores are looked up by the level id less one: level 12 reads the score at 11.
    mWidgets.Text("label_Score",
                  TextFormat::Format(TextById(537), {std::to_string(ProgressManager::GetScore(level - 1))}));
    const std::string name = WeekCompetitionDataModule::GetLvName(level);
    if (name.empty()) {
        mWidgets.Show("label_Name", false);
        return;
    }
    SetTexuture(level);
    mWidgets.Text("label_Name", name);
}

// Makes a new texture of the picture's size, keeps it in m_texture and hands it to
// GetLevelPicture; the widget shows whatever that call returns.
void WeekCompetitionViewModule::SetTexuture(int lv) {
    int width = kPictureWidth;
    int height = kPictureHeight;
    // The first record's size serves for every level. The tests run left to right, so the list is
    // read only once it is known to exist and to hold an entry; if one fails, 256 by 512 stays.
    const auto& manager = MaterialManager::m_materialManager;
    if (manager && manager->IsReadLum() && MaterialManager::m_worldShowLumPaths &&
        MaterialManager::m_worldShowLumPaths->Length() > 0)
        if (const auto& first = MaterialManager::m_worldShowLumPaths->Item(0)) {
            width = first->m_width;
            height = first->m_height;
        }
    // A side of 0 or less is raised to 1: a record of 0 by 512 makes a texture of 1 by 512.
    auto texture = engine::MakeAsset<engine::Texture2D>(std::max(1, width), std::max(1, height),
                                                        engine::TextureFormat::RGBA32, false);
    texture->name = std::to_string(lv) + "_texture";
    m_texture = texture;
    if (auto widget = mWidgets.Get<ui::TextureWidget>("texture_level"))
        widget->mainTexture = ImageTools::GetLevelPicture(lv, m_texture);
}

void WeekCompetitionViewModule::OnClickFill() {
    ADUtils::NewShowAd(ADUtils::SENCE_ADD_WEEK_COMPETITION, ADUtils::TYPE_AD_VIDEO, 1000);
}

void WeekCompetitionViewModule::OnClickFAQ() {
    Views().OpenView(ViewsName::WeekTipViewModule);
}

// The order of the checks decides the toast: a player without a ticket while no week runs hears
// about the ticket, not the week.
void WeekCompetitionViewModule::OnClickLevel() {
    if (CloudUtils::Get_Cloud_Smashed() != "0") {
        ViewTools::ShowToast(TextById(548), 2);
        return;
    }
    if (IsTicketMode() && !UnlockDataModule::IsPlayBooksEnough()) {
        ViewTools::ShowToast(TextById(542), 2);
        return;
    }
    // Asked at the tap, since the week may have ended while the screen stood open. Without the
    // data module the level is 0, which gives the same toast as no week.
    const int level = mData ? mData->GetWeekCometitionLevel(WeekCompetitionDataModule::Now()) : 0;
    if (level == 0) {
        ViewTools::ShowToast(TextById(549), 2);
        return;
    }
    LoginViewModule* login = GetLoginViewModule();
    if (!login || !login->m_selectView) {
        Debuger::LogError("WeekCompetitionViewModule.OnClickLevel: no world selection to enter level " +
                          std::to_string(level));
        return;
    }
    // Set after all the checks, so a refused tap leaves the mode alone, and before the level
    // starts, so code run by OnLevelByTower already finds a weekly run.
    WeekCompetitionDataModule::IsWeekCompetitionMode = true;
    login->m_selectView->OnLevelByTower(level, -1);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=37&action=3&source=0", true);
}

// Answers for other scenes are ignored, and without a root nothing is granted. The grant comes
// before Refresh, which then counts the new tickets and can swap the fill button for play.
void WeekCompetitionViewModule::Ads_Call_Success(int scene) {
    if (scene != ADUtils::SENCE_ADD_WEEK_COMPETITION || !HasRoot()) return;
    UnlockDataModule::GrantTicketsForVideo();
    Refresh();
}

void WeekCompetitionViewModule::Ads_Call_Failure(int scene) {
    if (scene != ADUtils::SENCE_ADD_WEEK_COMPETITION || !HasRoot()) return;
    ViewTools::ShowToast(TextById(470), 3);
}

LoginViewModule* WeekCompetitionViewModule::GetLoginViewModule() const {
    return Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
}

LoginDataModule* WeekCompetitionViewModule::GetLoginDataModule() const {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(
        DataNames::LoginDataModule);
}

}  // namespace game
