#include "screens/store/OfferTexts.h"

#include <optional>

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "state/PropUtil.h"

namespace game::OfferTexts {

namespace {
constexpr int kNoGift = -1, kEmptySlot = -1;

std::string Text(int textId) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(textId, "", "OfferTexts: ");
}
std::string With(int textId, int value) {
    return TextFormat::Format(Text(textId), {std::to_string(value)});
}

// The time a timed item lasts, as a text; none for an item that is counted.
std::optional<std::string> TimeOf(int propId) {
    switch (propId) {
        case PropUtil::ID_UNLIMITED_REVIVE_FOR_TWO_HOURS:
            return With(kHoursText, 2);
        case PropUtil::ID_UNLIMITED_REVIVE_FOR_24_HOURS:
        case PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS:
            return With(kHoursText, 24);
        case PropUtil::ID_REVIVE_PRIVILEGE_FOR_14_DAYS:
            return With(kDaysText, 14);
        case PropUtil::ID_INFINITE:
        case PropUtil::ID_INFINITE_CAIBALL:
            return Text(kForGoodText);
        default:
            return std::nullopt;
    }
}
}  // namespace

std::string Amount(const Prop_product& product) {
    if (product.gift_id == kNoGift) {
        if (auto time = TimeOf(product.prop_id)) return *time;
        return product.count > 0 ? Count(product.count) : std::string();
    }
    // A gift shows one amount when all its items last the same time (the
    // play package: a day of revives and a day of lives).
    const Prop_gift* gift =
        Singleton<LocalModelManager>::GetSingleton().GetProp_giftModelInstance().GetElementById(
            product.gift_id);
    if (!gift) return {};
    std::optional<std::string> shared;
    for (int id : {gift->prop_1, gift->prop_2, gift->prop_3, gift->prop_4, gift->prop_5}) {
        if (id == kEmptySlot) continue;
        const auto time = TimeOf(id);
        if (!time || (shared && *shared != *time)) return {};
        shared = time;
    }
    return shared.value_or(std::string());
}

std::string Count(int count) {
    return With(kCountText, count);
}

std::string Held(int count) {
    return With(kHeldText, count);
}

}  // namespace game::OfferTexts
