#pragma once
// The frame of the small levels' pop-ups (the tower's colour-ball screens,
// the first-pass result, the continue offer and the list): a ModeScreen
// whose widgets are bound once its root is built, with the texts by id and
// the busy overlay of a purchase. An advert answer that comes after a close
// finds no root (HasRoot), which is how these screens ignore it.

#include <string>

#include "screens/modes/ModeScreen.h"

namespace game {

class ViewModuleManager;

class SmallLevelScreen : public ModeScreen {
public:
    using ModeScreen::ModeScreen;
    engine::Ref<engine::GameObject> OnCreate() override;

protected:
    // Binds the taps of a fresh root.
    virtual void Bind() = 0;
    static ViewModuleManager& Views();
    // The text of the id; empty, logged under the screen's name, without a row.
    std::string Text(int id);
    static void ShowBusy(bool busy);
};

}  // namespace game
