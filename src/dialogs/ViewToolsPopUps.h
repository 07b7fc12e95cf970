#pragma once
// The view tools that open the shared pop-ups with their content in one call.
// Every request goes through them; no caller opens the dialogs or the toast
// directly. Each opens its screen first (so the screen's OnOpen runs) and
// then fills it: a request while the pop-up is open replaces its texts and
// callbacks in place and brings it to the front. Callbacks may be empty.

#include <functional>
#include <string>

namespace game::ViewTools {

using Callback = std::function<void()>;

// The yes/no dialog with the yes button's yellow background, in the small or
// the big layout.
void ShowYesOrNoDialog(const std::string& message, const std::string& yes, const std::string& no,
                       Callback yescallback, Callback nocallback, bool showCloseButton, bool isBig);
// The same with the white yes button and no change of layout: the dialog
// keeps the layout of the previous request.
void ShowYesOrNoDialogNoBtnBg(const std::string& message, const std::string& yes, const std::string& no,
                              Callback yescallback, Callback nocallback, bool showCloseButton);
// The one-button dialog.
void ShowYesDialog(const std::string& message, const std::string& yes, Callback yescallback, bool isBig);
// The toast with the text for `time` seconds of game time.
void ShowToast(const std::string& content, float time);

}  // namespace game::ViewTools
