#include "run/GameTools.h"

#include "framework/EventSystem.h"
#include "framework/GameType.h"
#include "framework/Singleton.h"
#include "state/LevelIDData.h"
#include "state/LoginViewModule.h"
#include "state/LogoView.h"
#include "state/MoveInfo.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
void Raise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
}  // namespace

void GameTools::EnterLevelInMenuImmediately(int level, int smallLevel) {
    Raise(EventObject(LocalMessageType::CC_SET_SPEED_MODE, shared::SpeedModeDataModule::ESpeedMode::Normal));
    Raise(EventObject(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Transitioning));
    Raise(EventObject(LocalMessageType::CC_REFRESH_COMEONWORLD, LevelIDData(level, smallLevel)));
}

void GameTools::JumpToLevelInMenu(int level, bool isVertical) {
    if (LevelSetJumpHandler && LevelSetJumpHandler(level)) return;
    if (isVertical) {
        Raise(EventObject(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level));
        Raise(EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelList));
        return;
    }
    Raise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, shared::LoginViewModule::SelectType::ListIn));
    Raise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY,
                      MoveInfo(shared::LoginViewModule::getIndexByLevelNumber(level), false, 0.3f)));
    Raise(EventObject(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level));
}

}  // namespace game
