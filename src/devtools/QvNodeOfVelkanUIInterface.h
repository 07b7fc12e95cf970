#pragma once
// What the developer test menu (QvNodeOfVelkanUI) asks of the component that
// supplies its functions, which sits on the menu's own object: the function
// names, the captions of the six function buttons and their actions. The
// menu itself knows nothing about the functions.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class QvNodeOfVelkanUI;

class QvNodeOfVelkanUIInterface : public engine::Behaviour {
public:
    // Keeps the menu and takes its six function buttons.
    virtual void setQvNode(QvNodeOfVelkanUI& qvNode) = 0;
    // funIndex 0 to 5 runs that function button's action, then relabels.
    virtual void funLogic(int functionTypeIndex, int funIndex) = 0;
    // Hands the function names to the menu.
    virtual void initFunName() = 0;
    // Hides the six buttons, then funIndex -1 captions and shows the
    // function's buttons and 0 to 5 runs that button's action.
    virtual void subRefreshAllBtnLogic(int funType, int funIndex) = 0;
    virtual void setButtonLbl(const engine::Ref<engine::GameObject>& go, const std::string& name) = 0;
};

}  // namespace game
