/*
 * Finds the menu's scene objects by path, wires their presses and keeps the captions in step with
 * the menu's state. Three values drive it: showFun for open or closed, curPageIndex for the page
 * of names, and functionTypeIndex for the chosen function. A page button changes one of them and
 * then refreshes what depends on it. A function button passes the chosen function and its own
 * position to the provider, which does the work and sets the captions through setButtonLbl. Awake
 * must find the parts before Start hands them to the provider.
 */
#include "devtools/QvNodeOfVelkanUI.h"

#include <algorithm>
#include <functional>

#include "devtools/Install.h"
#include "devtools/QvNodeOfVelkanUIInterface.h"
#include "engine/assets/TemplateChecks.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/StringBuffer.h"
#include "services/bridge/QvAndroid.h"

ENGINE_COMPONENT(game::QvNodeOfVelkanUI, "QvNodeOfVelkanUI") {
    type.Field("mainSubNode", &game::QvNodeOfVelkanUI::mainSubNode);
    type.Field("onePageCount", &game::QvNodeOfVelkanUI::onePageCount);
    std::vector<std::string> parts{"testLogin", "testLogin/Label (1)", "testLogin/buttongroup/Image/Text"};
    // Yields paths such as testLogin/buttongroup/fun3/Label. The counts 6 and 9 have to match
    // FunctionButtons and kPageButtons.
    for (int i = 1; i <= 6; ++i) parts.push_back("testLogin/buttongroup/fun" + std::to_string(i) + "/Label");
    for (int i = 1; i <= 9; ++i) parts.push_back("testLogin/functionList/fun" + std::to_string(i) + "/Label");
    engine::TemplateChecks::RequireChildren("QvNodeOfVelkanUI", std::move(parts));
}

namespace game {

namespace {
constexpr std::string_view kPageButtonPath = "testLogin/functionList/fun";
constexpr int kPageButtons = 9;

// An empty start or a path that is not found gives an empty reference, so lookups can be chained
// and a missing parent simply leaves its children empty.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& from, std::string_view path) {
    if (!from) return {};
    auto found = from->transform()->Find(path);
    return found ? found->gameObject() : engine::Ref<engine::GameObject>();
}

engine::Ref<ui::Label> CaptionOf(const engine::Ref<engine::GameObject>& button) {
    auto label = Child(button, "Label");
    return label ? label->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void OnClick(const engine::Ref<engine::GameObject>& go, std::function<void()> action) {
    if (go) ui::Listener::Get(go)->onClick = std::move(action);
}
}  // namespace

// The instance is recorded even when the node is not allowed, so showQvNode can still reach the
// object that is switched off here.
void QvNodeOfVelkanUI::Awake() {
    instance = engine::Ref<QvNodeOfVelkanUI>(this);
    const bool allowed = QvAndroid::isShowQvNode();
    if (!allowed) gameObject()->SetActive(false);
    SetActive(mainSubNode, allowed);
    FindParts();
}

// groupOb, testButton and txtNode are found before the lookups that start from them; a changed
// order would search from an old or empty reference.
void QvNodeOfVelkanUI::FindParts() {
    testButton = Child(gameObject(), "testLogin");
    groupOb = Child(gameObject(), "testLogin/buttongroup");
    fun1 = Child(groupOb, "fun1");
    fun2 = Child(groupOb, "fun2");
    fun3 = Child(groupOb, "fun3");
    fun4 = Child(groupOb, "fun4");
    fun5 = Child(groupOb, "fun5");
    fun6 = Child(groupOb, "fun6");
    auto nameText = Child(testButton, "Label (1)");
    funTypeLbl = nameText ? nameText->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
    txtNode = Child(groupOb, "Image");
    auto message = Child(txtNode, "Text");
    txt_FunMsg = message ? message->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
}

void QvNodeOfVelkanUI::Start() {
    const engine::Ref<QvNodeOfVelkanUI> self(this);
    testButton = Child(gameObject(), "testLogin");
    OnClick(testButton, [self] {
        if (self) self->Toggle();
    });
    groupOb = Child(testButton, "buttongroup");
    FindParts();

    qvNodeInterface = gameObject()->GetComponent<QvNodeOfVelkanUIInterface>();
    if (qvNodeInterface) {
        // setQvNode copies the button references, so it must follow FindParts. initFunName needs
        // the menu that setQvNode stores, and the names must be in place before the first Toggle
        // below draws them.
        qvNodeInterface->setQvNode(*this);
        qvNodeInterface->initFunName();
    } else {
        engine::Log::Error("QvNodeOfVelkanUI: no function provider on " + gameObject()->name);
    }

    const auto buttons = FunctionButtons();
    for (int n = 0; n < static_cast<int>(buttons.size()); ++n)
        // The current function is read when the button is pressed.
        OnClick(buttons[static_cast<size_t>(n)], [self, n] {
            if (self && self->qvNodeInterface) self->qvNodeInterface->funLogic(self->functionTypeIndex, n);
        });

    funPagePanel = Child(gameObject(), "testLogin/functionList");
    funPageList.clear();
    for (int i = 1; i <= kPageButtons; ++i) {
        auto page = Child(gameObject(), std::string(kPageButtonPath) + std::to_string(i));
        // A missing button still takes its place in the list, so index i keeps standing for page
        // button i + 1.
        funPageList.push_back(page);
        if (!page) {
            engine::Log::Error("QvNodeOfVelkanUI: no page button " + std::string(kPageButtonPath) +
                               std::to_string(i));
            continue;
        }
        OnClick(page, [self, name = page->name] {
            if (self) self->OnClickPage(name);
        });
    }

    // Toggling also refreshes every caption, so it is used here for the first draw. From closed,
    // it opens and closes again; from open, the first call already closes it. Both end closed.
    const bool wasOpen = showFun;
    Toggle();
    if (!wasOpen) Toggle();
}

void QvNodeOfVelkanUI::Toggle() {
    showFun = !showFun;
    SetActive(groupOb, showFun);
    SetActive(funPagePanel, showFun);
    RefreshPage();
    RefreshFunctionButtons();
}

// Rounds up: 13 names at 6 per page give (13 + 5) / 6 = 3 pages. A page size below 1 gives 0 and
// avoids the division by zero.
int QvNodeOfVelkanUI::PageCount() const {
    if (onePageCount < 1) return 0;
    const int names = static_cast<int>(funTypeName.size());
    return (names + onePageCount - 1) / onePageCount;
}

void QvNodeOfVelkanUI::OnClickPage(const std::string& buttonName) {
    const char last = buttonName.empty() ? '\0' : buttonName.back();
    if (last < '0' || last > '9') {
        engine::Log::Error("QvNodeOfVelkanUI: the page button \"" + buttonName +
                           "\" does not end in a digit");
        return;
    }
    const int digit = last - '0';
    if (digit == PagePrevious) {
        curPageIndex = std::max(0, curPageIndex - 1);
        RefreshPage();
    } else if (digit == PageReset) {
        // The page index is left alone, so the menu reopens on the page it was closed on.
        functionTypeIndex = FTI_NULL;
        Toggle();
    } else if (digit == PageNext) {
        // The outer max matters with no names: PageCount is 0, the min gives -1, and the index
        // returns to 0.
        curPageIndex = std::max(0, std::min(curPageIndex + 1, PageCount() - 1));
        RefreshPage();
    } else {
        // On page index 1 with six per page, button 3 gives 1 * 6 + 3 - 1 = 8, the ninth name.
        functionTypeIndex = curPageIndex * onePageCount + digit - 1;
        clearFunMessage();
        engine::Log::Error("刷新功能按钮");
        RefreshPage();
        RefreshFunctionButtons();
    }
}

// Places past the last name get an empty caption, which clears text left from another page. With
// 13 names, page index 2 shows name 12 on its first button and blanks the other five.
void QvNodeOfVelkanUI::RefreshPage() {
    for (int i = 0; i < onePageCount && i < static_cast<int>(funPageList.size()); ++i) {
        const size_t name = static_cast<size_t>(curPageIndex * onePageCount + i);
        if (auto caption = CaptionOf(funPageList[static_cast<size_t>(i)]))
            caption->SetText(name < funTypeName.size() ? funTypeName[name] : std::string());
    }
}

void QvNodeOfVelkanUI::RefreshFunctionButtons() {
    const auto buttons = FunctionButtons();
    for (size_t i = 0; i < buttons.size(); ++i) SetActive(buttons[i], i < 4);
    // The -1 asks the provider to set captions without running an action. It comes after the loop
    // so that the provider's choice of visible buttons replaces the first four, which remain the
    // result when there is no provider.
    if (qvNodeInterface) qvNodeInterface->subRefreshAllBtnLogic(functionTypeIndex, -1);
    // Pressing a page button with a blank caption can choose an index past the names; the label
    // then keeps its previous text and the index is logged.
    if (functionTypeIndex >= 0 && functionTypeIndex < static_cast<int>(funTypeName.size())) {
        if (funTypeLbl) funTypeLbl->SetText(funTypeName[static_cast<size_t>(functionTypeIndex)]);
    } else {
        engine::Log::Error("下标溢出" + std::to_string(functionTypeIndex) + ":" +
                           std::to_string(funTypeName.size()));
    }
}

void QvNodeOfVelkanUI::setFunMessage(const std::string& msg) {
    if (txt_FunMsg) txt_FunMsg->SetText(msg);
    SetActive(txtNode, !msg.empty());
}

void QvNodeOfVelkanUI::setFunMessage(const StringBuffer& sb) {
    setFunMessage(sb.getMessageOfReplaceLine());
}

// The button is shown even when it has no caption child to write to.
void QvNodeOfVelkanUI::setButtonLbl(const engine::Ref<engine::GameObject>& go, const std::string& txt) {
    if (!go) return;
    if (auto caption = CaptionOf(go)) caption->SetText(txt);
    go->SetActive(true);
}

void QvNodeOfVelkanUI::showQvNode() {
    if (instance) instance->gameObject()->SetActive(true);
}

void detail::LinkQvNodeOfVelkanUI() {}

}  // namespace game
