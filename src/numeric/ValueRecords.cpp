/*
 * Converts floats to int pairs, and gives three floats indexed access in which one reserved value,
 * nullCode, marks an empty slot.
 */
#include "numeric/ValueRecords.h"

#include "engine/core/Mathf.h"
#include "framework/Debuger.h"
#include "framework/ErrorStrings.h"

namespace game {

intPair::intPair(float i_) : i(engine::SaturateToInt(i_)) {}
intPair::intPair(float i_, float j_) : i(engine::SaturateToInt(i_)), j(engine::SaturateToInt(j_)) {}

void floatTriBool::Set(int index, float value) {
    switch (index) {
        case 0:
            i = value;
            break;
        case 1:
            j = value;
            break;
        case 2:
            k = value;
            break;
        default:
            PrintRangeError(index);
    }
}

float floatTriBool::Get(int index) const {
    switch (index) {
        case 0:
            return i;
        case 1:
            return j;
        case 2:
            return k;
        default:
            PrintRangeError(index);
            return nullCode;
    }
}

bool floatTriBool::NotNull(int index) const {
    // Checked before Get so that a bad index is logged once and answers true; Get itself would
    // return nullCode, which reads as null.
    if (index < 0 || index > 2) {
        PrintRangeError(index);
        return true;
    }
    return Get(index) != nullCode;
}

void floatTriBool::PrintRangeError(int index) {
    // The upper bound 3 is exclusive: 0, 1 and 2 are valid.
    Debuger::Log(ErrorStrings::IndexOutOfRange(index, "index", 0, 3));
}

}  // namespace game
