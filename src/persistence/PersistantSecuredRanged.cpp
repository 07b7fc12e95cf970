#include "persistence/PersistantSecuredRanged.h"

namespace game {

void PersistantSecured::IntRanged::ConfigureIntRangedSecured(std::string_view key, int32_t minimum,
                                                             int32_t maximum, std::string_view variableName,
                                                             std::string_view ownerName,
                                                             std::optional<int32_t> start) {
    range = MathUtils::RangeInt(minimum, maximum);
    ConfigureSecured(key, variableName, ownerName, start.value_or(minimum));
}

void PersistantSecured::FloatRanged::ConfigureFloatRangedSecured(std::string_view key, float minimum,
                                                                 float maximum, std::string_view variableName,
                                                                 std::string_view ownerName,
                                                                 std::optional<float> start) {
    range = MathUtils::Range(minimum, maximum);
    ConfigureSecured(key, variableName, ownerName, start.value_or(minimum));
}

}  // namespace game
