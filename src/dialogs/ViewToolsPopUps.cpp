/*
 * Opens the shared dialogs and the toast through the view manager and hands them their content.
 * Both yes/no variants go through OpenYesOrNoDialog and differ in the yes button's background and
 * in whether the layout is set. Each function gives up quietly when the manager has no module
 * under the name, so its callbacks are then not stored.
 */
#include "dialogs/ViewToolsPopUps.h"

#include "dialogs/DialogViewModule.h"
#include "dialogs/DialogYesViewModule.h"
#include "dialogs/ToastViewModule.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"

namespace game::ViewTools {

namespace {

// Opens the yes/no dialog and fills it up to its layout, in the order the
// dialog expects: close control, texts, yes button.
DialogViewModule* OpenYesOrNoDialog(const std::string& message, const std::string& yes, const std::string& no,
                                    bool showCloseButton, bool yellowYes) {
    auto* dialog = Views().GetViewModule<DialogViewModule>(ViewsName::DialogViewModule);
    Views().OpenView(ViewsName::DialogViewModule);
    // The view has been asked to open by now; a null module just means there is nothing to fill,
    // and the callers stop on the null result.
    if (!dialog) return nullptr;
    dialog->SetShowClose(showCloseButton);
    dialog->SetMessage(message);
    dialog->SetYesText(yes);
    dialog->SetNoText(no);
    dialog->SetYesBtnBg(yellowYes);
    return dialog;
}
}  // namespace

void ShowYesOrNoDialog(const std::string& message, const std::string& yes, const std::string& no,
                       Callback yescallback, Callback nocallback, bool showCloseButton, bool isBig) {
    DialogViewModule* dialog = OpenYesOrNoDialog(message, yes, no, showCloseButton, true);
    if (!dialog) return;
    // The layout is chosen after the texts are in place, and the callbacks come last.
    dialog->ChangeStyle(isBig);
    dialog->SetYesCallback(std::move(yescallback));
    dialog->SetNoCallback(std::move(nocallback));
}

void ShowYesOrNoDialogNoBtnBg(const std::string& message, const std::string& yes, const std::string& no,
                              Callback yescallback, Callback nocallback, bool showCloseButton) {
    // ChangeStyle is left out on purpose of this variant's contract: a big layout set by the
    // previous request stays big.
    DialogViewModule* dialog = OpenYesOrNoDialog(message, yes, no, showCloseButton, false);
    if (!dialog) return;
    dialog->SetYesCallback(std::move(yescallback));
    dialog->SetNoCallback(std::move(nocallback));
}

void ShowYesDialog(const std::string& message, const std::string& yes, Callback yescallback, bool isBig) {
    Views().OpenView(ViewsName::DialogYesViewModule);
    auto* dialog = Views().GetViewModule<DialogYesViewModule>(ViewsName::DialogYesViewModule);
    if (!dialog) return;
    dialog->SetMessage(message);
    dialog->SetYesText(yes);
    dialog->ChangeStyle(isBig);
    dialog->SetYesCallback(std::move(yescallback));
}

void ShowToast(const std::string& content, float time) {
    Views().OpenView(ViewsName::ToastViewModule);
    auto* toast = Views().GetViewModule<ToastViewModule>(ViewsName::ToastViewModule);
    if (!toast) return;
    toast->SetContent(content);
    // The timer starts last, when the text is already in place. With a time of 2 the toast starts
    // to fade out two game seconds after this call.
    toast->SetTime(time);
}

}  // namespace game::ViewTools
