#include "screens/hud/ResultScreenTools.h"

#include "config/LanguageManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "shell/registry/ViewModuleManager.h"

namespace game::ResultScreenTools {

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetSingleton();
}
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

}  // namespace game::ResultScreenTools
