#pragma once
// What the start-up and run pop-ups ask of the player that the launcher
// above them knows: whether this process is a new player's first start.

#include "screens/menu/LoginViewModule.h"

namespace game::RewardsPlayer {

// GameLaunger.m_Is_New_User, through the menu's hook; without the launcher
// the player is not new.
inline bool IsNewUser() {
    return LoginViewModule::answers.IsNewUserSource && LoginViewModule::answers.IsNewUserSource();
}

}  // namespace game::RewardsPlayer
