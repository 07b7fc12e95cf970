#pragma once
// Live tuning values and test aids of the framework layer, one scene object
// for the process; a scene may set other start values.
//
// - buffTime: the steering factor, by which the ball's sideways speed is
//   multiplied; the stored sensitivity writes it (DeviceSensitiveUtil::
//   checkLogic) and the developer test menu tunes it.
// - useIOSTime: the run's smoothed frame time is the engine's smoothed delta
//   when true, the run's own average when false (the test menu toggles it).
// - visualType: the player's view mode (0, 1 or 2), written from the stored
//   choice; the camera end positions and the narrow-screen fix read it.
// - FIX_NEW_LEVEL_IMG: world 94's card takes its replacement picture.
// - test_prefab_name: the pools trace the parking of copies whose name
//   contains it; runTestPrefabNameLogic limits the pool-loading log to them.

#include <string>

#include "framework/SingletonMono.h"

namespace game {

class QvTest : public SingletonMono<QvTest> {
public:
    bool FIX_NEW_LEVEL_IMG = true;
    int visualType = 0;
    bool runTestPrefabNameLogic = false;
    std::string test_prefab_name = "02_enemyCrusher";
    float buffTime = 1;
    bool useIOSTime = false;
    bool runTestReturn = false;
    // Declared switches that nothing reads.
    bool SHOW_DAILY = false;
    bool showBeanMsg = false;
    bool setPrefabPaths = false;
    bool noDie = false;

    // Writes a colour check of the log: "测试" and three coloured words.
    void Start() override;

    // True only when yn and runTestReturn are both on; it then writes the red
    // line "退出 (测试状态)" to the engine's error log.
    bool TestReturn(bool yn) const;
    // Test hooks for scene buttons. The colour-set listing is the theme
    // code's, so this one is defined beside the debug tools that reach the
    // themes (devtools/QvTestColorLogic.cpp).
    void showMaterialManager_ColorLogic() const;
    void showBeanMsgLogic() const {}
};

}  // namespace game
