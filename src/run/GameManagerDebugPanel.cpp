// The run's debug panel: three switches of the tester's in a row at the top
// of the screen and, below them, what the floating role last took. It is a
// developer tool: drawn only while the role debug switch is on, and never in
// a release build.

#include "framework/DebugConfig.h"
#include "run/GameManager.h"
#include "tiles/TileTypes.h"

namespace game {

namespace {
constexpr float kPanelX = 200, kPanelY = 0;
constexpr float kButtonSide = 100;
constexpr ScreenGui::Area kLabelArea{kPanelX, kPanelY + kButtonSide, 500, 400};
constexpr int kLabelFontSize = 100;
constexpr engine::Color kLabelColor{1, 0, 0, 1};

ScreenGui::Area ButtonArea(int column) {
    return {kPanelX + kButtonSide * float(column), kPanelY, kButtonSide, kButtonSide};
}
}  // namespace

void GameManager::OnGUI() {
    m_debugGui.Begin();
    if (DebugConfig::RoleDebug && !DebugConfig::IsRelease) {
        if (m_debugGui.Button(ButtonArea(0), Not_Death ? "关闭不死模式" : "打开不死模式"))
            Not_Death = !Not_Death;
        if (m_debugGui.Button(ButtonArea(1), "点击立即死亡")) {
            // Without a ball there is no one to kill.
            if (const auto ball = TheBall()) {
                ball->Destroy(DangerType::Riser);
                OnDeath(false);
            }
        }
        if (m_debugGui.Button(ButtonArea(2), Not_Archiving ? "关闭无限复活" : "打开无限复活"))
            Not_Archiving = !Not_Archiving;
        if (sGUIShowText == 1) m_debugGui.Label(kLabelArea, "撞死了!!!!!!", kLabelColor, kLabelFontSize);
        if (sGUIShowText == 2) m_debugGui.Label(kLabelArea, "掉落!!!!!!", kLabelColor, kLabelFontSize);
    }
    m_debugGui.End();
}

void GameManager::OnDestroy() {
    m_debugGui.Destroy();
}

}  // namespace game
