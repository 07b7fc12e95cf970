#pragma once
// What the result screens' sources share: the screen registry and the event
// bus, a text by id (logged, and empty, when it has no row), the rows of the
// result and advert analytics tables, always sent, and the next world's lock
// rule.

#include <string>
#include <string_view>

#include "state/UnlockDataModuleShared.h"

namespace game {
class EventSystem;
}  // namespace game

namespace game::ResultScreenTools {

EventSystem& Events();
std::string Text(int id);
void ReportResult(std::string_view row);
void ReportAds(std::string_view row);
// Whether a next world in this lock state is entered straight away; the
// others need the world selection (an offer, tickets or runs to go). A world
// unlocked by accumulated runs is entered from the day's sixth run.
bool EntersNextWorldDirectly(shared::UnlockDataModule::eLockState lock);

}  // namespace game::ResultScreenTools
