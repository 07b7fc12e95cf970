#pragma once
// A role's name and description as the role screens show them: the name
// text of its record, and its description text used as a format with the
// role's chance followed by "%" (the integer of its role table row's
// `probability`); -1 shows nothing.

#include <string>

namespace game::RoleTexts {

std::string Title(int titleId);
std::string Description(int explainId, int probability);
// The role's chance in per cent; 0 for a role without a row or a text that
// is not a number.
int Probability(int type);

}  // namespace game::RoleTexts
