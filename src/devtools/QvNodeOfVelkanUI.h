#pragma once
// The developer test menu on the framework layer's developer node. A toggle
// button ("testLogin") opens a paged list of function names, six per page,
// with page buttons 7 (previous), 8 (back to the first function, closing the
// menu) and 9 (next); choosing a name makes it the current function and
// relabels six function buttons, whose presses run the current function's
// actions. The names, captions and actions come from the provider component
// on the same object (QvNodeOfVelkanUIInterface).
//
// The object is active only where the phone's side allows the developer
// node: elsewhere the menu switches its own object off as it is made, so it
// never starts. It always starts closed.
//
// Scene objects, by path below the menu's object:
//   testLogin                        the toggle button
//   testLogin/buttongroup            the group of function buttons fun1..fun6,
//                                    with the message box Image (text Text)
//   testLogin/Label (1)              the current function's name
//   testLogin/functionList           the page panel, page buttons fun1..fun9
// and every button's caption is its child "Label".

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

class QvNodeOfVelkanUIInterface;
class StringBuffer;

class QvNodeOfVelkanUI : public engine::Behaviour {
public:
    static constexpr int FTI_NULL = 0;
    static constexpr int PagePrevious = 7;
    static constexpr int PageReset = 8;
    static constexpr int PageNext = 9;

    // The last menu made.
    static inline engine::Ref<QvNodeOfVelkanUI> instance;

    // Shown exactly when the developer node is allowed (set in the scene).
    engine::Ref<engine::GameObject> mainSubNode;

    engine::Ref<QvNodeOfVelkanUIInterface> qvNodeInterface;
    std::vector<std::string> funTypeName;
    int functionTypeIndex = FTI_NULL;
    int onePageCount = 6;
    int curPageIndex = 0;
    // Whether the function buttons and the page panel are open.
    bool showFun = false;

    engine::Ref<engine::GameObject> testButton, groupOb;
    engine::Ref<engine::GameObject> fun1, fun2, fun3, fun4, fun5, fun6;
    engine::Ref<ui::Label> funTypeLbl;
    engine::Ref<engine::GameObject> txtNode;
    engine::Ref<ui::Label> txt_FunMsg;
    engine::Ref<engine::GameObject> funPagePanel;
    std::vector<engine::Ref<engine::GameObject>> funPageList;

    void Awake() override;
    void Start() override;

    // The message text; the box shows exactly when it is not empty.
    void setFunMessage(const std::string& msg);
    // A text builder's content, its line marks turned into "\r\n".
    void setFunMessage(const StringBuffer& sb);
    void clearFunMessage() { setFunMessage(std::string()); }
    // The caption ("Label") of a button, which is then shown.
    void setButtonLbl(const engine::Ref<engine::GameObject>& go, const std::string& txt);
    void setFunName(std::vector<std::string> funName) { funTypeName = std::move(funName); }
    // Activates the last menu's object, when there is one.
    static void showQvNode();

    // The six function buttons in order.
    std::vector<engine::Ref<engine::GameObject>> FunctionButtons() const {
        return {fun1, fun2, fun3, fun4, fun5, fun6};
    }
    // Opens or closes the function buttons and the page panel, then relabels.
    void Toggle();
    // A page button's press, by the button's object name: its last digit.
    void OnClickPage(const std::string& buttonName);
    int PageCount() const;

private:
    void FindParts();
    void RefreshPage();
    void RefreshFunctionButtons();
};

}  // namespace game
