#pragma once
// What an offer shows of a product besides its picture and price: the
// amount it gives, in the words of the language table.

#include <string>

#include "config/ConfigTables.h"

namespace game::OfferTexts {

// The texts' ids.
inline constexpr int kCountText = 3005;    // "×{0}"
inline constexpr int kHoursText = 3002;    // "{0}小时"
inline constexpr int kDaysText = 3003;     // "{0}天"
inline constexpr int kForGoodText = 3004;  // "永久"
inline constexpr int kHeldText = 3007;     // "拥有：{0}"

// What the product gives, as the offer's amount line: "×99" for a count of
// an item, the time of a timed item or of a gift of timed items ("24小时",
// "14天"), "永久" for what is held for good (premium, unlimited colour
// balls); empty for a gift of several kinds or a count of 0, which the
// offer does not show as an amount.
std::string Amount(const Prop_product& product);
// A count of items: "×N".
std::string Count(int count);
// What the player holds of an item: "拥有：N".
std::string Held(int count);

}  // namespace game::OfferTexts
