#pragma once
// What the result screens' sources share: the screen registry and the event
// bus, a text by id (logged, and empty, when it has no row), and the rows of
// the result and advert analytics tables, always sent.

#include <string>
#include <string_view>

namespace game {
class EventSystem;
class ViewModuleManager;
}  // namespace game

namespace game::ResultScreenTools {

ViewModuleManager& Views();
EventSystem& Events();
std::string Text(int id);
void ReportResult(std::string_view row);
void ReportAds(std::string_view row);

}  // namespace game::ResultScreenTools
