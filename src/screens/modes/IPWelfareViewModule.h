#pragma once
// The notice shown once per tie-in level, at the start of its first run
// after it was unlocked (template "Prefab/UI/IPWelfareUI"); the run's start
// keeps the once-flag KEY_IP_unLock_Tip + level.

#include "screens/modes/ModeScreen.h"

namespace game {

class IPWelfareViewModule : public ModeScreen {
public:
    IPWelfareViewModule();
    void OnOpen() override;
    void RefreshUI();
};

}  // namespace game
