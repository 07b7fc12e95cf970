/*
 * Looks role texts up by id through the language manager and reads a role's chance from its table
 * row, falling back to 0 for the chance.
 */
#include "screens/rewards/RoleTexts.h"

#include "ball/BallManager.h"
#include "config/LanguageManager.h"
#include "engine/core/Text.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"

namespace game::RoleTexts {

namespace {
std::string RoleTextsText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "RoleTexts");
}
}  // namespace

std::string Title(int titleId) {
    return titleId == -1 ? std::string() : RoleTextsText(titleId);
}

std::string Description(int explainId, int probability) {
    // The chance goes into the text's "{0}" with its sign already attached: 35 is inserted as
    // "35%".
    return explainId == -1
               ? std::string()
               : TextFormat::Format(RoleTextsText(explainId), {std::to_string(probability) + "%"});
}

int Probability(int type) {
    const auto* row = BallManager::RowOf(static_cast<BallManager::BallType>(type));
    return row ? engine::text::ParseInt(row->probability).value_or(0) : 0;
}

}  // namespace game::RoleTexts
