/*
 * Turns integer codes into flag pairs and flag pairs into display text; a code with no state is
 * logged and still yields a value.
 */
#include "numeric/Tri.h"

#include "framework/Debuger.h"

namespace game::MathUtils {

Tri::Tri(int value) {
    switch (value) {
        case 0:
            break;
        case 1:
            boolean = true;
            break;
        case 2:
            boolean = true, special = true;
            break;
        default:
            Debuger::LogError("MTUT: ERROR: Tri struct recieved unexpected input INTEGER value of: " +
                              std::to_string(value));
            // The special flag stays false here, so an unexpected code never gives Special.
            boolean = value < 1;
    }
}

std::string Tri::ToString() const {
    if (special) return "Special";
    return boolean ? "True" : "False";
}

Quad::Quad(int value) {
    switch (value) {
        case 0:
            break;
        case 1:
            boolean = true;
            break;
        case 2:
            boolean = true, special = true;
            break;
        // Only special is set, so the codes are not the flags read as bits: 3 is (false, true)
        // while 2 is (true, true).
        case 3:
            special = true;
            break;
        default:
            Debuger::LogError("MTUT: ERROR: Quad struct recieved unexpected input INTEGER value of: " +
                              std::to_string(value));
            boolean = value < 1;
    }
}

std::string Quad::ToString() const {
    if (special) return boolean ? "Special True" : "Special False";
    return boolean ? "True" : "False";
}

}  // namespace game::MathUtils
