/*
 * Shared helpers for the result screens: shortcuts to the event bus, the language table and two
 * analytics tables, and a rule that turns a world's lock state into a yes or no.
 */
#include "screens/hud/ResultScreenTools.h"

#include "config/LanguageManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "run/GameManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"

namespace game::ResultScreenTools {

EventSystem& Events() {
    return Singleton<EventSystem>::GetSingleton();
}
std::string Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "Result text: ");
}
void ReportResult(std::string_view row) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESULT, row, true);
}
void ReportAds(std::string_view row) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, row, true);
}

bool EntersNextWorldDirectly(shared::UnlockDataModule::eLockState lock) {
    using LockState = shared::UnlockDataModule::eLockState;
    constexpr int kAccumulateRuns = 6;
    switch (lock) {
        case LockState::LOCK:
        case LockState::TICKETS:
        case LockState::VIDEO_BUY:
        case LockState::VIDEO_TOKENS:
        case LockState::TOKENS:
            return false;
        case LockState::ACCUMULATE_BUY:
            // The run count is read at the moment of the call, so the same lock state gives false
            // at 5 and true at 6.
            return GameManager::EnterLevelNum() >= kAccumulateRuns;
        default:
            // A state without a case counts as open; a new locked state needs its own case above.
            return true;
    }
}

}  // namespace game::ResultScreenTools
