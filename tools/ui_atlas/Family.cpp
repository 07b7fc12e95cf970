/*
 * Keeps the families that register themselves and hands out a sorted copy, so the result does not
 * depend on the order of registration.
 */
#include "Family.h"

#include <algorithm>
#include <tuple>

namespace tools::ui_atlas {

namespace {
std::vector<Family>& Registered() {
    // Made on the first call, so families can register during static initialisation, whatever
    // order their files run in.
    static std::vector<Family> families;
    return families;
}
}  // namespace

float Frame::Side(float f) const {
    return f * std::min(w, h);
}

bool RegisterFamily(Family family) {
    Registered().push_back(std::move(family));
    return true;
}

std::vector<Family> Families() {
    std::vector<Family> families = Registered();
    std::sort(families.begin(), families.end(), [](const Family& a, const Family& b) {
        // False sorts before true, so atlas families come before pictures.
        return std::tie(a.pictures, a.atlas, a.name) < std::tie(b.pictures, b.atlas, b.name);
    });
    return families;
}

}  // namespace tools::ui_atlas
