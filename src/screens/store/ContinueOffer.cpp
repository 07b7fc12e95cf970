/*
 * Carries out what the continue screens decide and keeps their daily records. An accepted offer
 * goes through Continue, which notes the kind of continue in GameManager and then calls ResumeRun;
 * a declined one goes to ShowResult. ReadDaily, Expired and CountDaily share one stored
 * "ticks,count" text per key, which the offer limits are checked against.
 */
#include "screens/store/ContinueOffer.h"

#include <string>

#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueDataModules.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/FinishManagerShared.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/TimeManager.h"

namespace game::ContinueOffer {

// Replaceable, so the way a run resumes can be swapped without touching the screens.
std::function<void()> ResumeRun = [] { GameManager::ArchivingEndGame(false); };

void Continue(EArchivingType type) {
    // Set before ResumeRun, which takes no argument and so cannot be told the type directly.
    GameManager::archivingType = type;
    if (ResumeRun) ResumeRun();
}

void ContinueInPlace() {
    // Raises the next price: after the first continue CalculateRequiredNum gives 2, after the
    // second 4.
    ++InSituResurrectionDataModule::m_inSituTimes;
    if (shared::ClimbingTowerDataModule::IsClimbing) GiveTowerHealth();
    Continue(EArchivingType::InSitu);
}

void ShowResult() {
    shared::FinishManager::SaveProgress(true, true);
    shared::FinishManager::SaveProgress(false, true);
    // Opened last, after both SaveProgress calls have returned.
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ResultNormalViewModule);
}

bool HasCheckpoint() {
    const auto& controller = GameManager::m_archivingController;
    return controller && controller->m_currentArchivingData;
}

bool HasInSituSnapshot() {
    const auto& controller = GameManager::m_archivingController;
    return controller && controller->m_archivingInSituData;
}

void AskTowerRetain() {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(
        LocalMessageType::CC_OPEN_RETAIN_VIEW, shared::ClimbTowerRetainViewModule::eOpenType::ClimbTower));
}

void GiveTowerHealth() {
    PropUtil::Sethealth(PropUtil::health() + 1);
}

void ReportTowerRow(int scenes) {
    const int percent = shared::FinishManager::ProgressPercentage();
    // 49 percent reports action 1, 50 to 99 report 2, and 100 reports 3.
    const int action = percent < 50 ? 1 : percent < 100 ? 2 : 3;
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_ACTIVITY1,
        "scenes=" + std::to_string(scenes) + "&action=" + std::to_string(action) +
            "&source=" + std::to_string(shared::ClimbingTowerDataModule::CurrentFloor()),
        true);
}

bool DailyCount::Expired() const {
    // Zero ticks come from the default "0,0", a record that was never counted.
    if (ticks == 0) return true;
    // A day that began in the future (the clock set back) is over.
    const int64_t age = TimeManager::DateDiff2(ticks, DateTimeTool::NowTime().ticks);
    // The division is done in double to keep part hours: exactly 24 hours still counts as the same
    // day, and a moment more ends it.
    return age < 0 || static_cast<double>(age) / TimeSpan::TicksPerHour > 24.0;
}

DailyCount ReadDaily(EncodeConfig::Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "0,0");
    const size_t comma = text.find(',');
    const auto ticks = engine::text::ParseInt64(text.substr(0, comma));
    // Without a comma the count stays empty, so the record is rejected below even if the whole
    // text reads as a number.
    const auto count =
        comma == std::string::npos ? std::nullopt : engine::text::ParseInt(text.substr(comma + 1));
    if (!ticks || !count) {
        Debuger::LogError("ContinueOffer: the daily record " + EncodeConfig::KeyName(key) + " \"" + text +
                          "\" is not \"ticks,count\"");
        return {};
    }
    return {*ticks, *count};
}

void CountDaily(EncodeConfig::Key key) {
    DailyCount record = ReadDaily(key);
    // Expired must be asked before the ticks are renewed. They move on every count, so the 24
    // hours run from the latest one: a count of 3 becomes 4 after 10 hours, but 1 after 25.
    record.count = record.Expired() ? 1 : record.count + 1;
    record.ticks = DateTimeTool::NowTime().ticks;
    EncodeConfig::SetConfigUnecode(key, std::to_string(record.ticks) + "," + std::to_string(record.count));
}

}  // namespace game::ContinueOffer
