/*
 * Looks texts up in the language table, with an empty string as the fallback, and puts them on
 * labels.
 */
#include "dialogs/ViewTexts.h"

#include "config/LanguageManager.h"
#include "framework/Singleton.h"

namespace game {

std::string TextById(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "screen text: ");
}

void SetLabelText(const engine::Ref<ui::Label>& label, int id) {
    if (label) label->SetText(TextById(id));
}

}  // namespace game
