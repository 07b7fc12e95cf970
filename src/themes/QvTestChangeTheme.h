#pragma once
// A developer switch on a scene object for trying themes out: each frame it
// acts on the one-shot switches set in the scene (move the theme cursor,
// recolour now, or swap between two themes), clearing each as it acts.

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class QvTestChangeTheme : public engine::Behaviour {
public:
    int curMainThemeID = 0;
    int changeThemeID = 1;
    bool showMsg = false;
    bool onlyChangeThemeIDToNext = false;
    bool onlyChangeThemeID = false;
    bool changeColor = false;
    bool testexchange = false;
    // Set in the scene; nothing reads it.
    std::string ballSta;

    void Update() override;

private:
    // Writes the current world theme's cursor and logs it.
    static void SetThemeCursor(int index);
    // Recolours to the current theme at once.
    static void Recolor();
};

}  // namespace game
