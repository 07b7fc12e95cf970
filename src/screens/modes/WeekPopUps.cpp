/*
 * Runs three small pop-ups: two fill in texts and close on a tap, the third offers a video to go
 * on with a failed run. That offer has two ways out: closing it opens the weekly result, while a
 * finished video comes back through Ads_Call_Success and resumes the run.
 */
#include "screens/modes/WeekPopUps.h"

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueOffer.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"

namespace game {

namespace {
std::string TextWith(int id, int value) {
    return TextFormat::Format(TextById(id), {std::to_string(value)});
}
}  // namespace

WeekTipViewModule::WeekTipViewModule() : ModeScreen(ViewsName::WeekTipViewModule, "WeekTipUI") {}

void WeekTipViewModule::OnOpen() {
    mWidgets.Bind("btn_Try", [this] { Close(); });
    RefreshUI();
}

void WeekTipViewModule::RefreshUI() {
    mWidgets.Text("Label_Titile", TextById(536));
    mWidgets.Text("label_try_text", TextById(76));
    // The 1, 5 and 10 are only put into the texts here. Changing them changes what the player
    // reads, not how a run is scored.
    mWidgets.Text("Label_Z", TextWith(543, 1));
    mWidgets.Text("Label_Gem", TextWith(544, 5));
    mWidgets.Text("Label_Crown", TextWith(545, 10));
}

WeekExplainViewModule::WeekExplainViewModule()
    : ModeScreen(ViewsName::WeekExplainViewModule, "WeekExplainUI") {}

void WeekExplainViewModule::OnOpen() {
    mWidgets.Bind("btn_Try", [this] { Close(); });
    RefreshUI();
}

void WeekExplainViewModule::RefreshUI() {
    mWidgets.Text("Label_Titile", TextById(546));
    mWidgets.Text("Label_cont", TextById(536));
    mWidgets.Text("label_try_text", TextById(76));
}

WeekResurrectionViewModule::WeekResurrectionViewModule()
    : ModeScreen(ViewsName::WeekResurrectionViewModule, "WeekResurrectionUI") {}

engine::Ref<engine::GameObject> WeekResurrectionViewModule::OnCreate() {
    auto root = ModeScreen::OnCreate();
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_bg", [this] { OnClickAD(); });
    return root;
}

void WeekResurrectionViewModule::OnOpen() {
    mWidgets.Text("label_title", TextById(485));
    mWidgets.Text("ButtonNameLabel", TextById(76));
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=1001&action=1&source=0", true);
}

// Only requests the video; the run resumes in Ads_Call_Success, which knows the request by the
// same scene constant.
void WeekResurrectionViewModule::OnClickAD() {
    ADUtils::NewShowAd(ADUtils::SENCE_WEEK_RESURRECTION, ADUtils::TYPE_AD_VIDEO, 1001);
}

void WeekResurrectionViewModule::OnClickClose() {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ResultWeekCompetitionViewModule);
    Close();
}

void WeekResurrectionViewModule::Ads_Call_Success(int scene) {
    // Tested before Close: an answer for another scene, or one that comes when the offer has no
    // root, must neither add a ball nor resume a run.
    if (scene != ADUtils::SENCE_WEEK_RESURRECTION || !HasRoot()) return;
    // The offer goes first so that it does not stand over the resumed run, and the ball is added
    // before Continue so that the run goes on with it already counted.
    Close();
    // Only the switch's own "1" gives the life back, though the screens take
    // any value but "0" for the lives rule.
    if (CloudUtils::Get_Cloud_Smashed_Model() == "1" && !PlayerProfiler::HavePurchasedPremium())
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    ContinueOffer::Continue(EArchivingType::InSitu);
}

void WeekResurrectionViewModule::Ads_Call_Failure(int scene) {
    if (scene != ADUtils::SENCE_WEEK_RESURRECTION || !HasRoot()) return;
    ViewTools::ShowToast(TextById(470), 3);
}

}  // namespace game
