/*
 * Acts on one-shot scene switches by moving the current world theme's cursor, recolouring, or
 * both. Update tests the switches in a fixed order, so several set in one frame build on each
 * other. The cursor must be written before Recolor runs, because Recolor takes its target theme
 * from LevelDesigner.
 */
#include "themes/QvTestChangeTheme.h"

#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "level/LevelDesigner.h"
#include "themes/MaterialManager.h"

namespace game {

void QvTestChangeTheme::SetThemeCursor(int index) {
    LevelDesigner::CurrentWorldTheme().themeIndexCurrent = index;
    // The logged note says that the index counts within the current level: 0, 1, 2, 3.
    QvLog::Log("改变主题index逻辑 " + std::to_string(index) +
               " '''''注意改的是当关的index 也就是 0，1，2，3");
}

void QvTestChangeTheme::Recolor() {
    MaterialManager::StartRecolorTo(LevelDesigner::CurrentWorldThemeIndex());
    MaterialManager::EndRecolor(false);
    StringBuffer text;
    text.append("改变主题逻辑").append("startRecolorTo").append("endRecolorTo");
    QvLog::Log(text);
}

void QvTestChangeTheme::Update() {
    if (showMsg) showMsg = false;
    if (onlyChangeThemeIDToNext) {
        onlyChangeThemeIDToNext = false;
        // A cursor anywhere but on curMainThemeID returns to it: with curMainThemeID 0, 0 goes to
        // 1, while 1 and 3 both go to 0.
        const bool atMain = LevelDesigner::CurrentWorldTheme().themeIndexCurrent == curMainThemeID;
        SetThemeCursor(atMain ? curMainThemeID + 1 : curMainThemeID);
    }
    if (onlyChangeThemeID) {
        onlyChangeThemeID = false;
        SetThemeCursor(changeThemeID);
    }
    if (changeColor) {
        changeColor = false;
        Recolor();
    }
    if (testexchange) {
        testexchange = false;
        const bool atMain = LevelDesigner::CurrentWorldTheme().themeIndexCurrent == curMainThemeID;
        SetThemeCursor(atMain ? changeThemeID : curMainThemeID);
        Recolor();
    }
}

}  // namespace game
