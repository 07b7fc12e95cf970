/*
 * Shows a notice with six texts, looked up by id on each opening, and one button that closes it.
 */
#include "screens/modes/IPWelfareViewModule.h"

#include "dialogs/ViewTexts.h"
#include "screen_registry/ViewsName.h"

namespace game {

IPWelfareViewModule::IPWelfareViewModule() : ModeScreen(ViewsName::IPWelfareViewModule, "IPWelfareUI") {}

void IPWelfareViewModule::OnOpen() {
    // btn_Try starts no level from here: its tap just calls Close.
    mWidgets.Bind("btn_Try", [this] { Close(); });
    RefreshUI();
}

void IPWelfareViewModule::RefreshUI() {
    mWidgets.Text("Label_Titile", TextById(473));
    mWidgets.Text("Label_content1", TextById(474));
    mWidgets.Text("Label_physical_ip", TextById(465));
    mWidgets.Text("Label_heart_ip", TextById(466));
    mWidgets.Text("Label_shield_ip", TextById(467));
    mWidgets.Text("label_try_text", TextById(25));
}

}  // namespace game
