/*
 * Writes an identity as text, with the null flag taking precedence over both members.
 */
#include "track/PrefabID.h"

#include "numeric/EnumUtils.h"

namespace game {

std::string PrefabID::ToString() const {
    if (IsNull) return "Null";
    return EnumUtils::ToString(prefabType, false) + "." + EnumUtils::ToString(prefabName, false);
}

}  // namespace game
